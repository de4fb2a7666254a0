#pragma once

#include "refdata/CallCheck.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QGroupBox>
#include <QListView>
#include <QTableView>

#include <functional>

class MarkLists;
class QLabel;

// The partial-call list's entries. Colours are decided when an entry is drawn, from the
// worked lists as they are then: red worked on the selected band, blue worked on
// another band, black never logged.
class PartialCallModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // marks and the selected band index are read at each paint.
    PartialCallModel(const MarkLists& marks, std::function<int()> selectedBand, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Swaps in new entries (already sorted); the old ones stay in entries for reuse.
    void SetEntries(QStringList& entries);
    const QStringList& Entries() const { return m_entries; }

private:
    const MarkLists& m_marks;
    std::function<int()> m_selectedBand;
    QStringList m_entries;
};

// The list box in three columns of six rows; a click puts the entry into the callsign field.
class PartialCallList : public QListView
{
    Q_OBJECT

public:
    PartialCallList(const MarkLists& marks, std::function<int()> selectedBand, QWidget* parent = nullptr);

    PartialCallModel* Model() const { return m_model; }
    // The rectangle of an entry, for tests that click it.
    QRect EntryRect(const QString& entry) const;

signals:
    void EntryClicked(const QString& entry);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PartialCallModel* m_model;
};

// "Chequeo de indicativo:": row 0 titles, column 0 the contest's first nine bands, the
// data cells the last QSO per band.
class CallCheckModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int Rows = CallCheck::CheckBands + 1;
    static constexpr int Columns = CallCheck::CheckColumns + 1;

    explicit CallCheckModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Band labels of rows 1 to 9 (a contest was prepared); fewer leave empty rows.
    void SetBands(const QStringList& bands);
    const QStringList& Bands() const { return m_bands; }
    // Swaps in new data cells (one change notice for the whole grid).
    void SetCells(CallCheck::CheckCells& cells);
    // Column 0 to 6, row 0 to 9 as the grid shows them.
    QString Cell(int column, int row) const;

private:
    QStringList m_bands;
    CallCheck::CheckCells m_cells;
};

class CallCheckGrid : public QGroupBox
{
    Q_OBJECT

public:
    explicit CallCheckGrid(QWidget* parent = nullptr);

    // font, or font narrowed so that text takes no more than room pixels.
    static QFont FittingFont(const QFont& font, const QString& text, int room);

    CallCheckModel* Model() const { return m_model; }
    QTableView* View() const { return m_view; }
    // Band labels of the open contest; rows without a band are not shown, so a contest
    // of five bands leaves the room of four empty rows to the log above.
    void SetBands(const QStringList& bands);
    // The rectangle of a cell in the view's viewport.
    QRect CellRect(int column, int row) const;

signals:
    // The QSO of a selected row with a "QSO" cell.
    void QsoSelected(int qso);
    void DoubleClicked();

private:
    CallCheckModel* m_model;
    QTableView* m_view;
};

// "Información de indicativo:": call, country, prefix, zones, bearing and distance.
class StationInfoBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit StationInfoBox(QWidget* parent = nullptr);

    void Show(const CallCheck::StationLines& lines);
    QString Line(CallCheck::StationLine line) const;

private:
    std::array<QLabel*, CallCheck::StationLineCount> m_lines{};
};
