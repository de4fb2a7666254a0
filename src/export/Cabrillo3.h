#pragma once

#include <QString>
#include <QStringList>

class ILogView;
class TConcurso;
struct ExportContest;

// Cabrillo 3.0 logs, as today's contest robots ask for them. The QSO lines keep the
// layout of the 2.0 logs (Cabrillo.h); what differs is the header (one CATEGORY-* line
// per class instead of the single CATEGORY line, the sponsor's published CONTEST name, a
// bare number as CLAIMED-SCORE), the mode codes and the band codes above 30 MHz. Lines
// are returned without line ends; TextFile writes them with CR LF in Windows-1252.

// Clears lines and fills it with a complete log of the rows whose band cell equals band
// (every row when band is empty); returns the number of QSO lines. A header line whose
// value is empty is left out, so the header has no fixed length.
int BuildCabrillo3Log(QStringList& lines, const ExportContest& contest, const QString& band);

// The QSO line of a log row; "" for the title row and the entry row.
QString Cabrillo3QsoLine(const ILogView& log, int row, const QString& callsign);

// Frequency field of a band label: the 2.0 field on HF ("20m" -> "14000"), the band
// code above 30 MHz ("50", "144", "1.2G", "10G" ...); "???" otherwise.
QString Cabrillo3Frequency(const QString& band);

// Mode code of a mode label: "CW", "PH" (SSB), "FM", "RY" (RTTY), "DG" (PSK); "??" otherwise.
QString Cabrillo3Mode(const QString& mode);

// CATEGORY-BAND of a band label: "160M" ... "10M" on HF, "6M", "2M", "432", "1.2G" ...
// above 30 MHz; "" otherwise.
QString Cabrillo3CategoryBand(const QString& band);

// The CONTEST value: the sponsor's published identifier, the contest identifier when the
// sponsor publishes none.
QString Cabrillo3ContestId(const TConcurso& rules);

// The claimed score as the format wants it, a whole number: the leading digits of a
// score text ("1520 puntos." -> "1520"); "" when the text does not begin with one.
QString Cabrillo3ClaimedScore(const QString& scoreText);
