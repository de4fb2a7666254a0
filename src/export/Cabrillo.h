#pragma once

#include <QString>
#include <QStringList>

class ILogView;
struct ExportContest;

// Cabrillo 2.0 logs. Lines are returned without line ends; TextFile writes them with CR
// LF and in Windows-1252. Fields are padded with blanks to their width but never cut: a
// longer value is written whole and pushes the rest of the line right.

// A log with no QSO line has exactly this many lines (13 header lines and the end).
inline constexpr int CabrilloEmptyLogLines = 14;

// Clears lines and fills it with a complete log: the header, one QSO line per log row
// whose band cell equals band exactly (every row when band is empty, duplicates
// included), and "END-OF-LOG: ". band also goes to the claimed score. A tab typed in a
// value is written as a blank.
void BuildCabrilloLog(QStringList& lines, const ExportContest& contest, const QString& band);

// The QSO line of a log row; "" for row 0 (titles) and for the last row (entry row).
// callsign is the station callsign as typed; the line holds it trimmed. The locator form
// is used when the row's own-locator cell is a valid locator, the plain form otherwise.
QString CabrilloQsoLine(const ILogView& log, int row, const QString& callsign);

// The QSO line of a log row with the given frequency field and mode code: the layout the
// Cabrillo versions share (CabrilloQsoLine gives it the 2.0 field and code).
QString CabrilloQsoLineWith(const ILogView& log, int row, const QString& callsign, const QString& frequency,
                            const QString& modeCode);

// The frequency field of a log row: the whole kHz the QSO was worked on when the log
// knows it (log column 13), bandField (the band's own field) otherwise.
QString CabrilloRowFrequency(const ILogView& log, int row, const QString& bandField);

// Frequency field of a band label ("20m" -> "14000", "1.2G" -> "1.2"); "???" otherwise.
QString CabrilloFrequency(const QString& band);

// Mode code of a mode label ("SSB" -> "PH", "RTTY" -> "RY", ...); "??" otherwise.
QString CabrilloMode(const QString& mode);

// Signal report of a mode label: "599" for CW, RTTY and PSK, "59" for SSB and FM, "??"
// otherwise.
QString DefaultReport(const QString& mode);

// Ending of a per-band Cabrillo file name ("144" -> "-144.log", "1.2G" -> "-12.log");
// "-UKN.log" for a band outside the V-U-SHF bands.
QString CabrilloBandSuffix(const QString& band);

// Blanks added on the left or right until the text is width characters long; a longer
// text is returned unchanged.
QString PadLeft(const QString& text, int width);
QString PadRight(const QString& text, int width);
