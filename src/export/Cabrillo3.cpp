#include "export/Cabrillo3.h"

#include "app/Version.h"
#include "export/Cabrillo.h"
#include "export/ExportContest.h"
#include "export/LabelTable.h"
#include "refdata/Locator.h"
#include "rules/Concurso.h"
#include "rules/LogView.h"

using namespace Qt::StringLiterals;

namespace {

enum GridColumn : int { Band = 1, Mode };

constexpr LabelPair Frequencies[] = {
    {u"160m", u"1800"}, {u"80m", u"3500"}, {u"40m", u"7000"}, {u"30m", u"10100"}, {u"20m", u"14000"},
    {u"17m", u"18068"}, {u"15m", u"21000"}, {u"12m", u"24890"}, {u"10m", u"28000"}, {u"50", u"50"},
    {u"144", u"144"}, {u"432", u"432"}, {u"1.2G", u"1.2G"}, {u"2.3G", u"2.3G"}, {u"5.7G", u"5.7G"},
    {u"10G", u"10G"}, {u"24G", u"24G"}, {u"47G", u"47G"},
};

constexpr LabelPair Modes[] = {
    {u"CW", u"CW"}, {u"RTTY", u"RY"}, {u"SSB", u"PH"}, {u"FM", u"FM"}, {u"PSK", u"DG"},
};

constexpr LabelPair CategoryBands[] = {
    {u"160m", u"160M"}, {u"80m", u"80M"}, {u"40m", u"40M"}, {u"30m", u"30M"}, {u"20m", u"20M"},
    {u"17m", u"17M"}, {u"15m", u"15M"}, {u"12m", u"12M"}, {u"10m", u"10M"}, {u"50", u"6M"},
    {u"144", u"2M"}, {u"432", u"432"}, {u"1.2G", u"1.2G"}, {u"2.3G", u"2.3G"}, {u"5.7G", u"5.7G"},
    {u"10G", u"10G"}, {u"24G", u"24G"}, {u"47G", u"47G"},
};

template <typename T>
T Entry(const QList<T>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : T();
}

void AddLine(QStringList& lines, const QString& keyword, const QString& value)
{
    if (!value.isEmpty())
        lines << keyword + value;
}

} // namespace

QString Cabrillo3Frequency(const QString& band)
{
    return LookUpLabel(Frequencies, band, u"???");
}

QString Cabrillo3Mode(const QString& mode)
{
    return LookUpLabel(Modes, mode, u"??");
}

QString Cabrillo3CategoryBand(const QString& band)
{
    return LookUpLabel(CategoryBands, band);
}

QString Cabrillo3ContestId(const TConcurso& rules)
{
    const QString published = rules.GetPublishedContestId();
    return published.isEmpty() ? rules.GetContestId() : published;
}

QString Cabrillo3ClaimedScore(const QString& scoreText)
{
    qsizetype digits = 0;
    while (digits < scoreText.size() && scoreText.at(digits) >= u'0' && scoreText.at(digits) <= u'9')
        ++digits;
    return scoreText.left(digits);
}

QString Cabrillo3QsoLine(const ILogView& log, int row, const QString& callsign)
{
    return CabrilloQsoLineWith(log, row, callsign, CabrilloRowFrequency(log, row, Cabrillo3Frequency(log.Cell(Band, row))),
                               Cabrillo3Mode(log.Cell(Mode, row)));
}

int BuildCabrillo3Log(QStringList& lines, const ExportContest& contest, const QString& band)
{
    const TConcurso& rules = *contest.rules;
    const int k = contest.CategoryIndex();
    QList<TCabrillo3Category> categories;
    rules.GetCabrillo3Categories(categories);
    TCabrillo3Category category = Entry(categories, k);
    // A category that names no band covers the bands of the file: one band per file in
    // the V-U-SHF contests.
    if (category.band.isEmpty() && category.operatorType != u"CHECKLOG")
        category.band = Cabrillo3CategoryBand(band);
    QStringList overlays;
    rules.GetCabrilloOverlays(overlays);

    lines.clear();
    lines << u"START-OF-LOG: 3.0"_s << u"CONTEST: "_s + Cabrillo3ContestId(rules)
          << u"CALLSIGN: "_s + contest.callsign.trimmed();
    AddLine(lines, u"CATEGORY-OPERATOR: "_s, category.operatorType);
    AddLine(lines, u"CATEGORY-ASSISTED: "_s, category.assisted);
    AddLine(lines, u"CATEGORY-BAND: "_s, category.band);
    AddLine(lines, u"CATEGORY-MODE: "_s, category.mode);
    AddLine(lines, u"CATEGORY-POWER: "_s, category.power);
    AddLine(lines, u"CATEGORY-STATION: "_s, category.station);
    AddLine(lines, u"CATEGORY-TRANSMITTER: "_s, category.transmitter);
    AddLine(lines, u"CATEGORY-OVERLAY: "_s, Entry(overlays, k));
    AddLine(lines, u"CLAIMED-SCORE: "_s,
            contest.statistics ? Cabrillo3ClaimedScore(rules.GetScoreText(*contest.statistics, band)) : QString());
    if (contest.usesLocator && Locator::IsValidLocator(contest.stationField))
        lines << u"GRID-LOCATOR: "_s + contest.stationField;
    lines << u"NAME: "_s + contest.name << u"ADDRESS: "_s + contest.address
          << u"ADDRESS: "_s + contest.postalCodeAndTown << u"ADDRESS: "_s + contest.provinceAndCountry;
    AddLine(lines, u"OPERATORS: "_s, contest.operators.trimmed());
    AddLine(lines, u"SOAPBOX: "_s, contest.comments);
    lines << u"CREATED-BY: Tarvox "_s + VersionLabel();

    int qsos = 0;
    const ILogView& log = *contest.log;
    for (int row = 1; row <= log.RowCount() - 2; ++row) {
        if (band.isEmpty() || log.Cell(Band, row) == band) {
            lines << Cabrillo3QsoLine(log, row, contest.callsign);
            ++qsos;
        }
    }
    lines << u"END-OF-LOG: "_s;
    for (QString& line : lines)
        line.replace(u'\t', u' ');
    return qsos;
}
