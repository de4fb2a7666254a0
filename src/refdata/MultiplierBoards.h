#pragma once

#include <QAbstractTableModel>
#include <QImage>
#include <QStringList>
#include <QTableView>
#include <QWidget>

class MarkLists;

// One board grid: band labels in column 0, captions in row 0, and "#" in blue where
// the column's key is in the first- or second-multiplier list of the row's band. Cells
// are decided when painted, from the lists as they are then: the boards keep nothing.
class BoardModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    BoardModel(const MarkLists& marks, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Vertical: the band label of a row (the scrolling board keeps it in sight).
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // captions of columns 1..n and the key each looks up (same length).
    void SetColumns(const QStringList& captions, const QStringList& keys);
    void SetBands(const QStringList& bands);
    const QStringList& Bands() const { return m_bands; }
    // Column and row as the grid shows them (0 = titles).
    QString Cell(int column, int row) const;
    // Everything may have changed (a QSO added, changed or deleted).
    void Refresh();

private:
    const MarkLists& m_marks;
    QStringList m_bands;
    QList<int> m_bandIndexes;
    QStringList m_captions;
    QStringList m_keys;
};

class BoardGrid : public QTableView
{
    Q_OBJECT

public:
    // Cells of width x height px; the "#" drawn at markOffset inside a data cell.
    BoardGrid(const MarkLists& marks, QSize cell, QPoint markOffset, int fontPixels, QWidget* parent = nullptr);

    BoardModel* Board() const { return m_model; }
    QSize CellSize() const { return m_cell; }
    // Fits the view to the whole grid (no scrolling) when fixed is true, else only its height.
    void FitToGrid(bool wholeWidth);

private:
    BoardModel* m_model;
    QSize m_cell;
};

// The fixed boards: "Mult. &EA" (52 provinces and the call areas) and "Mult. U&SA y Canadá".
namespace MultiplierBoards {

// The 52 province codes in ascending order: 31 in the first EA grid, 21 in the second.
const QStringList& EaKeys();
const QStringList& HfBoardBands();     // "10m" .. "160m", six rows
const QStringList& HfCountryBands();   // nine HF rows of the country board
const QStringList& VushfCountryBands(); // nine V-U-SHF rows
const QStringList& UsaFirstCaptions();
const QStringList& UsaSecondCaptions(); // column 19 empty

// Fills the two EA grids and the two USA/Canada grids with their fixed captions.
void SetupEaBoard(BoardModel& first, BoardModel& second);
void SetupUsaBoard(BoardModel& first, BoardModel& second);
// The country board: band rows for the contest kind, one column per entity prefix,
// keyed "[prefix]".
void SetupCountryBoard(BoardModel& board, const QStringList& prefixes, bool usesLocator);

} // namespace MultiplierBoards

// The V-U-SHF map: Europe in latitude/longitude projection, 6 px a degree, with the
// worked squares of the selected band as red rectangles.
class VushfMap : public QWidget
{
    Q_OBJECT

public:
    explicit VushfMap(QWidget* parent = nullptr);

    // Squares to draw (four-character locator squares); empty shows none.
    void SetSquares(const QStringList& squares);
    const QStringList& Squares() const { return m_squares; }
    QSize sizeHint() const override { return {324, 186}; }

    // The top-left corner of a square on screen: (6 (lonW + 18), 342 - 6 (latS + 1)),
    // or (-1, -1) for a text that is no locator square.
    static QPoint ScreenCorner(const QString& square);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_map;
    QStringList m_squares;
};

namespace MapPicture {

// West edge (degrees east positive) and south edge of a square such as "IN80";
// false when the text is not a square.
bool SquareEdges(const QString& square, int& lonW, int& latS);

// The saved picture: the 720 x 456 Europe map with silver squares, the station's red
// mark from its six-character locator (none when not valid) and the caption in the
// bottom-right corner. Null when the carried picture cannot be read.
QImage Draw(const QStringList& squares, const QString& stationLocator, const QString& caption);

// The station mark's centre in the saved picture.
QPoint StationPoint(const QString& locator);

} // namespace MapPicture
