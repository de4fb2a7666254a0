#pragma once

#include <QString>
#include <QStringList>

class ContestSession;
class ILogView;
class TConcurso;
struct TStatsGrid;

// What the log exports read of the open contest. The pointed-to objects belong to the
// caller and must outlive the exports that use them.
struct ExportContest
{
    const TConcurso* rules = nullptr;
    const ILogView* log = nullptr;          // the log grid: row 0 titles, last row the entry row
    const TStatsGrid* statistics = nullptr; // for the claimed score
    bool usesLocator = false;               // UsesLocator as answered when the contest was opened

    QString callsign;           // "Indicativo", as typed
    QString name;               // "Nombre"
    QString address;            // "Dirección"
    QString postalCodeAndTown;  // "C.P. y Población"
    QString provinceAndCountry; // "Provincia - País"

    QString category;           // the category selector's text; "--Seleccione categoría--" for none
    QString stationField;       // own locator, reference, ... as typed
    QString operators;          // "Operadores"
    QString comments;           // "Comentarios"

    QString programFolder;      // with trailing "/"; where save dialogs start
    QString contestFile;        // the open contest's file, which no export may replace

    // The open contest of a session: its log grid, statistics and header, the personal data
    // from the header's settings lines. Call the session's RefreshHeader first in the window.
    static ExportContest FromSession(const ContestSession& session, const QString& programFolder);

    // Position of the category in the rules module's GetCategories list (the selector's
    // index minus one); -1 when no category is chosen.
    int CategoryIndex() const;

    // Number of QSO rows of the log (0 when there is none).
    int QsoCount() const;
};

namespace ExportNames {

// The base call used for export file names and the mail subject: the longest of the
// parts into which "/" and blanks divide the callsign, the first of equal length, in
// upper case. "" when the callsign holds no such part.
QString StationBaseCall(const QString& callsign);

// The base call as it may stand in a file name the program makes (export suggestions,
// mailed attachments), so that no callsign can name a file outside the folder, a hidden
// file or no file at all: the StationBaseCall, where every character other than an ASCII
// letter, digit or "-" becomes "_" ("." and "/" included, so ".." gives "__"), a leading
// "-" becomes "_" too, and only its first 64 characters are kept (room for any ending
// within the system's 255-byte names). "LOG" when nothing is left. An ordinary call
// ("EA4ZZZ/P" -> "EA4ZZZ") is the StationBaseCall unchanged.
QString FileBaseCall(const QString& callsign);

// The stem per-band files are named after: the chosen file name without its folder,
// cut before its first ".".
QString Stem(const QString& chosenPath);

// The bands that get a file of their own in locator contests and in mail submission,
// in file order: "50" "144" "432" "1.2G" "2.3G" "5.7G" "10G" "24G" "47G".
const QStringList& PerBandOrder();

} // namespace ExportNames
