#include "refdata/MultiplierBoards.h"

#include "log/MarkLists.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

#include <cmath>

BoardModel::BoardModel(const MarkLists& marks, QObject* parent) : QAbstractTableModel(parent), m_marks(marks)
{
}

int BoardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_bands.size()) + 1;
}

int BoardModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_captions.size()) + 1;
}

QString BoardModel::Cell(int column, int row) const
{
    if (row < 0 || column < 0 || row > m_bands.size() || column > m_captions.size())
        return {};
    if (row == 0)
        return column == 0 ? QString() : m_captions.at(column - 1);
    if (column == 0)
        return m_bands.at(row - 1);
    const QString& key = m_keys.at(column - 1);
    const int band = m_bandIndexes.at(row - 1);
    // The empty column of a grid looks up the empty text, which no list holds.
    if (!key.isEmpty() && (m_marks.FirstMults(band).contains(key) || m_marks.SecondMults(band).contains(key)))
        return QStringLiteral("#");
    return {};
}

QVariant BoardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool fixed = index.row() == 0 || index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.column(), index.row());
    case Qt::ForegroundRole:
        return fixed ? QVariant() : QVariant(QColor(Qt::blue));
    case Qt::BackgroundRole:
        return fixed ? QVariant(QPalette().brush(QPalette::Button)) : QVariant();
    case Qt::TextAlignmentRole:
        return fixed ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignTop);
    default:
        return {};
    }
}

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return Cell(0, section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void BoardModel::SetColumns(const QStringList& captions, const QStringList& keys)
{
    beginResetModel();
    m_captions = captions;
    m_keys = keys;
    endResetModel();
}

void BoardModel::SetBands(const QStringList& bands)
{
    beginResetModel();
    m_bands = bands;
    m_bandIndexes.clear();
    for (const QString& band : bands)
        m_bandIndexes.append(MarkLists::BandIndex(band));
    endResetModel();
}

void BoardModel::Refresh()
{
    if (rowCount() > 1 && columnCount() > 1)
        emit dataChanged(index(1, 1), index(rowCount() - 1, columnCount() - 1));
}

namespace {

// Draws the "#" where the board puts it in a cell, on the grid's own background.
class BoardDelegate : public QStyledItemDelegate
{
public:
    BoardDelegate(QPoint markOffset, QObject* parent) : QStyledItemDelegate(parent), m_offset(markOffset) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() == 0 || index.column() == 0) {
            // Captions fill their narrow cells edge to edge: the default margins would
            // shorten "160m" to "1…".
            painter->fillRect(option.rect, option.palette.button());
            painter->setPen(option.palette.color(QPalette::ButtonText));
            painter->setFont(option.font);
            painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
            return;
        }
        painter->fillRect(option.rect, option.palette.base());
        const QString text = index.data().toString();
        if (text.isEmpty())
            return;
        painter->setPen(Qt::blue);
        painter->setFont(option.font);
        painter->drawText(option.rect.topLeft() + m_offset + QPoint(0, option.fontMetrics.ascent()), text);
    }

private:
    QPoint m_offset;
};

} // namespace

BoardGrid::BoardGrid(const MarkLists& marks, QSize cell, QPoint markOffset, int fontPixels, QWidget* parent)
    : QTableView(parent), m_model(new BoardModel(marks, this)), m_cell(cell)
{
    setModel(m_model);
    setItemDelegate(new BoardDelegate(markOffset, this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(cell.width());
    horizontalHeader()->setDefaultSectionSize(cell.width());
    verticalHeader()->setMinimumSectionSize(cell.height());
    verticalHeader()->setDefaultSectionSize(cell.height());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = font();
    small.setPixelSize(fontPixels);
    setFont(small);
}

void BoardGrid::FitToGrid(bool wholeWidth)
{
    const int frame = 2 * frameWidth();
    const int height = m_model->rowCount() * m_cell.height() + frame;
    if (wholeWidth) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedSize(m_model->columnCount() * m_cell.width() + frame, height);
    } else {
        // The band labels would scroll away with column 0: the row header shows them
        // instead, fixed at the left.
        setColumnHidden(0, true);
        verticalHeader()->show();
        verticalHeader()->setFixedWidth(m_cell.width());
        verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFixedHeight(height + horizontalScrollBar()->sizeHint().height());
    }
}

namespace MultiplierBoards {

const QStringList& EaKeys()
{
    static const QStringList keys{
        u"A"_s,  u"AB"_s, u"AL"_s, u"AV"_s, u"B"_s,  u"BA"_s, u"BI"_s, u"BU"_s, u"C"_s,  u"CA"_s, u"CC"_s,
        u"CE"_s, u"CO"_s, u"CR"_s, u"CS"_s, u"CU"_s, u"GC"_s, u"GI"_s, u"GR"_s, u"GU"_s, u"H"_s,  u"HU"_s,
        u"IB"_s, u"J"_s,  u"L"_s,  u"LE"_s, u"LO"_s, u"LU"_s, u"M"_s,  u"MA"_s, u"ML"_s, u"MU"_s, u"NA"_s,
        u"O"_s,  u"OU"_s, u"P"_s,  u"PO"_s, u"S"_s,  u"SA"_s, u"SE"_s, u"SG"_s, u"SO"_s, u"SS"_s, u"T"_s,
        u"TE"_s, u"TF"_s, u"TO"_s, u"V"_s,  u"VA"_s, u"VI"_s, u"Z"_s,  u"ZA"_s};
    return keys;
}

const QStringList& HfBoardBands()
{
    static const QStringList bands{u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    return bands;
}

const QStringList& HfCountryBands()
{
    static const QStringList bands{u"10m"_s, u"12m"_s, u"15m"_s, u"17m"_s, u"20m"_s,
                                   u"30m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    return bands;
}

const QStringList& VushfCountryBands()
{
    static const QStringList bands{u"50"_s,   u"144"_s, u"432"_s, u"1.2G"_s, u"2.3G"_s,
                                   u"5.7G"_s, u"10G"_s, u"24G"_s, u"47G"_s};
    return bands;
}

const QStringList& UsaFirstCaptions()
{
    static const QStringList captions{u"CO"_s, u"IA"_s, u"KS"_s, u"MN"_s, u"MO"_s, u"NE"_s, u"ND"_s,
                                      u"SD"_s, u"CT"_s, u"ME"_s, u"MA"_s, u"NH"_s, u"RI"_s, u"VT"_s,
                                      u"NJ"_s, u"NY"_s, u"DC"_s, u"DE"_s, u"MD"_s, u"PA"_s, u"AL"_s,
                                      u"FL"_s, u"GA"_s, u"KY"_s, u"NC"_s, u"SC"_s, u"TN"_s, u"VA"_s,
                                      u"AR"_s, u"LA"_s, u"MS"_s, u"NM"_s, u"OK"_s};
    return captions;
}

const QStringList& UsaSecondCaptions()
{
    static const QStringList captions{u"TX"_s, u"CA"_s, u"AZ"_s, u"ID"_s, u"MT"_s,  u"NV"_s, u"OR"_s,
                                      u"UT"_s, u"WA"_s, u"WY"_s, u"MI"_s, u"OH"_s,  u"WV"_s, u"IL"_s,
                                      u"IN"_s, u"WI"_s, u"AK"_s, u"HI"_s, QString(),   u"NB"_s, u"NS"_s,
                                      u"QC"_s, u"ON"_s, u"MB"_s, u"SK"_s, u"AB"_s,  u"BC"_s, u"NWT"_s,
                                      u"NF"_s, u"LB"_s, u"YT"_s, u"PEI"_s, u"NU"_s};
    return captions;
}

void SetupEaBoard(BoardModel& first, BoardModel& second)
{
    const QStringList& keys = EaKeys();
    first.SetBands(HfBoardBands());
    first.SetColumns(keys.mid(0, 31), keys.mid(0, 31));
    QStringList captions = keys.mid(31);
    QStringList secondKeys = captions;
    captions << QString();
    secondKeys << QString();
    for (int area = 1; area <= 9; ++area) {
        captions << QString::number(area);
        secondKeys << u"EA"_s + QString::number(area);
    }
    second.SetBands(HfBoardBands());
    second.SetColumns(captions, secondKeys);
}

void SetupUsaBoard(BoardModel& first, BoardModel& second)
{
    first.SetBands(HfBoardBands());
    first.SetColumns(UsaFirstCaptions(), UsaFirstCaptions());
    second.SetBands(HfBoardBands());
    second.SetColumns(UsaSecondCaptions(), UsaSecondCaptions());
}

void SetupCountryBoard(BoardModel& board, const QStringList& prefixes, bool usesLocator)
{
    board.SetBands(usesLocator ? VushfCountryBands() : HfCountryBands());
    QStringList keys;
    keys.reserve(prefixes.size());
    for (const QString& prefix : prefixes)
        keys << u'[' + prefix.toUpper() + u']';
    board.SetColumns(prefixes, keys);
}

} // namespace MultiplierBoards

namespace MapPicture {

bool SquareEdges(const QString& square, int& lonW, int& latS)
{
    if (square.size() < 4)
        return false;
    const QChar a = square.at(0).toUpper();
    const QChar b = square.at(1).toUpper();
    if (a < u'A' || a > u'R' || b < u'A' || b > u'R' || !square.at(2).isDigit() || !square.at(3).isDigit())
        return false;
    lonW = (a.unicode() - u'A') * 20 - 180 + square.at(2).digitValue() * 2;
    latS = (b.unicode() - u'A') * 10 - 90 + square.at(3).digitValue();
    return true;
}

QPoint StationPoint(const QString& locator)
{
    int lonW = 0;
    int latS = 0;
    if (locator.size() < 6 || !SquareEdges(locator, lonW, latS))
        return {-1, -1};
    // Halves go to the even neighbour (the default rounding mode).
    const double r1 = std::nearbyint((locator.at(4).toUpper().unicode() - u'A') + 0.5);
    const double r2 = std::nearbyint(((locator.at(5).toUpper().unicode() - u'A') + 0.5) / 2.0);
    return {12 * (lonW + 18) + static_cast<int>(r1), 768 - 12 * latS - static_cast<int>(r2)};
}

QImage Draw(const QStringList& squares, const QString& stationLocator, const QString& caption)
{
    const QImage map(u":/refdata/europa.jpg"_s);
    if (map.isNull())
        return {};
    QImage picture = map.convertToFormat(QImage::Format_RGB888);
    QPainter painter(&picture);
    QFont small(u"Sans Serif"_s);
    small.setPointSize(6);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    for (const QString& square : squares) {
        int lonW = 0;
        int latS = 0;
        if (!SquareEdges(square, lonW, latS))
            continue;
        const QRect rect(12 * (lonW + 18), 768 - 12 * (latS + 1), 24, 12);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        const QString text = square.left(4);
        const int left = (24 - metrics.horizontalAdvance(text)) / 2;
        const int top = (12 - metrics.height()) / 2;
        painter.drawText(rect.left() + left, rect.top() + top + metrics.ascent(), text);
    }
    const QPoint station = StationPoint(stationLocator);
    if (station.x() >= 0)
        painter.fillRect(QRect(station - QPoint(3, 3), station + QPoint(3, 3)), Qt::red);
    QFont big(u"Sans Serif"_s);
    big.setPointSize(14);
    painter.setFont(big);
    const QFontMetrics bigMetrics(big);
    const QSize size(bigMetrics.horizontalAdvance(caption), bigMetrics.height());
    const QRect box(picture.width() - size.width(), picture.height() - size.height(), size.width(), size.height());
    painter.fillRect(box, QColor(192, 192, 192));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, caption);
    return picture;
}

} // namespace MapPicture

VushfMap::VushfMap(QWidget* parent) : QWidget(parent), m_map(u":/refdata/europa_pantalla.jpg"_s)
{
    setFixedSize(324, 186);
}

QPoint VushfMap::ScreenCorner(const QString& square)
{
    int lonW = 0;
    int latS = 0;
    if (!MapPicture::SquareEdges(square, lonW, latS))
        return {-1, -1};
    return {6 * (lonW + 18), 342 - 6 * (latS + 1)};
}

void VushfMap::SetSquares(const QStringList& squares)
{
    m_squares = squares;
    update();
}

void VushfMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_map);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    for (const QString& square : m_squares) {
        const QPoint corner = ScreenCorner(square);
        if (corner.x() < 0 && corner.y() < 0)
            continue;
        painter.drawRect(QRect(corner, QSize(12, 6)).adjusted(0, 0, -1, -1));
    }
}
