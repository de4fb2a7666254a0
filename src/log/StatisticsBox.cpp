#include "log/StatisticsBox.h"

#include "rules/StatsGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

StatisticsBox::StatisticsBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Estadísticas:"), parent), m_table(new QTableWidget(TStatsGrid::RowCount, TStatsGrid::ColumnCount, this))
{
    m_table->setObjectName(QStringLiteral("statisticsGrid"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(15);
    m_table->verticalHeader()->setDefaultSectionSize(15);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    QFont small = m_table->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_table->setFont(small);
    m_table->setTextElideMode(Qt::ElideNone);
    const int widths[TStatsGrid::ColumnCount] = {32, 32, 45, 35, 32};
    int total = 2;
    for (int c = 0; c < TStatsGrid::ColumnCount; ++c) {
        m_table->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    m_table->setFixedSize(total, 15 * TStatsGrid::RowCount + 2);
    for (int r = 0; r < TStatsGrid::RowCount; ++r)
        for (int c = 0; c < TStatsGrid::ColumnCount; ++c)
            m_table->setItem(r, c, new QTableWidgetItem);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(m_table);
}

void StatisticsBox::Show(const TStatsGrid& stats)
{
    for (int r = 0; r < TStatsGrid::RowCount; ++r)
        for (int c = 0; c < TStatsGrid::ColumnCount; ++c)
            m_table->item(r, c)->setText(stats.cells[static_cast<size_t>(c)][static_cast<size_t>(r)]);
    // Rows without a band are left out, so that the total stays in sight beside the log.
    int shown = 0;
    for (int r = 0; r < TStatsGrid::RowCount; ++r) {
        const bool unused = r != 0 && r != TStatsGrid::TotalRow && m_table->item(r, 0)->text().isEmpty();
        m_table->setRowHidden(r, unused);
        shown += unused ? 0 : 1;
    }
    m_table->setFixedHeight(15 * shown + 2);
}

QString StatisticsBox::CellText(int column, int row) const
{
    return m_table->item(row, column)->text();
}
