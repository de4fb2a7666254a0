#include "export/Edi.h"

#include "export/ExportContest.h"
#include "export/LabelTable.h"
#include "rules/Concurso.h"
#include "rules/LogView.h"

using namespace Qt::StringLiterals;

namespace {

enum GridColumn : int { Band = 1, Mode, Date, Time, Call, Sent, OwnLocator, Received, ReceivedLocator, Points };

constexpr LabelPair ModeCodes[] = {
    {u"SSB", u"1"}, {u"CW", u"2"}, {u"AM", u"5"}, {u"FM", u"6"}, {u"RTTY", u"7"},
};

constexpr LabelPair BandNames[] = {
    {u"50", u"50 MHz"}, {u"144", u"144 MHz"}, {u"432", u"432 MHz"}, {u"1.2G", u"1.3 GHz"},
    {u"2.3G", u"2.3 GHz"}, {u"5.7G", u"5.7 GHz"}, {u"10G", u"10 GHz"}, {u"24G", u"24 GHz"},
    {u"47G", u"47 GHz"},
};

constexpr LabelPair BandSuffixes[] = {
    {u"50", u"-50.edi"}, {u"144", u"-144.edi"}, {u"432", u"-432.edi"}, {u"1.2G", u"-12.edi"},
    {u"2.3G", u"-23.edi"}, {u"5.7G", u"-57.edi"}, {u"10G", u"-10.edi"}, {u"24G", u"-24.edi"},
    {u"47G", u"-47.edi"},
};

// Keys written with nothing after "=", lines 18 to 37.
constexpr QStringView EmptyKeys[] = {
    u"RCoun=", u"RPhon=", u"RHBBS=", u"MOpe1=", u"MOpe2=", u"STXEq=", u"SPowe=", u"SRXEq=", u"SAnte=", u"SAntH=",
    u"CQSOs=", u"CQSOP=", u"CWWLs=", u"CWWLB=", u"CExcs=", u"CExcB=", u"CDXCs=", u"CDXCB=", u"CToSc=", u"CODXC=",
};

} // namespace

QString EdiModeCode(const QString& mode)
{
    return LookUpLabel(ModeCodes, mode, u"0");
}

QString EdiReport(const QString& mode)
{
    return mode == u"CW" || mode == u"RTTY" ? u"599"_s : u"59"_s;
}

QString EdiBandName(const QString& band)
{
    return LookUpLabel(BandNames, band, u"???");
}

QString EdiBandSuffix(const QString& band)
{
    return LookUpLabel(BandSuffixes, band, u"");
}

QString EdiQsoLine(const ILogView& log, int row)
{
    const QString date = log.Cell(Date, row);
    const QString mode = log.Cell(Mode, row);
    const QString report = EdiReport(mode);
    // yyyy-mm-dd -> yymmdd
    const QString shortDate = date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2);
    return shortDate + u';' + log.Cell(Time, row) + u';' + log.Cell(Call, row) + u';' + EdiModeCode(mode) + u';'
        + report + u';' + log.Cell(Sent, row) + u';' + report + u';' + log.Cell(Received, row) + u";;"_s
        + log.Cell(ReceivedLocator, row) + u';' + log.Cell(Points, row) + u";;;;"_s;
}

void BuildEdiLog(QStringList& lines, const ExportContest& contest, const QString& band)
{
    QStringList scratch;
    contest.rules->GetEdiSections(scratch);
    const int k = contest.CategoryIndex();
    lines.clear();
    lines << u"[REG1TEST;1]"_s
          << u"TName="_s + contest.rules->GetContestId()
          << u"TDate="_s
          << u"PCall="_s + contest.callsign
          << u"PWWLo="_s + contest.stationField
          << u"PExch="_s
          << u"PAdr1="_s
          << u"PAdr2="_s
          << u"PSect="_s + (k >= 0 && k < scratch.size() ? scratch.at(k) : QString());
    scratch.clear();
    lines << u"PBand="_s + EdiBandName(band)
          << u"PClub="_s
          << u"RName="_s + contest.name
          << u"RCall="_s
          << u"RAdr1="_s + contest.address
          << u"RAdr2="_s + contest.postalCodeAndTown
          << u"RPoCo="_s
          << u"RCity="_s + contest.provinceAndCountry;
    for (QStringView key : EmptyKeys)
        lines << key.toString();
    lines << u"[Remarks]"_s << contest.comments;

    const ILogView& log = *contest.log;
    for (int row = 1; row <= log.RowCount() - 2; ++row) {
        if (log.Cell(Band, row) == band)
            scratch << EdiQsoLine(log, row);
    }
    lines << u"[QSORecords;"_s + QString::number(scratch.size()) + u']';
    lines << scratch;
}
