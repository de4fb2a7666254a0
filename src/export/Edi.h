#pragma once

#include <QString>
#include <QStringList>

class ILogView;
struct ExportContest;

// EDI (REG1TEST) logs of locator contests, one per band. Lines are returned without line
// ends; TextFile writes them with CR LF and in Windows-1252.

// A log without QSO records has exactly this many lines (through "[QSORecords;0]").
inline constexpr int EdiEmptyLogLines = 40;

// Clears lines and fills it with the log of one band: the header, "[Remarks]" with the
// comments line, "[QSORecords;N]" and one record per log row whose band cell equals
// band exactly, in log order.
void BuildEdiLog(QStringList& lines, const ExportContest& contest, const QString& band);

// The QSO record of a log row: date (yymmdd), time, call, mode code, sent report, sent
// exchange, received report, received exchange, "", received locator, the points cell
// as it stands ("DUP" for a duplicate) and four empty fields, separated by ";".
QString EdiQsoLine(const ILogView& log, int row);

// "SSB" 1, "CW" 2, "AM" 5, "FM" 6, "RTTY" 7, any other mode (PSK included) 0.
QString EdiModeCode(const QString& mode);

// "599" for CW and RTTY, "59" for every other mode.
QString EdiReport(const QString& mode);

// "PBand=" value of a band label ("1.2G" -> "1.3 GHz"); "???" otherwise.
QString EdiBandName(const QString& band);

// Ending of a per-band EDI file name ("144" -> "-144.edi", "1.2G" -> "-12.edi"); "" for
// a band outside the V-U-SHF bands.
QString EdiBandSuffix(const QString& band);
