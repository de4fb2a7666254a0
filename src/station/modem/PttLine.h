#pragma once

#include <QObject>
#include <QString>

class QSerialPort;

// The push-to-talk line: RTS, DTR or TXD (held in break) of a serial port, named the
// way the operator chose it ("COM1".."COM8"; "NONE" for no line). "COM n" is
// /dev/ttyS(n-1) unless the variable TARVOX_COMn names another device.
class PttLine : public QObject
{
    Q_OBJECT

public:
    enum Line : int { Rts = 0, Dtr = 1, Txd = 2 };

    explicit PttLine(QObject* parent = nullptr);
    ~PttLine() override;

    // Opens the port (closing the one before) and leaves the line released. Returns
    // false with a Spanish reason when it cannot be opened; "NONE" always succeeds.
    bool Configure(const QString& port, Line line, QString* error);
    void Close();

    // Keys (true) or releases the line. Without a port, nothing happens.
    void SetKeyed(bool keyed);
    bool Keyed() const { return m_keyed; }

    // The device behind "COMn", or an empty text for anything else.
    static QString DeviceFor(const QString& port);

private:
    QSerialPort* m_port = nullptr;
    QString m_name;
    Line m_line = Rts;
    bool m_keyed = false;
};
