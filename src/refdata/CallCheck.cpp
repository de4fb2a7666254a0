#include "refdata/CallCheck.h"

#include "log/CountryInformation.h"
#include "log/LogGrid.h"
#include "log/MarkLists.h"
#include "refdata/DXCC.h"
#include "refdata/Locator.h"
#include "refdata/MastCall.h"

#include <algorithm>

namespace CallCheck {

namespace {

bool ReadsAsInteger(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// Plain substring test for calls (at most 14 characters): Qt's general search spends
// more on its setup than on such short texts, and this runs once per QSO per keystroke.
bool ContainsPlain(QStringView text, QStringView part)
{
    const qsizetype last = text.size() - part.size();
    const QChar first = part.front();
    for (qsizetype i = 0; i <= last; ++i) {
        if (text[i] == first && text.sliced(i, part.size()) == part)
            return true;
    }
    return false;
}

// "x" or "x - y" when y is not empty.
QString WithSuffix(const QString& value, const QString& suffix)
{
    return suffix.isEmpty() ? value : value + QStringLiteral(" - ") + suffix;
}

} // namespace

bool IsInLog(const QString& baseCall, const MarkLists& marks)
{
    // The worked lists hold every logged base call under its band: asking them avoids a
    // pass over the log for calls never worked, the common case while typing.
    for (int band = 0; band < MarkLists::BandCount; ++band) {
        if (marks.IsWorked(baseCall, band))
            return true;
    }
    return false;
}

void FillPartialList(const QString& text, const LogGrid& grid, TMasterCallDB* master, QStringList& list)
{
    list.clear();
    if (text.size() <= 1)
        return;
    const int qsos = grid.QsoCount();
    for (int row = 1; row <= qsos && list.size() < MaxPartialCalls; ++row) {
        const QString& base = grid.At(LogGrid::BaseCallColumn, row);
        if (ContainsPlain(base, text) && !list.contains(base))
            list.append(base);
    }
    if (list.size() < MaxPartialCalls && master && master->IsLoaded() && master->SearchPartial(text)) {
        for (const QString& match : master->Matches()) {
            if (list.size() >= MaxPartialCalls)
                break;
            if (!list.contains(match))
                list.append(match);
        }
    }
    std::sort(list.begin(), list.end());
}

void FillCheckGrid(const QString& baseCall, const LogGrid& grid, const MarkLists& marks, const QStringList& bands,
                   CheckCells& cells, CarriedValues& carried)
{
    for (auto& row : cells) {
        for (QString& cell : row)
            cell.clear();
    }
    carried = {};
    if (baseCall.size() <= 1 || !IsInLog(baseCall, marks))
        return;
    const int bandRows = std::min(static_cast<int>(bands.size()), CheckBands);
    // One backward pass serves every band: each band row takes the first (newest) QSO
    // of its band, and the pass stops once every band row has one.
    std::array<bool, CheckBands> found{};
    int missing = 0;
    for (int r = 0; r < bandRows; ++r) {
        found[static_cast<size_t>(r)] = bands.at(r).isEmpty();
        missing += found[static_cast<size_t>(r)] ? 0 : 1;
    }
    for (int row = grid.QsoCount(); row >= 1 && missing > 0; --row) {
        if (grid.At(LogGrid::BaseCallColumn, row) != baseCall)
            continue;
        const QString& band = grid.At(LogGrid::BandColumn, row);
        for (int r = 0; r < bandRows; ++r) {
            if (found[static_cast<size_t>(r)] || bands.at(r) != band)
                continue;
            found[static_cast<size_t>(r)] = true;
            --missing;
            auto& cellRow = cells[static_cast<size_t>(r)];
            cellRow[0] = grid.At(LogGrid::NumberColumn, row);
            cellRow[1] = grid.At(LogGrid::TimeColumn, row);
            cellRow[2] = grid.At(LogGrid::ModeColumn, row);
            cellRow[3] = grid.At(LogGrid::CallColumn, row);
            cellRow[4] = WithSuffix(grid.At(LogGrid::SentColumn, row), grid.At(LogGrid::OwnLocatorColumn, row));
            cellRow[5] = WithSuffix(grid.At(LogGrid::ReceivedColumn, row), grid.At(LogGrid::ReceivedLocatorColumn, row));
        }
    }
    // The fields take the values of the last filled row, in grid order.
    for (int r = 0; r < bandRows; ++r) {
        const QString& number = cells[static_cast<size_t>(r)][0];
        if (number.isEmpty())
            continue;
        const int row = number.toInt();
        const QString& received = grid.At(LogGrid::ReceivedColumn, row);
        const QString& locator = grid.At(LogGrid::ReceivedLocatorColumn, row);
        if (!ReadsAsInteger(received)) {
            carried.received = received;
            carried.hasReceived = true;
        }
        if (!ReadsAsInteger(locator)) {
            carried.locator = locator;
            carried.hasLocator = true;
        }
    }
}

void FillStationLines(const QString& call, const TDXCC& countries, const QStringList& ownStation,
                      StationLines& lines)
{
    for (QString& line : lines)
        line.clear();
    if (call.size() <= 1)
        return;
    const QStringList fields = SplitCountryInformation(countries.LookupCall(call));
    if (fields.size() < 8)
        return;
    lines[CallLine] = call;
    lines[CountryLine] = fields.at(2) + QStringLiteral(" (") + fields.at(5) + u')';
    QString prefix = fields.at(1);
    prefix.remove(u'[').remove(u']');
    lines[PrefixLine] = prefix;
    lines[CqLine] = QStringLiteral("CQ:") + fields.at(3);
    lines[ItuLine] = QStringLiteral("ITU:") + fields.at(4);
    if (ownStation.size() < 8)
        return;
    const double ownLat = ownStation.at(6).toDouble();
    const double ownLon = ownStation.at(7).toDouble();
    const double lat = fields.at(6).toDouble();
    const double lon = fields.at(7).toDouble();
    lines[BearingLine] = QStringLiteral("Rumbo: ") + QString::number(Locator::GreatCircleBearing(ownLat, ownLon, lat, lon))
                         + QStringLiteral("º , ") + QString::number(Locator::GreatCircleDistance(ownLat, ownLon, lat, lon))
                         + QStringLiteral(" Km.");
}

} // namespace CallCheck
