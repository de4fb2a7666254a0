#include "refdata/CallCheckDisplays.h"

#include "log/MarkLists.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

PartialCallModel::PartialCallModel(const MarkLists& marks, std::function<int()> selectedBand, QObject* parent)
    : QAbstractListModel(parent), m_marks(marks), m_selectedBand(std::move(selectedBand))
{
}

int PartialCallModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant PartialCallModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const QString& entry = m_entries.at(index.row());
    if (role == Qt::DisplayRole)
        return entry;
    if (role == Qt::ForegroundRole) {
        if (m_marks.IsWorked(entry, m_selectedBand()))
            return QColor(Qt::red);
        return CallCheck::IsInLog(entry, m_marks) ? QColor(Qt::blue) : QColor(Qt::black);
    }
    return {};
}

void PartialCallModel::SetEntries(QStringList& entries)
{
    if (entries == m_entries)
        return;
    beginResetModel();
    m_entries.swap(entries);
    endResetModel();
}

PartialCallList::PartialCallList(const MarkLists& marks, std::function<int()> selectedBand, QWidget* parent)
    : QListView(parent), m_model(new PartialCallModel(marks, std::move(selectedBand), this))
{
    setObjectName(QStringLiteral("partialCallList"));
    setModel(m_model);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Three columns of six whatever the width the page gives it (the designed 265 px
    // or less): the grid follows the width.
    setGridSize(QSize(86, 16));
    setMinimumWidth(180);
    setFixedHeight(100);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    setFont(bold);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        emit EntryClicked(m_model->Entries().value(index.row()));
    });
}

void PartialCallList::resizeEvent(QResizeEvent* event)
{
    setGridSize(QSize((viewport()->width() - 1) / 3, 16));
    QListView::resizeEvent(event);
}

QRect PartialCallList::EntryRect(const QString& entry) const
{
    const int row = static_cast<int>(m_model->Entries().indexOf(entry));
    return row < 0 ? QRect() : visualRect(m_model->index(row));
}

CallCheckModel::CallCheckModel(QObject* parent) : QAbstractTableModel(parent)
{
}

int CallCheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows;
}

int CallCheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QString CallCheckModel::Cell(int column, int row) const
{
    static const std::array<QString, Columns> titles{
        QString(),           QStringLiteral("QSO"),     QStringLiteral("Hora"),    QStringLiteral("Modo"),
        QStringLiteral("Indicativo"), QStringLiteral("Enviado"), QStringLiteral("Recibido")};
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return {};
    if (row == 0)
        return titles[static_cast<size_t>(column)];
    if (column == 0)
        return m_bands.value(row - 1);
    return m_cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

QVariant CallCheckModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(index.column(), index.row());
    if (role == Qt::BackgroundRole && (index.row() == 0 || index.column() == 0))
        return QPalette().brush(QPalette::Button);
    return {};
}

Qt::ItemFlags CallCheckModel::flags(const QModelIndex& index) const
{
    if (index.row() == 0 || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CallCheckModel::SetBands(const QStringList& bands)
{
    m_bands = bands.mid(0, CallCheck::CheckBands);
    emit dataChanged(index(1, 0), index(Rows - 1, 0));
}

void CallCheckModel::SetCells(CallCheck::CheckCells& cells)
{
    if (cells == m_cells)
        return;
    m_cells.swap(cells);
    emit dataChanged(index(1, 1), index(Rows - 1, Columns - 1));
}

namespace {

// Data cells: the grid's own background and text colour (a selected cell shows no
// highlight); every cell's text 2 px in from the left and top edges and never shortened
// to "…": "0600" and "Modo" must read whole in their 29 and 28 px columns.
class CallCheckDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool fixed = index.row() == 0 || index.column() == 0;
        painter->fillRect(option.rect, fixed ? option.palette.button() : option.palette.base());
        painter->setPen(option.palette.color(fixed ? QPalette::ButtonText : QPalette::Text));
        const QString text = index.data().toString();
        painter->setFont(CallCheckGrid::FittingFont(option.font, text, option.rect.width() - 2));
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
};

} // namespace

QFont CallCheckGrid::FittingFont(const QFont& font, const QString& text, int room)
{
    // The columns keep their widths on every machine; a font wider than the one they were
    // measured for is narrowed instead, so the text still reads whole.
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed <= room || needed <= 0)
        return font;
    QFont narrow = font;
    narrow.setStretch(std::max(50, 100 * room / needed));
    return narrow;
}

CallCheckGrid::CallCheckGrid(QWidget* parent)
    : QGroupBox(QStringLiteral("Chequeo de indicativo:"), parent), m_model(new CallCheckModel(this)),
      m_view(new QTableView(this))
{
    m_view->setObjectName(QStringLiteral("callCheckGrid"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new CallCheckDelegate(m_view));
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->verticalHeader()->setMinimumSectionSize(16);
    m_view->verticalHeader()->setDefaultSectionSize(16);
    int width = 0;
    int column = 0;
    for (const int w : {44, 28, 29, 28, 60, 73, 72}) {
        m_view->setColumnWidth(column++, w);
        width += w;
    }
    // A selected data cell shows no highlight: the grid's own colours.
    QPalette palette = m_view->palette();
    palette.setBrush(QPalette::Highlight, palette.brush(QPalette::Base));
    palette.setBrush(QPalette::HighlightedText, palette.brush(QPalette::Text));
    m_view->setPalette(palette);
    QFont small = m_view->font();
    small.setPixelSize(10); // "0600" and "Modo" fit their 29 and 28 px columns
    m_view->setFont(small);
    const int frame = 2 * m_view->frameWidth();
    m_view->setFixedSize(width + frame, CallCheckModel::Rows * 16 + frame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(m_view);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        const QString qso = m_model->Cell(1, current.row());
        if (current.row() > 0 && !qso.isEmpty())
            emit QsoSelected(qso.toInt());
    });
    connect(m_view, &QTableView::doubleClicked, this, &CallCheckGrid::DoubleClicked);
}

void CallCheckGrid::SetBands(const QStringList& bands)
{
    m_model->SetBands(bands);
    int shown = 1;
    for (int r = 1; r < CallCheckModel::Rows; ++r) {
        const bool empty = m_model->Cell(0, r).isEmpty();
        m_view->setRowHidden(r, empty);
        shown += empty ? 0 : 1;
    }
    m_view->setFixedHeight(shown * 16 + 2 * m_view->frameWidth());
}

QRect CallCheckGrid::CellRect(int column, int row) const
{
    return m_view->visualRect(m_model->index(row, column));
}

StationInfoBox::StationInfoBox(QWidget* parent) : QGroupBox(QStringLiteral("Información de indicativo:"), parent)
{
    setObjectName(QStringLiteral("stationInfoBox"));
    struct Place
    {
        int x, y, width, pixels;
        Qt::Alignment align;
        QColor colour;
    };
    const std::array<Place, CallCheck::StationLineCount> places{{
        // The designed lines at 32, 64, 104 and 152 px leave the statistics beside the
        // log too little room in this window; the same lines closer together.
        {8, 22, 169, 19, Qt::AlignLeft, Qt::blue},
        {8, 48, 169, 13, Qt::AlignLeft, QColor(0, 128, 0)},
        {8, 72, 41, 15, Qt::AlignLeft, Qt::black},
        {56, 72, 49, 15, Qt::AlignHCenter, Qt::black},
        {112, 72, 65, 15, Qt::AlignRight, Qt::black},
        {8, 98, 169, 13, Qt::AlignLeft, Qt::black},
    }};
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& place = places[i];
        auto* label = new QLabel(this);
        QFont font = label->font();
        font.setPixelSize(place.pixels);
        font.setBold(true);
        label->setFont(font);
        label->setAlignment(place.align | Qt::AlignVCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, place.colour);
        label->setPalette(palette);
        label->setGeometry(place.x, place.y, place.width, place.pixels + 6);
        m_lines[i] = label;
    }
    setFixedSize(185, 124);
}

void StationInfoBox::Show(const CallCheck::StationLines& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (m_lines[i]->text() != lines[i])
            m_lines[i]->setText(lines[i]);
    }
}

QString StationInfoBox::Line(CallCheck::StationLine line) const
{
    return m_lines[static_cast<size_t>(line)]->text();
}
