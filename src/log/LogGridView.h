#pragma once

#include <QAbstractTableModel>
#include <QTableView>

class LogGrid;

// The log grid as the QSO page shows it: every row including the titles (drawn as the
// header) and the entry row; the selected QSO is drawn white on blue.
class LogGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit LogGridModel(const LogGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid changed (rows added, removed or rewritten).
    void Refresh();
    void SetSelectedQso(int row);
    int SelectedQso() const { return m_selected; }

private:
    const LogGrid& m_grid;
    int m_selected = 0;
};

class LogGridView : public QTableView
{
    Q_OBJECT

public:
    explicit LogGridView(const LogGrid& grid, QWidget* parent = nullptr);

    LogGridModel* Model() const { return m_model; }
    // After a change: shows the grid's rows anew, scrolled to the end (the entry row in
    // view at the bottom), or keeping a QSO row (1..n; a deleted last row shows the new
    // last one) in view.
    void Refresh(int keepRow = 0);

protected:
    // Rows are scrolled whole: the view shows a whole number of them, so the top row
    // is never cut in half when the last one is shown at the bottom.
    void updateGeometries() override;

signals:
    // A click on a QSO row (0 for the title or entry row) and a double-click.
    void QsoClicked(int row);
    void QsoDoubleClicked();

private:
    LogGridModel* m_model;
};
