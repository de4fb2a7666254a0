#include "export/Adif3.h"

#include "app/Version.h"
#include "export/Adif.h"
#include "export/Cabrillo3.h"
#include "export/ExportContest.h"
#include "log/LogGrid.h"
#include "refdata/Locator.h"
#include "rules/Concurso.h"
#include "rules/LogView.h"

using namespace Qt::StringLiterals;

namespace {

enum GridColumn : int { Band = 1, Mode, Date, Time, Call, Sent, OwnLocator, Received, ReceivedLocator, Frequency = LogGrid::FrequencyColumn };
// The score as scored, whatever was new: ScoreQso's first multiplier.
constexpr int ScoredFirstMult = LogGrid::ScoredFirstMultColumn;

bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString Optional(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : AdifField(name, value);
}

// A serial is an ADIF Integer (STX/SRX); any other exchange is a string.
QString Exchange(const QString& integerName, const QString& value)
{
    if (AllDigits(value))
        return AdifField(integerName, value);
    return Optional(integerName + u"_STRING"_s, value);
}

// Only the values the field can hold: CQ zones 1 to 40.
QString ContestField(const QString& name, const QString& value)
{
    if (name.isEmpty() || value.isEmpty())
        return {};
    if (name == u"CQZ") {
        const int zone = AllDigits(value) && value.size() <= 2 ? value.toInt() : 0;
        return zone >= 1 && zone <= 40 ? AdifField(name, QString::number(zone)) : QString();
    }
    return AdifField(name, value);
}

QString ProgramVersion()
{
    QString version = VersionLabel();
    return version.startsWith(u"V "_s) ? version.mid(2) : version;
}

} // namespace

QString Adif3ModeFields(const QString& mode)
{
    if (mode == u"PSK")
        return u"<MODE:3>PSK <SUBMODE:5>PSK31 "_s;
    return AdifModeField(mode);
}

Adif3Station Adif3StationOf(const ExportContest& contest)
{
    Adif3Station station;
    station.contestId = Cabrillo3ContestId(*contest.rules);
    station.stationCallsign = contest.callsign.trimmed();
    const QStringList operators = contest.operators.split(u' ', Qt::SkipEmptyParts);
    if (operators.size() == 1)
        station.operatorCall = operators.first();
    station.exchangeField = contest.rules->GetAdifExchangeField();
    station.firstMultField = contest.rules->GetAdifFirstMultField();
    return station;
}

QString Adif3QsoRecord(const ILogView& log, int row, const Adif3Station& station)
{
    const QString date = log.Cell(Date, row);
    const QString mode = log.Cell(Mode, row);
    const QString received = log.Cell(Received, row);
    const QString locator = log.Cell(ReceivedLocator, row);
    const QString ownLocator = log.Cell(OwnLocator, row);
    QString record = AdifField(u"CALL"_s, log.Cell(Call, row))
        + AdifField(u"QSO_DATE"_s, date.left(4) + date.mid(5, 2) + date.mid(8, 2))
        + AdifField(u"TIME_ON"_s, log.Cell(Time, row)) + AdifBandField(log.Cell(Band, row))
        + AdifFrequencyField(log.Cell(Frequency, row))
        + Adif3ModeFields(mode) + AdifReportFields(mode) + Optional(u"CONTEST_ID"_s, station.contestId)
        + Exchange(u"STX"_s, log.Cell(Sent, row)) + Exchange(u"SRX"_s, received)
        + ContestField(station.exchangeField, received)
        + ContestField(station.firstMultField, log.Cell(ScoredFirstMult, row));
    if (Locator::IsValidLocator(locator))
        record += AdifField(u"GRIDSQUARE"_s, locator);
    if (Locator::IsValidLocator(ownLocator))
        record += AdifField(u"MY_GRIDSQUARE"_s, ownLocator);
    record += Optional(u"STATION_CALLSIGN"_s, station.stationCallsign) + Optional(u"OPERATOR"_s, station.operatorCall);
    return record + u"<EOR>"_s;
}

void BuildAdif3Log(QStringList& lines, const ExportContest& contest, const QString& exportedAt)
{
    const Adif3Station station = Adif3StationOf(contest);
    lines.clear();
    lines << u"ADIF 3 creado por Corvena para Linux (Tarvox) "_s + VersionLabel()
          << u"Log de "_s + contest.callsign + u" exportado el "_s + exportedAt
          << u"Concurso: "_s + contest.rules->GetContestId()
          << AdifField(u"ADIF_VER"_s, QString::fromUtf16(Adif3Version)) + AdifField(u"PROGRAMID"_s, u"Tarvox"_s)
                 + AdifField(u"PROGRAMVERSION"_s, ProgramVersion())
          << u"<EOH>"_s << QString();
    const ILogView& log = *contest.log;
    for (int row = 1; row <= log.RowCount() - 2; ++row)
        lines << Adif3QsoRecord(log, row, station);
}
