#pragma once

#include <QString>
#include <QStringList>

class ILogView;
struct ExportContest;

// ADIF 3 logs (3.1.4) for today's log programs: the designed records' fields plus the
// contest fields, and PSK31 written as MODE PSK with SUBMODE PSK31 (MODE PSK31 is for
// import only). Empty values are left out. Lines are returned without line ends;
// TextFile writes them with CR LF in Windows-1252.

// The version written in the header's ADIF_VER field.
inline constexpr char16_t Adif3Version[] = u"3.1.4";

// MODE (and SUBMODE) of a mode label: "PSK" -> "<MODE:3>PSK <SUBMODE:5>PSK31 ", the
// other labels as the designed records write them; "" for any other label.
QString Adif3ModeFields(const QString& mode);

// What every record of a log shares.
struct Adif3Station
{
    QString contestId;       // CONTEST_ID: the published identifier, else the contest identifier
    QString stationCallsign; // STATION_CALLSIGN: the station callsign, trimmed
    QString operatorCall;    // OPERATOR: the one call of "Operadores"; "" when it holds several
    QString exchangeField;   // ADIF field the received exchange also fills ("CQZ"), or ""
    QString firstMultField;  // ADIF field the scored first multiplier fills ("PFX"), or ""
};

Adif3Station Adif3StationOf(const ExportContest& contest);

// The record of a log row: CALL, QSO_DATE, TIME_ON, BAND, MODE [SUBMODE], RST_RCVD,
// RST_SENT, CONTEST_ID, STX or STX_STRING (sent exchange: STX when it is all digits),
// SRX or SRX_STRING (received exchange, alike), CQZ / PFX where the contest says,
// GRIDSQUARE and MY_GRIDSQUARE (valid locators only), STATION_CALLSIGN, OPERATOR, "<EOR>".
QString Adif3QsoRecord(const ILogView& log, int row, const Adif3Station& station);

// Clears lines and fills it with the whole log: three free header lines, the header
// fields ADIF_VER, PROGRAMID and PROGRAMVERSION, "<EOH>", an empty line, one record per
// QSO. exportedAt is the text of AdifExportMoment.
void BuildAdif3Log(QStringList& lines, const ExportContest& contest, const QString& exportedAt);
