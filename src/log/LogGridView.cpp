#include "log/LogGridView.h"

#include "log/LogGrid.h"

#include <QHeaderView>

namespace {
constexpr int Widths[LogGrid::ColumnCount] = {30, 36, 31, 60, 34, 81, 35, 50, 33, 48, 41, 34, 31, 30, 30, 30, 30, 30};
}

LogGridModel::LogGridModel(const LogGrid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}

int LogGridModel::rowCount(const QModelIndex& parent) const
{
    // Row 0 of the grid is the header.
    return parent.isValid() ? 0 : m_grid.RowCount() - 1;
}

int LogGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LogGrid::ColumnCount;
}

QVariant LogGridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.At(index.column(), row);
    case Qt::BackgroundRole:
        if (row == m_selected && m_selected > 0)
            return QColor(Qt::blue);
        break;
    case Qt::ForegroundRole:
        if (row == m_selected && m_selected > 0)
            return QColor(Qt::white);
        break;
    default:
        break;
    }
    return {};
}

QVariant LogGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_grid.At(section, 0);
    return {};
}

void LogGridModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

void LogGridModel::SetSelectedQso(int row)
{
    m_selected = m_grid.IsQsoRow(row) ? row : 0;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, LogGrid::ColumnCount - 1));
}

LogGridView::LogGridView(const LogGrid& grid, QWidget* parent) : QTableView(parent), m_model(new LogGridModel(grid, this))
{
    setModel(m_model);
    setObjectName(QStringLiteral("logGrid"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(17);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(17);
    for (int c = 0; c < LogGrid::ColumnCount; ++c)
        setColumnWidth(c, Widths[c]);
    setShowGrid(true);
    // The column widths were drawn for a narrow 8-point face: a slightly smaller one
    // keeps dates and calls whole in them, and nothing is ever elided.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    horizontalHeader()->setFont(small);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) { emit QsoClicked(index.row() + 1); });
    connect(this, &QTableView::doubleClicked, this, [this] { emit QsoDoubleClicked(); });
}

void LogGridView::updateGeometries()
{
    QTableView::updateGeometries();
    const QMargins margins = viewportMargins();
    const int rowHeight = verticalHeader()->defaultSectionSize();
    const int available = height() - 2 * frameWidth() - margins.top();
    const int spare = rowHeight > 0 && available > 0 ? available % rowHeight : 0;
    if (margins.bottom() != spare)
        setViewportMargins(margins.left(), margins.top(), margins.right(), spare);
}

void LogGridView::Refresh(int keepRow)
{
    m_model->Refresh();
    const int rows = m_model->rowCount();
    if (keepRow <= 0 || rows == 0)
        scrollToBottom();
    else
        scrollTo(m_model->index(std::min(keepRow, rows) - 1, 0), QAbstractItemView::EnsureVisible);
}
