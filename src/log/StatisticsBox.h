#pragma once

#include <QGroupBox>

struct TStatsGrid;
class QTableWidget;

// "Estadísticas:": the per-band table of QSOs, points and multipliers; its caption is
// the claimed score.
class StatisticsBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit StatisticsBox(QWidget* parent = nullptr);

    void Show(const TStatsGrid& stats);
    QString CellText(int column, int row) const;

private:
    QTableWidget* m_table;
};
