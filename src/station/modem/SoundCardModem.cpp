#include "station/modem/SoundCardModem.h"

#include "app/TextFile.h"
#include "station/modem/ModemReceiver.h"
#include "station/modem/Psk31Receiver.h"
#include "station/modem/Psk31Transmitter.h"
#include "station/modem/RttyReceiver.h"
#include "station/modem/RttyTransmitter.h"
#include "station/modem/FftAnalyzer.h"

#include <complex>
#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int InternalRate = int(ModemReceiver::InputRate);

int ClampRate(int hertz)
{
    return std::clamp(hertz, 8000, 192000);
}

} // namespace

struct SoundCardModem::Resampler
{
    msresamp_rrrf resampler = nullptr;
    explicit Resampler(double ratio) { resampler = msresamp_rrrf_create(float(ratio), 60.0f); }
    ~Resampler() { msresamp_rrrf_destroy(resampler); }
};

SoundCardModem::SoundCardModem(QObject* parent)
    : QObject(parent)
    , m_spectrum(std::make_unique<FftAnalyzer>())
{
    CreateReceiver();
}

SoundCardModem::~SoundCardModem() = default;

QString SoundCardModem::Version() const
{
    return QStringLiteral("Tarvox modem 1.0");
}

void SoundCardModem::CreateReceiver()
{
    const double carrier = m_receiver ? m_receiver->Carrier() : 1000.0;
    // A character handler may change the mode from inside the receiver.
    if (m_receiving)
        m_retiredReceiver = std::move(m_receiver);
    if (IsRtty()) {
        auto rtty = std::make_unique<RttyReceiver>(m_mode == ModeRttyUsb);
        rtty->SetAtc(m_atc);
        m_receiver = std::move(rtty);
    } else {
        m_receiver = std::make_unique<Psk31Receiver>();
    }
    m_receiver->SetCarrier(carrier);
    m_receiver->SetAfc(m_afc, m_afcWidth);
    m_receiver->SetCharacterReceived([this](quint8 byte) { EmitCharacter(byte); });
}

bool SoundCardModem::SetMode(int mode)
{
    if (mode != ModePsk && mode != ModeRttyLsb && mode != ModeRttyUsb)
        return false;
    SetTransmit(false);
    m_mode = mode;
    CreateReceiver();
    emit ModeChanged();
    return true;
}

double SoundCardModem::Speed() const
{
    return IsRtty() ? RttyTransmitter::BaudRate : Psk31Transmitter::SymbolRate;
}

QString SoundCardModem::ModeName() const
{
    switch (m_mode) {
    case ModeRttyLsb:
        return QStringLiteral("RTTY-LSB");
    case ModeRttyUsb:
        return QStringLiteral("RTTY-USB");
    default:
        return QStringLiteral("BPSK");
    }
}

void SoundCardModem::SetRxCarrier(double hertz)
{
    if (!std::isfinite(hertz))
        return;
    m_receiver->SetCarrier(std::clamp(hertz, MinimumCarrier, MaximumCarrier));
    if (m_transmitter && m_net)
        m_transmitter->SetCarrier(TxCarrier());
}

double SoundCardModem::RxCarrier() const
{
    return m_receiver->Carrier();
}

void SoundCardModem::SetTxCarrier(double hertz)
{
    if (!std::isfinite(hertz))
        return;
    m_txCarrier = std::clamp(hertz, MinimumCarrier, MaximumCarrier);
    if (m_transmitter)
        m_transmitter->SetCarrier(TxCarrier());
}

double SoundCardModem::TxCarrier() const
{
    return m_net ? RxCarrier() : m_txCarrier;
}

void SoundCardModem::SetNet(bool on)
{
    if (m_net && !on)
        m_txCarrier = RxCarrier();
    m_net = on;
}

void SoundCardModem::SetAfc(bool on)
{
    m_afc = on;
    m_receiver->SetAfc(m_afc, m_afcWidth);
}

void SoundCardModem::SetAfcWidth(int hertz)
{
    m_afcWidth = std::clamp(hertz, 0, 1000);
    m_receiver->SetAfc(m_afc, m_afcWidth);
}

void SoundCardModem::SetAtc(bool on)
{
    m_atc = on;
    if (auto* rtty = dynamic_cast<RttyReceiver*>(m_receiver.get()))
        rtty->SetAtc(on);
}

void SoundCardModem::SetActive(bool on)
{
    if (on == m_active)
        return;
    if (!on)
        SetTransmit(false);
    m_active = on;
    m_receiver->Reset();
    m_spectrum->Reset();
    emit ActiveChanged(on);
}

int SoundCardModem::SignalToNoise() const
{
    return int(std::lround(m_receiver->SignalToNoise()));
}

bool SoundCardModem::SignalDetected() const
{
    return m_receiver->SignalDetected();
}

void SoundCardModem::SetSoundId(const QString& id)
{
    if (id == m_soundId)
        return;
    m_soundId = id;
    emit SoundSettingsChanged();
}

void SoundCardModem::SetPttPort(const QString& port)
{
    if (port == m_pttPort)
        return;
    m_pttPort = port;
    emit PttSettingsChanged();
}

void SoundCardModem::SetPttLine(int line, bool on)
{
    if (line < 0 || line > 2 || m_pttLines[line] == on)
        return;
    m_pttLines[line] = on;
    emit PttSettingsChanged();
}

bool SoundCardModem::PttLine(int line) const
{
    return line >= 0 && line <= 2 && m_pttLines[line];
}

void SoundCardModem::SetInputSampleRate(int hertz)
{
    hertz = ClampRate(hertz);
    if (hertz == m_inputRate)
        return;
    m_inputRate = hertz;
    m_resampler.reset();
    if (hertz != InternalRate)
        m_resampler = std::make_unique<Resampler>(double(InternalRate) / hertz);
}

void SoundCardModem::SetOutputSampleRate(int hertz)
{
    m_outputRate = ClampRate(hertz);
}

void SoundCardModem::SetTransmit(bool on)
{
    if (on) {
        if (!m_transmit)
            StartTransmission();
        return;
    }
    if (!m_transmit)
        return;
    // A handler of TxCharRequested may stop us while the transmitter is running: it
    // must outlive that call, so the end waits until GenerateOutput returns.
    if (m_generating) {
        m_stopPending = true;
        return;
    }
    EndTransmission();
}

void SoundCardModem::StartTransmission()
{
    if (IsRtty())
        m_transmitter = std::make_unique<RttyTransmitter>(m_outputRate, m_mode == ModeRttyUsb);
    else
        m_transmitter = std::make_unique<Psk31Transmitter>(m_outputRate);
    m_transmitter->SetCarrier(TxCarrier());
    m_transmitter->SetCharacterSource([this] { return NextTxCharacter(); });
    m_transmitter->SetCharacterSent([this](quint8 byte) { EmitCharacter(byte); });
    m_pendingTx = m_addStartCr ? QByteArrayLiteral("\r\n") : QByteArray();
    m_ending = false;
    m_stopPending = false;
    m_transmit = true;
    emit TransmitChanged(true);
}

void SoundCardModem::EndTransmission()
{
    m_transmitter.reset();
    m_transmit = false;
    m_stopPending = false;
    m_requestReceive = false;
    m_pendingTx.clear();
    m_receiver->Reset();
    emit TransmitChanged(false);
}

int SoundCardModem::NextTxCharacter()
{
    if (m_stopPending)
        return ModemTransmitter::EndOfText;
    if (!m_pendingTx.isEmpty()) {
        const quint8 byte = quint8(m_pendingTx.front());
        m_pendingTx.remove(0, 1);
        return byte;
    }
    if (m_ending)
        return ModemTransmitter::EndOfText;
    int character = -1;
    emit TxCharRequested(&character);
    if (m_stopPending)
        return ModemTransmitter::EndOfText;
    if (character >= 0 && character <= 255)
        return character;
    if (!m_requestReceive)
        return ModemTransmitter::NoCharacter;
    m_ending = true;
    if (m_addStopCr) {
        m_pendingTx = QByteArrayLiteral("\n");
        return '\r';
    }
    return ModemTransmitter::EndOfText;
}

int SoundCardModem::GenerateOutput(float* out, int count)
{
    int produced = 0;
    if (m_transmit && m_active && m_transmitter) {
        m_generating = true;
        produced = m_transmitter->Generate(out, count);
        m_generating = false;
        if (m_stopPending || m_transmitter->Finished()) {
            if (m_stopPending)
                produced = 0;
            EndTransmission();
        }
    }
    std::fill(out + produced, out + count, 0.0f);
    return produced;
}

void SoundCardModem::EmitCharacter(quint8 byte)
{
    const QString text = TextFile::DecodeText(QByteArray(1, char(byte)));
    emit CharReceived(0, text, byte);
}

void SoundCardModem::ProcessInput(const float* samples, int count)
{
    if (!m_active || count <= 0)
        return;
    if (!m_resampler) {
        ProcessInternal(samples, count);
        return;
    }
    constexpr int Chunk = 4096;
    for (int done = 0; done < count; done += Chunk) {
        const int n = std::min(Chunk, count - done);
        m_resampled.resize(size_t(n) * InternalRate / m_inputRate + 64);
        unsigned produced = 0;
        msresamp_rrrf_execute(m_resampler->resampler, const_cast<float*>(samples + done), unsigned(n),
                              m_resampled.data(), &produced);
        ProcessInternal(m_resampled.data(), int(produced));
    }
}

void SoundCardModem::ProcessInternal(const float* samples, int count)
{
    int done = 0;
    while (done < count) {
        int consumed = 0;
        const bool ready = m_spectrum->Add(samples + done, count - done, &consumed);
        // While transmitting the receiver hears nothing of ours: it rests.
        if (!m_transmit) {
            m_receiving = true;
            m_receiver->Process(samples + done, consumed);
            m_receiving = false;
            m_retiredReceiver.reset();
        }
        done += consumed;
        if (ready)
            emit SpectrumReady(m_spectrum->Spectrum(), double(InternalRate) / FftAnalyzer::Size,
                               m_spectrum->Level());
        if (!m_active)
            return;   // a handler switched the modem off
    }
}
