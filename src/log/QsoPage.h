#pragma once

#include "refdata/CallCheck.h"

#include <QWidget>

class BoardGrid;
class CallCheckGrid;
class QToolButton;
class VushfMap;
class ContestSession;
class PartialCallList;
class StationInfoBox;
class TDXCC;
class TMasterCallDB;
class CurrentStateBox;
class IClock;
class IDialogs;
class LogGridView;
class ParticipantBox;
class QGroupBox;
class QTabWidget;
class QsoEntryBox;
class RateHistory;
class StatisticsBox;

// The "&QSO" page: QSO entry, the participant box, the current band, mode and rate,
// the log with its statistics, and the tabs of the boards. It follows the open
// contest's session; band and mode changes start here.
class QsoPage : public QWidget
{
    Q_OBJECT

public:
    QsoPage(ContestSession& session, RateHistory& rate, IDialogs& dialogs, IClock& clock, QWidget* parent = nullptr);

    ParticipantBox* Participant() const { return m_participant; }
    QsoEntryBox* Entry() const { return m_entry; }
    CurrentStateBox* State() const { return m_state; }
    LogGridView* LogView() const { return m_logView; }
    StatisticsBox* Statistics() const { return m_statistics; }
    QTabWidget* Tabs() const { return m_tabs; }
    PartialCallList* PartialCalls() const { return m_partial; }
    CallCheckGrid* CallCheck() const { return m_callCheck; }
    StationInfoBox* StationInfo() const { return m_stationInfo; }

    // What the call check reads besides the log: the country file, the master list
    // (searching keeps its matches) and the own call's country information list. All
    // three outlive the page.
    void SetReferenceData(const TDXCC& countries, TMasterCallDB& master, const QStringList& ownStation);
    QString LogCaption() const;
    QString ScoreCaption() const;

    // A contest was opened (band is the one to start on) or closed.
    void ContestOpened(const QString& band);
    void ContestClosed();

    // A contest was chosen in the selector: the band and mode to show.
    void ShowChoice(const QString& band, const QString& mode);

    void BandUp();
    void BandDown();
    // Goes to a band as the band keys do (the rig's dial, when it moves the band).
    void FollowBand(const QString& band);
    void NextMode();
    // Selects a band or mode and runs its change.
    void SelectBand(const QString& band);
    void SelectMode(const QString& mode);
    void FillSent();
    // Once a second: the rate figure.
    void Tick();

    // Indexes of the lower tabs, and their two widths: narrow with the station
    // information and statistics beside them, wide over them.
    enum LowerTab { LogTab = 0, EaBoardTab, CountryBoardTab, UsaBoardTab, MapTab };
    static constexpr int NarrowTabsWidth = 573;
    static constexpr int WideTabsWidth = 777;
    // Widths and the boxes beside the tabs for the tab shown; the map is redrawn.
    void OnLowerTabChange();

    // The boards: the two EA grids, the country board, the two USA/Canada grids, the map.
    BoardGrid* EaBoard(int grid) const { return grid == 0 ? m_eaFirst : m_eaSecond; }
    BoardGrid* CountryBoard() const { return m_country; }
    BoardGrid* UsaBoard(int grid) const { return grid == 0 ? m_usaFirst : m_usaSecond; }
    VushfMap* Map() const { return m_map; }
    QToolButton* MapPictureButton() const { return m_mapButton; }

    // The digital console's tab, "Consola digi&tal": added once, hidden until shown.
    // Hiding it while it is the current tab brings the "&Log" tab back first.
    void AddConsoleTab(QWidget* console);
    void ShowConsoleTab(bool show);

    // A contest was opened: the country board's bands and prefixes, its caption.
    void SetupCountryBoard();
    // After a QSO was added, changed or deleted: the board shown follows the lists.
    void RefreshActiveBoard();
    // The selected band's worked squares on the map, when it is shown in a locator contest.
    void DrawWorkedSquares();
    // The picture button: saves the map with the worked squares as a JPEG file.
    void SaveMapPicture();

signals:
    void BandShown(const QString& band);
    void ModeShown(const QString& mode);
    // A contest was opened or closed and is shown.
    void ContestShown();
    void SpeedUpRequested();
    void SpeedDownRequested();

private:
    void BuildBoards();
    void OnBandChanged();
    void OnModeChanged();
    void OnLogChanged(bool appended, int row);
    void OnCallChanged(const QString& call);
    void RefreshStatistics();
    void RefreshLogCaption();

    ContestSession& m_session;
    RateHistory& m_rate;
    IClock& m_clock;
    ParticipantBox* m_participant;
    QsoEntryBox* m_entry;
    CurrentStateBox* m_state;
    QTabWidget* m_tabs;
    QGroupBox* m_logBox;
    LogGridView* m_logView;
    StatisticsBox* m_statistics;
    QWidget* m_besideTabs = nullptr;
    BoardGrid* m_eaFirst = nullptr;
    BoardGrid* m_eaSecond = nullptr;
    BoardGrid* m_country = nullptr;
    BoardGrid* m_usaFirst = nullptr;
    BoardGrid* m_usaSecond = nullptr;
    VushfMap* m_map = nullptr;
    QToolButton* m_mapButton = nullptr;
    QWidget* m_console = nullptr;
    PartialCallList* m_partial;
    CallCheckGrid* m_callCheck;
    StationInfoBox* m_stationInfo;
    IDialogs& m_dialogs;
    const TDXCC* m_countries = nullptr;
    TMasterCallDB* m_master = nullptr;
    const QStringList* m_ownStation = nullptr;
    bool m_duplicateShown = false;
    // Reused on every keystroke: the call check allocates nothing per log row.
    QStringList m_partialBuffer;
    CallCheck::CheckCells m_cellBuffer;
    CallCheck::CarriedValues m_carried;
    CallCheck::StationLines m_stationLines;
};
