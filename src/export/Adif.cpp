#include "export/Adif.h"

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

constexpr LabelPair BandFields[] = {
    {u"160m", u"<BAND:4>160M "}, {u"80m", u"<BAND:3>80M "}, {u"40m", u"<BAND:3>40M "},
    {u"30m", u"<BAND:3>30M "}, {u"20m", u"<BAND:3>20M "}, {u"17m", u"<BAND:3>17M "},
    {u"15m", u"<BAND:3>15M "}, {u"12m", u"<BAND:3>12M "}, {u"10m", u"<BAND:3>10M "},
    {u"50", u"<BAND:2>6M "}, {u"144", u"<BAND:2>2M "}, {u"432", u"<BAND:4>70CM "},
    {u"1.2G", u"<BAND:4>23CM "}, {u"2.3G", u"<BAND:4>13CM "}, {u"5.7G", u"<BAND:3>6CM "},
    {u"10G", u"<BAND:3>3CM "}, {u"24G", u"<BAND:6>1.25CM "}, {u"47G", u"<BAND:3>6MM "},
};

constexpr LabelPair ModeFields[] = {
    {u"CW", u"<MODE:2>CW "}, {u"RTTY", u"<MODE:4>RTTY "}, {u"PSK", u"<MODE:5>PSK31 "},
    {u"SSB", u"<MODE:3>SSB "}, {u"FM", u"<MODE:2>FM "},
};

constexpr LabelPair ReportFields[] = {
    {u"CW", u"<RST_RCVD:3>599 <RST_SENT:3>599 "}, {u"PSK", u"<RST_RCVD:3>599 <RST_SENT:3>599 "},
    {u"RTTY", u"<RST_RCVD:3>599 <RST_SENT:3>599 "}, {u"SSB", u"<RST_RCVD:2>59 <RST_SENT:2>59 "},
    {u"FM", u"<RST_RCVD:2>59 <RST_SENT:2>59 "},
};

} // namespace

QString AdifField(const QString& name, const QString& value)
{
    // Counted in written bytes, one per character: a character the code page lacks still
    // becomes one byte, but one outside the BMP is two UTF-16 units and must count once.
    qsizetype length = value.size();
    for (qsizetype i = 0; i + 1 < value.size(); ++i) {
        if (value.at(i).isHighSurrogate() && value.at(i + 1).isLowSurrogate())
            --length;
    }
    return u'<' + name + u':' + QString::number(length) + u'>' + value + u' ';
}

QString AdifBandField(const QString& band)
{
    return LookUpLabel(BandFields, band);
}

QString AdifFrequencyField(const QString& kHz)
{
    const QString mhz = QsoFrequency::AdifMHz(kHz);
    return mhz.isEmpty() ? QString() : AdifField(u"FREQ"_s, mhz);
}

QString AdifModeField(const QString& mode)
{
    return LookUpLabel(ModeFields, mode);
}

QString AdifReportFields(const QString& mode)
{
    return LookUpLabel(ReportFields, mode);
}

QString AdifQsoRecord(const ILogView& log, int row, const QString& contestId, const QString& callsign)
{
    const QString date = log.Cell(Date, row);
    const QString mode = log.Cell(Mode, row);
    const QString locator = log.Cell(ReceivedLocator, row);
    QString record = AdifField(u"CALL"_s, log.Cell(Call, row))
        + AdifField(u"QSO_DATE"_s, date.left(4) + date.mid(5, 2) + date.mid(8, 2))
        + AdifField(u"TIME_ON"_s, log.Cell(Time, row)) + AdifBandField(log.Cell(Band, row))
        + AdifFrequencyField(log.Cell(Frequency, row))
        + AdifField(u"CONTEST_ID"_s, contestId) + AdifModeField(mode) + AdifReportFields(mode)
        + AdifField(u"COMMENT"_s, log.Cell(Received, row)) + AdifField(u"OPERATOR"_s, callsign);
    if (Locator::IsValidLocator(locator))
        record += AdifField(u"GRIDSQUARE"_s, locator);
    return record + u"<EOR>"_s;
}

QString AdifExportMoment(const QDateTime& moment, const QLocale& locale)
{
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' '
        + locale.toString(moment.time(), QLocale::LongFormat);
}

void BuildAdifLog(QStringList& lines, const ExportContest& contest, const QString& exportedAt)
{
    const QString contestId = contest.rules->GetContestId();
    lines.clear();
    lines << u"ADIF creado por Corvena para Linux (Tarvox) "_s + VersionLabel()
          << u"Log de "_s + contest.callsign + u" exportado el "_s + exportedAt
          << u"Concurso: "_s + contestId
          << u"<EOH>"_s
          << QString();
    const ILogView& log = *contest.log;
    for (int row = 1; row <= log.RowCount() - 2; ++row)
        lines << AdifQsoRecord(log, row, contestId, contest.callsign);
}
