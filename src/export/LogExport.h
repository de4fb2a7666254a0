#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct ExportContest;

// What an export wrote and what the operator is told.
struct ExportOutcome
{
    QStringList writtenPaths; // full paths, in the order written
    QString message;          // the closing message, "\r" for line breaks
    QString error;            // Spanish text of a failed write; files written before it stay
    bool cancelled = false;   // the operator would not replace a file: nothing written, nothing to say

    bool Ok() const { return error.isEmpty(); }
};

// The export workflows of the "Utilidades" page without their dialogs: the window and
// tarvox-cli both run them with the file name chosen by the operator.
namespace LogExport {

// Refusals shown before the save dialog; "" when the export may go on.
// Cabrillo and EDI: "No hay QSOs para exportar", then "¡Falta categoría!", then a text
// the file cannot hold (ExportTexts::Refusal).
QString CabrilloRefusal(const ExportContest& contest);
QString EdiRefusal(const ExportContest& contest);
// ADIF needs no category: "¡No hay QSOs para exportar!", then a text the file cannot hold.
QString AdifRefusal(const ExportContest& contest);

// No export replaces a contest file: refused when path is contestFile (compared with
// links resolved) or any file whose name ends in ".tvx2" (any case). "" otherwise.
QString ProtectedFileRefusal(const QString& path, const QString& contestFile);

// EDI is refused after the save dialog outside locator contests: "El formato EDI solo se
// utiliza en concursos de VHF"; "" in a locator contest.
QString EdiLocatorRefusal(const ExportContest& contest);

// The warning shown before every ADIF export.
QString AdifWarning();

// Every writer refuses, writing nothing, when chosenPath or a file it would write is
// protected (ProtectedFileRefusal with contest.contestFile) or a text the file cannot
// hold (ExportTexts::Refusal); the refusal is the outcome's error.

// Asked, after every check and before the first write, with the paths of the files an
// export writes one per band; false cancels the export. Without it those files are
// replaced (the command line, where the operator names the output).
using ReplaceQuestion = std::function<bool(const QStringList& paths)>;

// Whole log to chosenPath; in a locator contest one file per band with QSOs instead,
// named stem + "-144.log" ... beside chosenPath (stem: the chosen name cut before its
// first ".").
ExportOutcome WriteCabrillo(const ExportContest& contest, const QString& chosenPath,
                            const ReplaceQuestion& mayReplace = {});

// One file per band with QSOs, named stem + "-144.edi" ... beside chosenPath.
ExportOutcome WriteEdi(const ExportContest& contest, const QString& chosenPath, const ReplaceQuestion& mayReplace = {});

// The whole log to chosenPath; exportedAt as given by AdifExportMoment.
ExportOutcome WriteAdif(const ExportContest& contest, const QString& chosenPath, const QString& exportedAt);

// Today's forms, beside the designed ones, chosen by the operator. Same refusals, file
// names and closing messages as WriteCabrillo and WriteAdif.
ExportOutcome WriteCabrillo3(const ExportContest& contest, const QString& chosenPath,
                             const ReplaceQuestion& mayReplace = {});
ExportOutcome WriteAdif3(const ExportContest& contest, const QString& chosenPath, const QString& exportedAt);
// ADIF 3 refuses what ADIF does, and texts its records cannot hold (ASCII only).
QString Adif3Refusal(const ExportContest& contest);

// For a contest whose sponsor takes logs only on its web page: the closing lines that
// say where ("\r\rEste concurso recibe las listas en su página web:\r" + address);
// "" otherwise.
QString SubmissionPageNote(const ExportContest& contest);

} // namespace LogExport
