#include "station/modem/ModemSoundCard.h"

#include "station/modem/PttLine.h"
#include "station/modem/SoundCardModem.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// "-1" the default card, "0" the first, "1" the second, in the order the system lists
// them; a card that is not there falls back to the default (*missing tells).
QAudioDevice ChooseDevice(const QString& id, bool input, bool* missing)
{
    const QList<QAudioDevice> devices = input ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
    bool ok = false;
    const int index = id.toInt(&ok);
    *missing = ok && index >= 0 && index >= devices.size();
    if (ok && index >= 0 && index < devices.size())
        return devices[index];
    return input ? QMediaDevices::defaultAudioInput() : QMediaDevices::defaultAudioOutput();
}

QString CardName(const QString& id)
{
    return id == u"0" ? QStringLiteral("primaria") : QStringLiteral("secundaria");
}

} // namespace

QAudioFormat ModemSoundCard::ChooseFormat(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(format))
        return format;
    format = device.preferredFormat();
    if (format.sampleFormat() != QAudioFormat::Int16 && format.sampleFormat() != QAudioFormat::Float)
        format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

ModemSoundCard::ModemSoundCard(SoundCardModem* modem, QObject* parent)
    : QObject(parent)
    , m_modem(modem)
    , m_ptt(std::make_unique<PttLine>())
    , m_outputTimer(new QTimer(this))
{
    m_outputTimer->setInterval(BlockMilliseconds / 2);
    connect(m_outputTimer, &QTimer::timeout, this, &ModemSoundCard::FeedOutput);
    connect(modem, &SoundCardModem::ActiveChanged, this, &ModemSoundCard::OnActiveChanged);
    connect(modem, &SoundCardModem::TransmitChanged, this, &ModemSoundCard::OnTransmitChanged);
    connect(modem, &SoundCardModem::SoundSettingsChanged, this, [this] {
        if (m_modem->Active()) {
            CloseAudio();
            OpenAudio();
        }
    });
    connect(modem, &SoundCardModem::PttSettingsChanged, this, &ModemSoundCard::ApplyPtt);
    ApplyPtt();
    if (modem->Active())
        OpenAudio();
}

ModemSoundCard::~ModemSoundCard()
{
    CloseAudio();
    KeyPtt(false);
    m_ptt->Close();
}

void ModemSoundCard::SetAudioAllowed(bool allowed)
{
    m_audioAllowed = allowed;
    CloseAudio();
    if (allowed && m_modem->Active())
        OpenAudio();
}

void ModemSoundCard::SetCatPtt(CatPtt ptt)
{
    m_catPtt = std::move(ptt);
}

void ModemSoundCard::ApplyPtt()
{
    const PttLine::Line line = m_modem->PttLine(SoundCardModem::PttDtr)   ? PttLine::Dtr
                               : m_modem->PttLine(SoundCardModem::PttTxd) ? PttLine::Txd
                                                                          : PttLine::Rts;
    QString error;
    const bool cat = m_modem->PttPort() == u"CAT";
    if (m_cat && !cat && m_catPtt)
        m_catPtt(false, nullptr);
    m_cat = cat;
    m_catKeyed = false;
    if (cat) {
        m_ptt->Close();
        // A release asks nothing of the radio but says whether there is one.
        if (!m_catPtt)
            emit ErrorOccurred(QStringLiteral("PTT por CAT: no hay control del equipo"));
        else if (!m_catPtt(false, &error))
            emit ErrorOccurred(error);
    } else if (!m_ptt->Configure(m_modem->PttPort(), line, &error)) {
        emit ErrorOccurred(error);
    }
    KeyPtt(m_modem->Transmitting() || m_draining);
}

void ModemSoundCard::KeyPtt(bool keyed)
{
    if (!m_cat) {
        m_ptt->SetKeyed(keyed);
        return;
    }
    // Each change is one command to the radio: repeated releases are not sent again.
    if (keyed == m_catKeyed || !m_catPtt)
        return;
    m_catKeyed = keyed;
    QString error;
    if (!m_catPtt(keyed, &error) && keyed)
        emit ErrorOccurred(error);
}

void ModemSoundCard::OnActiveChanged(bool active)
{
    if (active)
        OpenAudio();
    else
        CloseAudio();
}

void ModemSoundCard::OpenAudio()
{
    if (!m_audioAllowed)
        return;
    bool missing = false;
    const QAudioDevice inputDevice = ChooseDevice(m_modem->SoundId(), true, &missing);
    if (missing && !inputDevice.isNull())
        emit ErrorOccurred(QStringLiteral("No hay tarjeta de sonido %1: se usa la tarjeta por defecto")
                               .arg(CardName(m_modem->SoundId())));
    if (inputDevice.isNull()) {
        emit ErrorOccurred(QStringLiteral("No hay tarjeta de sonido para recibir"));
    } else {
        m_inputFormat = ChooseFormat(inputDevice);
        m_source = new QAudioSource(inputDevice, m_inputFormat, this);
        m_source->setBufferSize(m_inputFormat.bytesForDuration(qint64(BlockMilliseconds) * 1000 * m_modem->SoundRxFifo()));
        m_input = m_source->start();
        if (!m_input) {
            emit ErrorOccurred(QStringLiteral("No se puede abrir la tarjeta de sonido %1 para recibir")
                                   .arg(inputDevice.description()));
        } else {
            m_modem->SetInputSampleRate(m_inputFormat.sampleRate());
            connect(m_input, &QIODevice::readyRead, this, &ModemSoundCard::ReadInput);
        }
    }
    const QAudioDevice outputDevice = ChooseDevice(m_modem->SoundId(), false, &missing);
    if (outputDevice.isNull()) {
        emit ErrorOccurred(QStringLiteral("No hay tarjeta de sonido para transmitir"));
        return;
    }
    m_outputFormat = ChooseFormat(outputDevice);
    m_sink = new QAudioSink(outputDevice, m_outputFormat, this);
    m_sink->setBufferSize(m_outputFormat.bytesForDuration(qint64(BlockMilliseconds) * 1000 * m_modem->SoundTxFifo()));
    m_modem->SetOutputSampleRate(m_outputFormat.sampleRate());
}

void ModemSoundCard::CloseAudio()
{
    m_outputTimer->stop();
    m_draining = false;
    KeyPtt(false);
    if (m_source) {
        m_source->stop();
        delete m_source;
        m_source = nullptr;
        m_input = nullptr;
    }
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        m_output = nullptr;
    }
}

void ModemSoundCard::OnTransmitChanged(bool transmitting)
{
    if (transmitting) {
        m_draining = false;
        KeyPtt(true);
        if (m_sink && !m_output) {
            m_output = m_sink->start();
            if (!m_output)
                emit ErrorOccurred(QStringLiteral("No se puede abrir la tarjeta de sonido para transmitir"));
        }
        FeedOutput();
        m_outputTimer->start();
    } else if (m_output) {
        m_draining = true;   // PTT stays keyed until the card has played it all
    } else {
        KeyPtt(false);
    }
}

void ModemSoundCard::ReadInput()
{
    if (!m_input)
        return;
    const QByteArray bytes = m_input->readAll();
    const int bytesPerFrame = m_inputFormat.bytesPerFrame();
    if (bytesPerFrame <= 0)
        return;
    const qsizetype frames = bytes.size() / bytesPerFrame;
    m_samples.resize(size_t(frames));
    for (qsizetype i = 0; i < frames; ++i) {
        // The first channel carries the receiver's audio.
        const char* frame = bytes.constData() + i * bytesPerFrame;
        m_samples[size_t(i)] = m_inputFormat.normalizedSampleValue(frame);
    }
    m_modem->ProcessInput(m_samples.data(), int(frames));
}

void ModemSoundCard::FeedOutput()
{
    if (!m_sink || !m_output)
        return;
    const int bytesPerFrame = m_outputFormat.bytesPerFrame();
    const int channels = std::max(1, m_outputFormat.channelCount());
    const qsizetype frames = m_sink->bytesFree() / bytesPerFrame;
    if (frames > 0) {
        m_samples.resize(size_t(frames));
        m_modem->GenerateOutput(m_samples.data(), int(frames));
        QByteArray bytes(frames * bytesPerFrame, '\0');
        for (qsizetype i = 0; i < frames; ++i) {
            const float x = std::clamp(m_samples[size_t(i)], -1.0f, 1.0f);
            char* frame = bytes.data() + i * bytesPerFrame;
            for (int c = 0; c < channels; ++c) {
                char* sample = frame + c * m_outputFormat.bytesPerSample();
                if (m_outputFormat.sampleFormat() == QAudioFormat::Float)
                    *reinterpret_cast<float*>(sample) = x;
                else
                    *reinterpret_cast<qint16*>(sample) = qint16(std::lround(x * 32767.0f));
            }
        }
        m_output->write(bytes);
    }
    if (m_draining && m_sink->bytesFree() >= m_sink->bufferSize()) {
        m_draining = false;
        m_outputTimer->stop();
        KeyPtt(false);
        m_sink->stop();
        m_output = nullptr;
    }
}
