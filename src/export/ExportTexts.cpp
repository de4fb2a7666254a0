#include "export/ExportTexts.h"

#include "app/TextFile.h"
#include "export/ExportContest.h"
#include "rules/Concurso.h"
#include "rules/LogView.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

enum GridColumn : int { Band = 1, Mode, Date, Time, Call, Sent, OwnLocator, Received, ReceivedLocator, Points };

struct NamedText
{
    QString name;
    QString text;
};

// Fixed names rather than the grid's titles: the contest titles are abbreviations, and
// some contests leave them empty.
QString ColumnName(int column)
{
    switch (column) {
    case Date: return u"Fecha"_s;
    case Time: return u"Hora"_s;
    case Call: return u"Indicativo"_s;
    case Sent: return u"Enviado"_s;
    case Received: return u"Recibido"_s;
    case ReceivedLocator: return u"Locator recibido"_s;
    case Points: return u"Puntos"_s;
    default: return {};
    }
}

// Header texts each format writes, in file order.
QList<NamedText> HeaderTexts(const ExportContest& contest, ExportFormat format)
{
    const QString callsign = u"Indicativo"_s;
    switch (format) {
    case ExportFormat::Cabrillo:
        return {{callsign, contest.callsign},
                {u"Nombre"_s, contest.name},
                {u"Dirección"_s, contest.address},
                {u"C.P. y Población"_s, contest.postalCodeAndTown},
                {u"Provincia - País"_s, contest.provinceAndCountry},
                {u"Operadores"_s, contest.operators},
                {u"Comentarios"_s, contest.comments}};
    case ExportFormat::Edi: {
        QString station = contest.rules ? contest.rules->GetStationFieldLabel() : QString();
        if (station.isEmpty())
            station = u"Locator"_s;
        return {{callsign, contest.callsign},
                {station, contest.stationField},
                {u"Nombre"_s, contest.name},
                {u"Dirección"_s, contest.address},
                {u"C.P. y Población"_s, contest.postalCodeAndTown},
                {u"Provincia - País"_s, contest.provinceAndCountry},
                {u"Comentarios"_s, contest.comments}};
    }
    case ExportFormat::Adif:
    case ExportFormat::Adif3:
        return {{callsign, contest.callsign}};
    }
    return {};
}

// Log columns each format writes as typed. Band and mode go through fixed tables, and a
// locator cell that is written only when it is a valid locator (ASCII) needs no check.
QList<int> RowColumns(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Cabrillo:
        return {Date, Time, Call, Sent, Received, ReceivedLocator};
    case ExportFormat::Edi:
        return {Date, Time, Call, Sent, Received, ReceivedLocator, Points};
    case ExportFormat::Adif:
        return {Date, Time, Call, Received};
    case ExportFormat::Adif3:
        return {Date, Time, Call, Sent, Received};
    }
    return {};
}

// The characters outside printable ASCII, each once, in order of appearance.
QString NonAscii(const QString& text)
{
    QString found;
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 || c.unicode() > 0x7E) && !found.contains(c))
            found += c;
    }
    return found;
}

QString NotAdif3(const QString& where, const QString& characters, QStringView retry)
{
    return u"El texto de %1 tiene caracteres que ADIF 3 no admite (solo ASCII): %2. %3"_s.arg(where, characters,
                                                                                               retry);
}

QString Unwritable(const QString& where, const QString& characters, QStringView retry)
{
    return u"El texto de %1 tiene caracteres que no se pueden escribir en el fichero (Windows-1252): %2. %3"_s.arg(
        where, characters, retry);
}

} // namespace

namespace ExportTexts {

QString ExportRetry()
{
    return u"Corríjalo y vuelva a exportar."_s;
}

QString MailRetry()
{
    return u"Corríjalo y vuelva a enviar las listas."_s;
}

QString Refusal(const ExportContest& contest, ExportFormat format, QStringView retry)
{
    for (const NamedText& field : HeaderTexts(contest, format)) {
        const QString where = u'"' + field.name + u'"';
        if (const QString bad = TextFile::UnencodableCharacters(field.text); !bad.isEmpty())
            return Unwritable(where, bad, retry);
        if (format == ExportFormat::Adif3 && field.text.contains(u'<'))
            return u"El texto de %1 tiene \"<\", que en el fichero ADIF abre un campo. %2"_s.arg(where, retry);
    }
    // Remarks are free lines up to the next line that opens a section with "[".
    if (format == ExportFormat::Edi && contest.comments.startsWith(u'['))
        return u"El texto de \"Comentarios\" empieza por \"[\", que en el fichero EDI abre una sección. %1"_s.arg(retry);
    if (!contest.log)
        return {};
    const ILogView& log = *contest.log;
    const QList<int> columns = RowColumns(format);
    for (int row = 1; row <= log.RowCount() - 2; ++row) {
        for (int column : columns) {
            const QString text = log.Cell(column, row);
            const QString bad = TextFile::UnencodableCharacters(text);
            const bool splitsRecord = format == ExportFormat::Edi && text.contains(u';');
            const QString notAscii = format == ExportFormat::Adif3 ? NonAscii(text) : QString();
            if (bad.isEmpty() && !splitsRecord && notAscii.isEmpty())
                continue;
            const QString where = u"\"%1\" del QSO %2"_s.arg(ColumnName(column)).arg(row);
            if (bad.isEmpty() && !notAscii.isEmpty())
                return NotAdif3(where, notAscii, retry);
            if (!bad.isEmpty())
                return Unwritable(where, bad, retry);
            return u"El texto de %1 tiene \";\", que en el fichero EDI separa los campos. %2"_s.arg(where, retry);
        }
    }
    return {};
}

} // namespace ExportTexts
