#pragma once

#include <QString>
#include <QStringView>

struct ExportContest;

// The texts typed by the operator that reach an export file, checked before anything is
// written. The files are Windows-1252: a character the code page lacks would reach the
// log checker as a silent "?", so the export is refused instead, naming the field and
// the characters.
// ADIF 3 records hold ASCII only (its String type), so that form refuses any other
// character in a record, and a "<" in the free header text, which would open a field.
enum class ExportFormat { Cabrillo, Edi, Adif, Adif3 };

namespace ExportTexts {

// "" when every text the format writes can be written as typed; otherwise a Spanish
// refusal about the first offending text in file order (personal data and contest
// settings, then QSO by QSO), e.g. «El texto de "Nombre" tiene caracteres que no se
// pueden escribir en el fichero (Windows-1252): ł. Corríjalo y vuelva a exportar.»
// A QSO cell is named with its QSO number («El texto de "Indicativo" del QSO 3 …»).
// EDI also refuses a ";" in a QSO cell (it would split the record into more fields) and
// comments beginning with "[" (a line that would open a section). retry is the closing
// sentence ("Corríjalo y vuelva a exportar.").
QString Refusal(const ExportContest& contest, ExportFormat format, QStringView retry);

// The closing sentences of exports and of mail submission.
QString ExportRetry();
QString MailRetry();

} // namespace ExportTexts
