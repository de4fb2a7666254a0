#include "export/Cabrillo.h"

#include "app/Version.h"
#include "export/ExportContest.h"
#include "export/LabelTable.h"
#include "log/QsoFrequency.h"
#include "refdata/Locator.h"
#include "rules/Concurso.h"
#include "rules/LogView.h"

using namespace Qt::StringLiterals;

namespace {

enum GridColumn : int { Band = 1, Mode, Date, Time, Call, Sent, OwnLocator, Received, ReceivedLocator, Frequency = 13 };

constexpr LabelPair Frequencies[] = {
    {u"160m", u"1800"}, {u"80m", u"3500"}, {u"40m", u"7000"}, {u"30m", u"10100"}, {u"20m", u"14000"},
    {u"17m", u"18068"}, {u"15m", u"21000"}, {u"12m", u"24890"}, {u"10m", u"28000"}, {u"50", u"50"},
    {u"144", u"144"}, {u"432", u"432"}, {u"1.2G", u"1.2"}, {u"2.3G", u"2.3"}, {u"5.7G", u"5.7"},
    {u"10G", u"10"}, {u"24G", u"24"}, {u"47G", u"47"},
};

constexpr LabelPair Modes[] = {
    {u"CW", u"CW"}, {u"RTTY", u"RY"}, {u"SSB", u"PH"}, {u"FM", u"FM"}, {u"PSK", u"PS"},
};

constexpr LabelPair Reports[] = {
    {u"CW", u"599"}, {u"RTTY", u"599"}, {u"PSK", u"599"}, {u"SSB", u"59"}, {u"FM", u"59"},
};

constexpr LabelPair BandSuffixes[] = {
    {u"50", u"-50.log"}, {u"144", u"-144.log"}, {u"432", u"-432.log"}, {u"1.2G", u"-12.log"},
    {u"2.3G", u"-23.log"}, {u"5.7G", u"-57.log"}, {u"10G", u"-10.log"}, {u"24G", u"-24.log"},
    {u"47G", u"-47.log"},
};

QString Entry(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

} // namespace

QString PadLeft(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

QString PadRight(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString CabrilloFrequency(const QString& band)
{
    return LookUpLabel(Frequencies, band, u"???");
}

QString CabrilloRowFrequency(const ILogView& log, int row, const QString& bandField)
{
    const QString exact = QsoFrequency::CabrilloKHz(log.Cell(Frequency, row));
    return exact.isEmpty() ? bandField : exact;
}

QString CabrilloMode(const QString& mode)
{
    return LookUpLabel(Modes, mode, u"??");
}

QString DefaultReport(const QString& mode)
{
    return LookUpLabel(Reports, mode, u"??");
}

QString CabrilloBandSuffix(const QString& band)
{
    return LookUpLabel(BandSuffixes, band, u"-UKN.log");
}

QString CabrilloQsoLine(const ILogView& log, int row, const QString& callsign)
{
    return CabrilloQsoLineWith(log, row, callsign, CabrilloRowFrequency(log, row, CabrilloFrequency(log.Cell(Band, row))),
                               CabrilloMode(log.Cell(Mode, row)));
}

QString CabrilloQsoLineWith(const ILogView& log, int row, const QString& callsign, const QString& frequency,
                            const QString& modeCode)
{
    if (row <= 0 || row >= log.RowCount() - 1)
        return {};
    const QString report = DefaultReport(log.Cell(Mode, row));
    const QString ownLocator = log.Cell(OwnLocator, row);
    const bool locatorForm = Locator::IsValidLocator(ownLocator);

    QString line = u"QSO: "_s + PadLeft(frequency, 5) + u' ' + modeCode
        + u' ' + log.Cell(Date, row) + u' ' + log.Cell(Time, row) + u' ' + PadRight(callsign.trimmed(), 13)
        + u' ' + PadRight(report, 3) + u' ';
    if (locatorForm) {
        line += PadRight(log.Cell(Sent, row), 4) + u' ' + PadRight(ownLocator, 6) + u' '
            + PadRight(log.Cell(Call, row), 13) + u' ' + PadRight(report, 3) + u' '
            + PadRight(log.Cell(Received, row), 4) + u' ' + log.Cell(ReceivedLocator, row);
    } else {
        line += PadRight(log.Cell(Sent, row), 6) + u' ' + PadRight(log.Cell(Call, row), 13) + u' '
            + PadRight(report, 3) + u' ' + log.Cell(Received, row);
    }
    return line;
}

void BuildCabrilloLog(QStringList& lines, const ExportContest& contest, const QString& band)
{
    const int k = contest.CategoryIndex();
    QStringList scratch;
    contest.rules->GetCabrilloCategories(scratch);
    lines.clear();
    lines << u"START-OF-LOG: 2.0"_s
          << u"CONTEST: "_s + contest.rules->GetContestId()
          << u"CALLSIGN: "_s + contest.callsign
          << u"CATEGORY: "_s + Entry(scratch, k);
    contest.rules->GetCabrilloOverlays(scratch);
    lines << u"CATEGORY-OVERLAY: "_s + Entry(scratch, k)
          << u"CLAIMED-SCORE: "_s
                 + (contest.statistics ? contest.rules->GetScoreText(*contest.statistics, band) : QString())
          << u"NAME: "_s + contest.name
          << u"ADDRESS: "_s + contest.address
          << u"ADDRESS: "_s + contest.postalCodeAndTown
          << u"ADDRESS: "_s + contest.provinceAndCountry
          << u"OPERATORS: "_s + contest.operators
          << u"SOAPBOX: "_s + contest.comments
          << u"CREATED-BY: Tarvox "_s + VersionLabel();
    const ILogView& log = *contest.log;
    for (int row = 1; row <= log.RowCount() - 2; ++row) {
        if (band.isEmpty() || log.Cell(Band, row) == band)
            lines << CabrilloQsoLine(log, row, contest.callsign);
    }
    lines << u"END-OF-LOG: "_s;
    // The format has no tabs; the file layer keeps them, so a typed one is a blank here.
    for (QString& line : lines)
        line.replace(u'\t', u' ');
}
