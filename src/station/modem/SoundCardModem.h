#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class ModemReceiver;
class ModemTransmitter;
class FftAnalyzer;

// Tarvox's own sound-card modem for PSK31 and RTTY: the object the digital console
// drives. It owns the receiver and transmitter of the current mode, the spectrum and
// the flags of a transmission; it knows nothing of sound cards or serial ports. An
// audio backend feeds it received samples (ProcessInput) and pulls transmitted ones
// (GenerateOutput): the sound-card backend of tarvox_modem_io in the program, a file
// or memory in tarvox-cli and the tests. Everything, signals included, happens on the
// thread that calls it, the main thread in the program.
//
// The modem control the console was designed around, and its equivalent here (one
// channel only, index 0):
//
//   property, method or event        | SoundCardModem
//   ---------------------------------+-----------------------------------------------
//   dwHandle (drawing handle)        | none: SpectrumReady carries the drawing data
//   bNET                             | SetNet(), Net()
//   bAFC[0]                          | SetAfc(), Afc()
//   wAFCLevel                        | SetAfcLevel(), AfcLevel()
//   wAFCWidth                        | SetAfcWidth(), AfcWidth()
//   bATC                             | SetAtc(), Atc()
//   bReqRX                           | SetRequestReceive(), RequestReceive()
//   bAddStartCR, bAddStopCR          | SetAddStartCr(), SetAddStopCr()
//   wSoundRxFIFO, wSoundTxFIFO       | SetSoundRxFifo(), SetSoundTxFifo()
//   bActive                          | SetActive(), Active(), ActiveChanged
//   strSoundID                       | SetSoundId(), SoundId(), SoundSettingsChanged
//   strPTTPort                       | SetPttPort(), PttPort(), PttSettingsChanged
//   bPTTLines[0..2] (RTS, DTR, TXD)  | SetPttLine(), PttLine()
//   wMode[0]                         | SetMode(), Mode()
//   dblSpeed[0]                      | Speed()
//   strMode[0]                       | ModeName()
//   strVersion                       | Version()
//   bTX                              | SetTransmit(), Transmitting(), TransmitChanged
//   wRxCarrier[0]                    | SetRxCarrier(), RxCarrier()
//   wTxCarrier                       | SetTxCarrier(), TxCarrier()
//   wSN[0]                           | SignalToNoise()
//   OnGetTxChar                      | TxCharRequested(int* character)
//   OnRxChar(nIndex, strChar, wChar) | CharReceived(channel, text, code)
//   OnDrawFFT(wCount, pArray)        | SpectrumReady(spectrum, binWidth, level)
//   OnMode                           | ModeChanged
//   XMMVView.wType, Draw,            | the console's spectrum and waterfall view and
//   DrawFreqErr, XMMVLvl.Draw        | level meter, drawn from SpectrumReady, RxCarrier()
//                                    | and SignalDetected()
//   XMMVView.OnLMouseDown/OnRMouseDown | the view's clicks: SetRxCarrier() (and
//                                    | SetTxCarrier() for the left button)
class SoundCardModem : public QObject
{
    Q_OBJECT

public:
    enum ModeNumber : int { ModePsk = 4, ModeRttyLsb = 5, ModeRttyUsb = 6 };
    enum PttLineIndex : int { PttRts = 0, PttDtr = 1, PttTxd = 2 };

    static constexpr double MinimumCarrier = 100.0;    // Hz
    static constexpr double MaximumCarrier = 3500.0;   // Hz

    explicit SoundCardModem(QObject* parent = nullptr);
    ~SoundCardModem() override;

    QString Version() const;

    // Mode 4 (BPSK31), 5 (RTTY, rig on LSB) or 6 (RTTY, rig on USB). Another number is
    // refused (false) and changes nothing. Stops a transmission; emits ModeChanged.
    bool SetMode(int mode);
    int Mode() const { return m_mode; }
    double Speed() const;        // baud: 31.25 or 45.45
    QString ModeName() const;    // "BPSK", "RTTY-LSB", "RTTY-USB"

    // Carriers in Hz, MinimumCarrier..MaximumCarrier (clamped). For RTTY the carrier
    // is the centre between mark and space. With NET on, the transmit carrier follows
    // the receive carrier, AFC included.
    void SetRxCarrier(double hertz);
    double RxCarrier() const;
    void SetTxCarrier(double hertz);
    double TxCarrier() const;
    void SetNet(bool on);
    bool Net() const { return m_net; }

    // AFC: pulls a signal near the receive carrier onto it, only while a signal is
    // detected, and keeps the carrier within AfcWidth / 2 Hz (default 100) of where
    // it was last set.
    void SetAfc(bool on);
    bool Afc() const { return m_afc; }
    void SetAfcWidth(int hertz);
    int AfcWidth() const { return m_afcWidth; }
    // Kept for the console (default 12); detection thresholds are the receivers' own.
    void SetAfcLevel(int level) { m_afcLevel = level; }
    int AfcLevel() const { return m_afcLevel; }
    // RTTY automatic threshold correction (default on).
    void SetAtc(bool on);
    bool Atc() const { return m_atc; }

    // Transmission. SetTransmit(true) starts one (PTT on through TransmitChanged);
    // the modem then emits TxCharRequested each time it can take a character. A
    // handler that has nothing leaves the character at -1; if it also sets
    // RequestReceive, the modem sends what it holds, the stop CR LF and the postamble,
    // and returns to receive (TransmitChanged(false); RequestReceive is cleared),
    // otherwise it sends idle and asks again. SetTransmit(false) ends at once.
    // Transmitting() stays true until the last sample has been generated.
    void SetTransmit(bool on);
    bool Transmitting() const { return m_transmit; }
    void SetRequestReceive(bool on) { m_requestReceive = on; }
    bool RequestReceive() const { return m_requestReceive; }
    // CR LF sent before the first and after the last character (default off).
    void SetAddStartCr(bool on) { m_addStartCr = on; }
    void SetAddStopCr(bool on) { m_addStopCr = on; }
    bool AddStartCr() const { return m_addStartCr; }
    bool AddStopCr() const { return m_addStopCr; }

    // While inactive the modem ignores input, sends nothing and the backend may close
    // the sound card.
    void SetActive(bool on);
    bool Active() const { return m_active; }

    // Signal-to-noise ratio of the received signal in 3 kHz, dB.
    int SignalToNoise() const;
    bool SignalDetected() const;

    // Sound card and PTT settings, applied by the audio backend. Sound id "-1" default
    // card, "0" first, "1" second; PTT port "NONE" or "COM1".."COM8"; PTT lines RTS,
    // DTR, TXD (break). Buffers: how many blocks of about 20 ms the backend queues.
    void SetSoundId(const QString& id);
    QString SoundId() const { return m_soundId; }
    void SetPttPort(const QString& port);
    QString PttPort() const { return m_pttPort; }
    void SetPttLine(int line, bool on);
    bool PttLine(int line) const;
    void SetSoundRxFifo(int blocks) { m_rxFifo = qBound(2, blocks, 64); }
    void SetSoundTxFifo(int blocks) { m_txFifo = qBound(2, blocks, 64); }
    int SoundRxFifo() const { return m_rxFifo; }
    int SoundTxFifo() const { return m_txFifo; }

    // Audio path. Rates 8000..192000 Hz.
    void SetInputSampleRate(int hertz);
    int InputSampleRate() const { return m_inputRate; }
    void SetOutputSampleRate(int hertz);
    int OutputSampleRate() const { return m_outputRate; }
    // Received audio, mono, -1..1.
    void ProcessInput(const float* samples, int count);
    // Fills count samples of transmitted audio (silence when not transmitting) and
    // returns how many belong to the transmission.
    int GenerateOutput(float* out, int count);

signals:
    // The modem can take a character: set *character to a byte 0..255, or leave -1.
    void TxCharRequested(int* character);
    // One character received, or echoed while transmitting (then Transmitting() is
    // still true). text is the character (Windows-1252), code its byte value.
    void CharReceived(int channel, const QString& text, int code);
    // A new spectrum of the received audio: dB per bin from 0 Hz, binWidth Hz apart,
    // and the peak input level 0..1.
    void SpectrumReady(const QList<float>& spectrum, double binWidth, float level);
    void ModeChanged();
    void TransmitChanged(bool transmitting);
    void ActiveChanged(bool active);
    void SoundSettingsChanged();
    void PttSettingsChanged();

private:
    void CreateReceiver();
    void StartTransmission();
    void EndTransmission();
    int NextTxCharacter();
    void EmitCharacter(quint8 byte);
    void ProcessInternal(const float* samples, int count);
    bool IsRtty() const { return m_mode != ModePsk; }

    int m_mode = ModePsk;
    double m_txCarrier = 1000.0;
    bool m_net = true;
    bool m_afc = true;
    int m_afcWidth = 100;
    int m_afcLevel = 12;
    bool m_atc = true;
    bool m_transmit = false;
    bool m_requestReceive = false;
    bool m_addStartCr = false;
    bool m_addStopCr = false;
    bool m_active = false;
    QString m_soundId = QStringLiteral("-1");
    QString m_pttPort = QStringLiteral("NONE");
    bool m_pttLines[3] = {true, false, false};
    int m_rxFifo = 12;
    int m_txFifo = 6;
    int m_inputRate = 8000;
    int m_outputRate = 8000;

    std::unique_ptr<ModemReceiver> m_receiver;
    std::unique_ptr<ModemReceiver> m_retiredReceiver;   // replaced while it was running
    bool m_receiving = false;
    std::unique_ptr<ModemTransmitter> m_transmitter;
    std::unique_ptr<FftAnalyzer> m_spectrum;
    struct Resampler;
    std::unique_ptr<Resampler> m_resampler;
    std::vector<float> m_resampled;

    QByteArray m_pendingTx;   // start or stop CR LF still to send
    bool m_ending = false;
    bool m_generating = false;
    bool m_stopPending = false;
};
