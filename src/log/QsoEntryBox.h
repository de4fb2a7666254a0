#pragma once

#include <QGroupBox>

#include <functional>

namespace CallCheck {
struct CarriedValues;
}

class ContestSession;
class IClock;
class IDialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Datos de QSO:": the entry fields in their three layouts (real-time entry, deferred
// entry, modification of a logged QSO), the key rules of the fields and the add,
// modify and delete flows over the open contest's log.
class QsoEntryBox : public QGroupBox
{
    Q_OBJECT

public:
    enum class Layout { RealTime, Deferred, Modification };

    QsoEntryBox(ContestSession& session, IDialogs& dialogs, IClock& clock, QWidget* parent = nullptr);

    // A contest was opened or closed: selectors, locator field, width.
    void ContestChanged();

    QComboBox* BandSelector() const { return m_bandSelector; }
    QComboBox* ModeSelector() const { return m_modeSelector; }
    QLineEdit* DateField() const { return m_date; }
    QLineEdit* TimeField() const { return m_time; }
    QLineEdit* CallField() const { return m_call; }
    QLineEdit* SentField() const { return m_sent; }
    QLineEdit* ReceivedField() const { return m_received; }
    QLineEdit* LocatorField() const { return m_locator; }
    QLabel* LocatorHint() const { return m_locatorHint; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* ModifyButton() const { return m_modify; }

    // Manual-entry flags: the operator put text into the field (typing, deleting,
    // pasting, dropping) since the last QSO; while set, the program never fills it.
    bool ReceivedTyped() const { return m_receivedTyped; }
    bool LocatorTyped() const { return m_locatorTyped; }
    // The call check's values: empties the received and locator fields and puts the
    // carried values in, each only while its manual-entry flag is clear.
    void ApplyCallCheck(const CallCheck::CarriedValues& carried);

    bool IsRealTime() const { return m_realTime; }
    bool IsModifying() const { return m_modifying; }
    int SelectedQso() const { return m_selected; }
    Layout CurrentLayout() const { return m_layout; }

    // An opened contest starts in real-time entry, whatever the mode was before.
    void StartRealTimeEntry();
    // Alt-D: swaps real-time and deferred entry, except during a modification.
    void SwapEntryMode();
    // F11: empties call, received and locator, clears their manual-entry flags.
    void ClearEntry();
    // Shows the layout of the current mode (real-time or deferred).
    void ShowEntryLayout();
    // Selects a QSO (no effect during a modification); 0 selects none.
    void SelectQso(int row);
    // Starts modifying the selected QSO; false when none is selected.
    bool StartModification();
    // Ends any modification without changes (closing a contest).
    void EndModification();

    void SetSent(const QString& text);
    // Where a new QSO's frequency comes from: kHz text for the band it is logged on, or
    // "" (no rig, or the rig is on another band). Without a source, and for QSOs typed in
    // afterwards (deferred entry), QSOs have none.
    void SetFrequencySource(std::function<QString(const QString& band)> source) { m_frequency = std::move(source); }
    // The operating band and mode shown on the page's buttons.
    void SetOperatingBandMode(const QString& band, const QString& mode);

    void Add();
    void Modify();
    void Delete();

signals:
    // The log changed; appended is true for a new QSO.
    // appended: a new QSO at the end; otherwise row is the QSO changed or deleted.
    void LogChanged(bool appended, int row = 0);
    void SelectionChanged(int row);
    void BandTyped(const QString& band);
    void ModeTyped(const QString& mode);
    void CallChanged(const QString& call);
    // The sent field must be filled again from the rules module.
    void SentFillNeeded();
    // '+' in the callsign, received or locator field: the window sends the closing
    // message and logs, when station control allows.
    void PlusPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLayout(Layout layout);
    void FillDateTimeFromClock(bool onlyWhenIncomplete);
    bool HandleKey(QLineEdit* field, class QKeyEvent* key);
    void EnterPressed(QLineEdit* field);
    void OnFocusIn(QLineEdit* field);
    void OnLocatorEdited(const QString& text);
    // Space, Tab and Shift-Tab walk the entry fields in a ring (step +1 or -1).
    void FocusNextField(QLineEdit* field, int step = 1);
    void CommonEndOfModification();
    bool WriteFailed(bool written, const QString& error);
    QString OwnLocator() const;

    ContestSession& m_session;
    IDialogs& m_dialogs;
    IClock& m_clock;
    QComboBox* m_bandSelector;
    QComboBox* m_modeSelector;
    QLineEdit* m_date;
    QLabel* m_dateHint;
    QLineEdit* m_time;
    QLineEdit* m_call;
    QLineEdit* m_sent;
    QLineEdit* m_received;
    QLabel* m_locatorCaption;
    QLineEdit* m_locator;
    QLabel* m_locatorHint;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_modify;
    QWidget* m_deferredOnly;
    QString m_operatingBand;
    QString m_operatingMode;
    Layout m_layout = Layout::RealTime;
    bool m_realTime = true;
    bool m_modifying = false;
    int m_selected = 0;
    std::function<QString(const QString&)> m_frequency;
    bool m_receivedTyped = false;
    bool m_locatorTyped = false;
};
