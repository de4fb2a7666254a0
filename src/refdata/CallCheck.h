#pragma once

#include <QString>
#include <QStringList>

#include <array>

class LogGrid;
class MarkLists;
class TDXCC;
class TMasterCallDB;

// What the QSO page shows about a call while it is typed: the partial-call list, the
// last QSO per band (call-check grid) and the station information lines. Everything is
// rebuilt from the log, the marks, the master list and the country file on every
// keystroke, so each function reads the log in place and writes into buffers the
// caller keeps (nothing is allocated per log row).
namespace CallCheck {

// At most this many entries in the partial-call list (six rows of three).
inline constexpr int MaxPartialCalls = 18;
// Band rows of the call-check grid (grid rows 1 to 9).
inline constexpr int CheckBands = 9;
// Data columns of the call-check grid: "QSO", "Hora", "Modo", "Indicativo", "Enviado", "Recibido".
inline constexpr int CheckColumns = 6;

using CheckCells = std::array<std::array<QString, CheckColumns>, CheckBands>;

// The six lines of the station information box, top to bottom.
enum StationLine { CallLine, CountryLine, PrefixLine, CqLine, ItuLine, BearingLine, StationLineCount };
using StationLines = std::array<QString, StationLineCount>;

// Whether a base call is the base call of any logged QSO (any band).
bool IsInLog(const QString& baseCall, const MarkLists& marks);

// The partial-call list for typed text, sorted: first the log's base calls containing
// text (plain substring, oldest QSO first), then master-list matches ("?" one
// character), each once, at most MaxPartialCalls. Empty for one character or less.
// master may be null (no master file).
void FillPartialList(const QString& text, const LogGrid& grid, TMasterCallDB* master, QStringList& list);

// Received values carried into empty fields: set only when a QSO holds a value that
// does not read as an integer (a serial number is never carried).
struct CarriedValues
{
    QString received;
    QString locator;
    bool hasReceived = false;
    bool hasLocator = false;
};

// The last QSO with baseCall on each of bands (up to CheckBands labels, grid row
// order). cells is emptied first; nothing is filled for one character or less, or a
// call not in the log. carried takes the values of the last filled row.
void FillCheckGrid(const QString& baseCall, const LogGrid& grid, const MarkLists& marks, const QStringList& bands,
                   CheckCells& cells, CarriedValues& carried);

// The station information lines for the typed call; ownStation is the own call's
// country information list (empty: no bearing line). All lines empty for one character
// or less or a call without an entity.
void FillStationLines(const QString& call, const TDXCC& countries, const QStringList& ownStation,
                      StationLines& lines);

} // namespace CallCheck
