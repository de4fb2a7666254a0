#pragma once

#include <QString>

// Read-only view of the log grid, as the rules modules see it. The log subsystem owns
// the grid and implements this view over it.
//
// Rows: 0 holds the column titles, 1 to RowCount() - 2 the QSOs (row index = QSO
// number), and the last row is the entry row. Columns 0 to 17 are texts.
class ILogView
{
public:
    // Columns the rules modules read.
    enum Column : int {
        BandColumn = 1,             // band label ("20m", "144", ...)
        CallColumn = 5,             // worked call
        SentColumn = 6,             // sent exchange
        ReceivedLocatorColumn = 9,  // received locator, "X" when left empty
        PointsColumn = 10,          // points of the QSO, or "DUP"
    };

    virtual ~ILogView() = default;

    // Number of rows including the title row and the entry row (at least 2 in a real
    // grid; smaller counts are tolerated and mean "no QSOs").
    virtual int RowCount() const = 0;

    // Text of a cell; column 0..17, row 0..RowCount() - 1. Out of range gives "".
    virtual QString Cell(int column, int row) const = 0;
};
