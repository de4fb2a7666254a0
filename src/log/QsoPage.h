#pragma once

#include <QWidget>

class ContestSession;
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
    QString LogCaption() const;
    QString ScoreCaption() const;

    // A contest was opened (band is the one to start on) or closed.
    void ContestOpened(const QString& band);
    void ContestClosed();

    // A contest was chosen in the selector: the band and mode to show.
    void ShowChoice(const QString& band, const QString& mode);

    void BandUp();
    void BandDown();
    void NextMode();
    // Selects a band or mode and runs its change.
    void SelectBand(const QString& band);
    void SelectMode(const QString& mode);
    void FillSent();
    // Once a second: the rate figure.
    void Tick();

signals:
    void BandShown(const QString& band);
    void ModeShown(const QString& mode);
    void SpeedUpRequested();
    void SpeedDownRequested();

private:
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
};
