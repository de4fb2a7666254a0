#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Sees every key of the main window before the control with the focus, and turns
// function keys and Alt/Ctrl combinations into commands. A handled key is consumed;
// off the QSO page only Alt-X is handled.
class KeyCommandMap : public QObject
{
    Q_OBJECT

public:
    // window: keys are taken only while they go to a widget of this window.
    // qsoPageShown: whether the QSO page is the one shown.
    KeyCommandMap(QWidget* window, std::function<bool()> qsoPageShown);

    // Esc goes first to the window's cancel button, when there is one: cancel answers
    // whether it took the key.
    void SetCancel(std::function<bool()> cancel) { m_cancel = std::move(cancel); }
    // Whether the keys that transmit may act now (StationControlAllowed).
    void SetStationControlAllowed(std::function<bool()> allowed) { m_allowed = std::move(allowed); }
    // "Cualquier tecla detiene": every key on the QSO page first stops auto-call.
    void SetAnyKeyStopsAutoCall(std::function<bool()> anyKeyStops) { m_anyKeyStops = std::move(anyKeyStops); }

signals:
    void CloseRequested();
    void SwapEntryMode();   // Alt-D
    void ClearEntry();      // F11
    void SpeedDown();       // F9
    void SpeedUp();         // F10
    void NextMode();        // Ctrl-F1
    void BandDown();        // Alt-F1
    void BandUp();          // Alt-F2
    void SendMessage(int index);  // F1..F8 (index 0..7), station control allowed
    void StopSending();     // Esc, station control allowed
    void SendExchange();    // Insert
    void CwKeyboard();      // Alt-K, station control allowed
    void ToggleAutoCall();  // Alt-R, station control allowed
    void StopAutoCall();    // any key, with "Cualquier tecla detiene"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handle(const QKeyEvent& key);

    QWidget* m_window;
    std::function<bool()> m_qsoPageShown;
    std::function<bool()> m_cancel;
    std::function<bool()> m_allowed;
    std::function<bool()> m_anyKeyStops;
};
