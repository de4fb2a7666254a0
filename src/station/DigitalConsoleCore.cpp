#include "station/DigitalConsoleCore.h"

#include "app/TextFile.h"
#include "station/StationControl.h"
#include "station/modem/SoundCardModem.h"

DigitalConsoleCore::DigitalConsoleCore(SoundCardModem& modem, TStationControl& station, QObject* parent)
    : QObject(parent), m_modem(modem), m_station(station)
{
    connect(&modem, &SoundCardModem::TxCharRequested, this, &DigitalConsoleCore::FeedModemChar);
    connect(&modem, &SoundCardModem::CharReceived, this, &DigitalConsoleCore::OnCharReceived);
    // Queued: the transmission that just ended must have told every listener first.
    connect(&modem, &SoundCardModem::TransmitChanged, this, &DigitalConsoleCore::OnTransmitChanged,
            Qt::QueuedConnection);
}

const QString& DigitalConsoleCore::Pending() const
{
    return m_station.DigitalBuffer();
}

void DigitalConsoleCore::QueueDigitalText(const QString& text)
{
    if (text.isEmpty())
        return;
    m_station.DigitalBuffer() += text;
    TransmitQueued();
}

void DigitalConsoleCore::TransmitQueued()
{
    emit PendingTextChanged(m_station.DigitalBuffer());
    m_modem.SetTransmit(true);
}

void DigitalConsoleCore::FeedModemChar(int* character)
{
    QString& buffer = m_station.DigitalBuffer();
    if (!buffer.isEmpty()) {
        // A surrogate pair is one character to the operator and one '?' on the air.
        const qsizetype length = buffer.front().isHighSurrogate() && buffer.size() > 1 ? 2 : 1;
        const QByteArray bytes = TextFile::EncodeText(buffer.left(length));
        *character = bytes.size() == 1 ? quint8(bytes.front()) : '?';
        buffer.remove(0, length);
    } else {
        m_modem.SetRequestReceive(true);
        emit SendBufferEmptied();
        m_station.AutoCallTransmissionEnded(TAutoCall::Family::Digital);
    }
    emit PendingTextChanged(buffer);
}

void DigitalConsoleCore::OnCharReceived(int /*channel*/, const QString& text, int code)
{
    // The modem echoes what it sends while its transmit flag is still set.
    if (m_modem.Transmitting()) {
        if (m_tx.Add(text, code))
            emit TxChanged(m_tx.Text());
    } else if (m_rx.Add(text, code)) {
        emit RxChanged(m_rx.Text());
    }
}

void DigitalConsoleCore::OnTransmitChanged(bool transmitting)
{
    // Text queued while the modem was already finishing (a CQ of auto-call, a key
    // typed in the last moment) found it still transmitting and would wait for ever.
    if (!transmitting && !m_modem.Transmitting() && m_modem.Active() && !m_station.DigitalBuffer().isEmpty())
        m_modem.SetTransmit(true);
}

void DigitalConsoleCore::StopTransmission()
{
    m_station.DigitalBuffer().clear();
    m_modem.SetTransmit(false);
    emit PendingTextChanged(QString());
}

void DigitalConsoleCore::ClearWindows()
{
    m_tx.Clear();
    emit TxChanged(QString());
    ClearRx();
}

void DigitalConsoleCore::ClearRx()
{
    m_rx.Clear();
    emit RxChanged(QString());
}

void DigitalConsoleCore::SetColumns(int rxColumns, int txColumns)
{
    m_rx.SetColumns(rxColumns);
    m_tx.SetColumns(txColumns);
}

QString DigitalConsoleCore::CallFromSelection(const QString& selection)
{
    QString call;
    for (const QChar c : selection.trimmed()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'/' || c == u'?'
            || c == u'.')
            call += c;
    }
    return call;
}
