#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

class ILogView;
struct ExportContest;

// ADIF logs for the operator's own logbook: a free-text header ending in "<EOH>" and an
// empty line, then one record per line. Lines are returned without line ends; TextFile
// writes them with CR LF and in Windows-1252.

// "<NAME:L>value " where L is the length of the value as written (Windows-1252 bytes,
// one per character), so that a reader counting bytes stops where the value ends.
QString AdifField(const QString& name, const QString& value);

// The complete BAND field of a band label ("20m" -> "<BAND:3>20M "); "" for any other.
QString AdifBandField(const QString& band);
// "<FREQ:7>14.0253 " for a known kHz text (log column 13), "" otherwise.
QString AdifFrequencyField(const QString& kHz);

// The complete MODE field of a mode label ("PSK" -> "<MODE:5>PSK31 "); "" for any other.
QString AdifModeField(const QString& mode);

// RST_RCVD and RST_SENT of a mode label: 599 for CW, PSK and RTTY, 59 for SSB and FM;
// "" for any other.
QString AdifReportFields(const QString& mode);

// The record of a log row: CALL, QSO_DATE, TIME_ON, BAND, CONTEST_ID, MODE, RST_RCVD,
// RST_SENT, COMMENT (received exchange), OPERATOR (callsign as typed), GRIDSQUARE (only
// for a valid six-character locator) and "<EOR>".
QString AdifQsoRecord(const ILogView& log, int row, const QString& contestId, const QString& callsign);

// The export moment as the header's second line gives it: the locale's short date and
// long time formats.
QString AdifExportMoment(const QDateTime& moment, const QLocale& locale = QLocale::system());

// Clears lines and fills it with the whole log, all bands, duplicates included.
// exportedAt is the text of AdifExportMoment.
void BuildAdifLog(QStringList& lines, const ExportContest& contest, const QString& exportedAt);
