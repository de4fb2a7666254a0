#pragma once

#include <QString>

#include <cstdint>

// Where the radio is reached: nothing, a radio model on a serial port through Hamlib,
// or a running rigctld over TCP.
struct RigSettings
{
    enum class Kind { None = 0, Serial = 1, Rigctld = 2 };

    Kind kind = Kind::None;
    int model = 0;            // Hamlib model number (rigctl --list), e.g. 3073 for an IC-7300
    QString port;             // serial device, e.g. /dev/ttyUSB0
    int speed = 9600;         // serial speed in bits per second
    QString address = DefaultAddress(); // rigctld as host:port

    static QString DefaultAddress() { return QStringLiteral("localhost:4532"); }

    bool operator==(const RigSettings&) const = default;
};

// What the radio reported in one poll.
struct RigState
{
    std::int64_t frequencyHz = 0; // VFO frequency in Hz
    QString mode;                 // Hamlib mode name: "CW", "USB", "LSB", "FM", "RTTY", "PKTUSB"...

    bool operator==(const RigState&) const = default;
};

// A connection to one radio. Every call may block for as long as the radio takes to
// answer or time out (seconds on a dead radio), so a link is only ever used from the
// rig poller's worker thread. Calls return false with a Spanish message in *error when
// the radio did not answer (the link is then closed and must be opened again) or
// refused the command (a mode it lacks; the link stays open).
class IRigLink
{
public:
    virtual ~IRigLink() = default;

    virtual bool Open(QString* error) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool ReadState(RigState& state, QString* error) = 0;
    // Frequency in Hz of the current VFO.
    virtual bool SetFrequency(std::int64_t hz, QString* error) = 0;
    // A Hamlib mode name; the radio keeps its passband.
    virtual bool SetMode(const QString& mode, QString* error) = 0;
    // Keys or unkeys the transmitter through CAT.
    virtual bool SetPtt(bool on, QString* error) = 0;
};
