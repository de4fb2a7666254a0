#pragma once

#include "station/DigitalTextWindow.h"

#include <QObject>
#include <QString>

class SoundCardModem;
class TStationControl;

// What the digital console decides without a window: the digital send buffer handed
// to the modem character by character, the end of a transmission, and which text
// window each received or echoed character goes to. Everything runs on the main
// thread, where the modem raises its signals.
//
// Transmission: QueueDigitalText (or SendMacro) fills the buffer and switches the modem
// to transmit; the modem pulls one character at a time through FeedModemChar; when
// the buffer is empty the modem is asked to return to receive, the immediate-send
// field is cleared and auto-call hears that an RTTY or PSK transmission ended.
class DigitalConsoleCore : public QObject
{
    Q_OBJECT

public:
    static constexpr int RxLines = 6;
    static constexpr int TxLines = 2;
    // Double-click on the caption of the immediate-send field.
    static QString TestText() { return QStringLiteral("   The quick brown fox jumps over the lazy dog..."); }

    DigitalConsoleCore(SoundCardModem& modem, TStationControl& station, QObject* parent = nullptr);

    // Appends text to the digital send buffer and switches the modem to transmit.
    void QueueDigitalText(const QString& text);
    // The buffer has grown (SendMacro appended to it): shows it and transmits.
    void TransmitQueued();
    // The modem can take one character: the first of the buffer as its Windows-1252
    // byte (a character that code page lacks goes as '?'), or, with the buffer empty,
    // nothing and the request to return to receive.
    void FeedModemChar(int* character);
    // A character received, or echoed while the modem transmits.
    void OnCharReceived(int channel, const QString& text, int code);
    // "Detener transmisión (Esc)": the modem out of transmit, the buffer emptied.
    // Auto-call is left alone.
    void StopTransmission();
    // "Borrar ventanas".
    void ClearWindows();
    void ClearRx();

    const TDigitalTextWindow& Rx() const { return m_rx; }
    const TDigitalTextWindow& Tx() const { return m_tx; }
    void SetColumns(int rxColumns, int txColumns);
    const QString& Pending() const;

    // The text a double-click in the receive window offers to the entry fields: the
    // word trimmed, with only what the callsign field accepts (letters, digits, '/',
    // '?', '.').
    static QString CallFromSelection(const QString& selection);

signals:
    void RxChanged(const QString& text);
    void TxChanged(const QString& text);
    void PendingTextChanged(const QString& text);   // status panel 7
    void SendBufferEmptied();                       // the immediate-send field is cleared

private:
    void OnTransmitChanged(bool transmitting);

    SoundCardModem& m_modem;
    TStationControl& m_station;
    TDigitalTextWindow m_rx{RxLines, TDigitalTextWindow::CrRule::NewLine};
    TDigitalTextWindow m_tx{TxLines, TDigitalTextWindow::CrRule::Blank};
};
