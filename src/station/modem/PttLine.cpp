#include "station/modem/PttLine.h"

#include <QRegularExpression>
#include <QSerialPort>

PttLine::PttLine(QObject* parent)
    : QObject(parent)
{
}

PttLine::~PttLine()
{
    Close();
}

QString PttLine::DeviceFor(const QString& port)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([1-8])$"));
    const QRegularExpressionMatch match = pattern.match(port);
    if (!match.hasMatch())
        return {};
    const int number = match.captured(1).toInt();
    const QByteArray variable = "TARVOX_COM" + QByteArray::number(number);
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

bool PttLine::Configure(const QString& port, Line line, QString* error)
{
    Close();
    m_line = line;
    if (port == u"NONE" || port.isEmpty())
        return true;
    const QString device = DeviceFor(port);
    if (device.isEmpty()) {
        if (error)
            *error = QStringLiteral("Puerto de PTT desconocido: %1").arg(port);
        return false;
    }
    m_port = new QSerialPort(device, this);
    if (!m_port->open(QIODevice::ReadWrite)) {
        if (error)
            *error = QStringLiteral("No se puede abrir el puerto %1 (%2) para el PTT: %3")
                         .arg(port, device, m_port->errorString());
        delete m_port;
        m_port = nullptr;
        return false;
    }
    m_name = port;
    // Released whatever the port did on opening.
    m_port->setRequestToSend(false);
    m_port->setDataTerminalReady(false);
    m_port->setBreakEnabled(false);
    return true;
}

void PttLine::Close()
{
    if (!m_port)
        return;
    SetKeyed(false);
    m_port->close();
    delete m_port;
    m_port = nullptr;
}

void PttLine::SetKeyed(bool keyed)
{
    m_keyed = keyed;
    if (!m_port)
        return;
    switch (m_line) {
    case Rts:
        m_port->setRequestToSend(keyed);
        break;
    case Dtr:
        m_port->setDataTerminalReady(keyed);
        break;
    case Txd:
        m_port->setBreakEnabled(keyed);
        break;
    }
}
