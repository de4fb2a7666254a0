#pragma once

#include <QString>

#include <memory>

// The line that keys the transmitter. SetKey is called from the keyer's tick thread
// with the keyer lock held: it must not block and must not throw. A failed write is
// ignored (keying carries on silently). Destroying a line releases it (key up) first.
class TKeyLine
{
public:
    virtual ~TKeyLine() = default;
    virtual void SetKey(bool down) noexcept = 0;
};

// Opens the line of a keyer port choice.
//   "COM n" (n = 1..8): DTR of /dev/ttyS(n-1), or of the device TARVOX_COMn names;
//   "LPT n" (n = 1..3): control register of /dev/parport(n-1) through ppdev;
//   any text starting with "/": that serial device.
// The line is left key up. On failure answers null and sets error to the Spanish
// message for the operator. Every open line is also released by the emergency path
// (see InstallKeyLineEmergencyRelease) if the process ends abnormally.
std::unique_ptr<TKeyLine> OpenKeyLine(const QString& port, QString* error);

// Device behind a "COM n" or "LPT n" choice; a path is answered as given.
QString KeyLineDevice(const QString& port);

// A stand-in line for tests: appends '1' (down) or '0' (up) to the file for every
// key-line write, so a test reads back exactly what the keyer did; it takes part in
// the emergency release like the real lines. Null when the file cannot be opened.
std::unique_ptr<TKeyLine> OpenRecordingKeyLine(const QString& path, QString* error);

// Releases every open line and keeps every line, open or opened later, released: any
// key-down afterwards, from any thread, is ignored, and one under way when this is
// called ends before the lines are released. For a process that is about to end;
// async-signal-safe. There is no way back.
void ReleaseKeyLinesForGood() noexcept;

// Installs handlers for the fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT)
// and SIGTERM, SIGHUP, SIGINT that release every open key line for good
// (ReleaseKeyLinesForGood) before the process ends. SIGINT ends with exit status 130; the others
// re-raise the signal with its default action.
void InstallKeyLineEmergencyRelease();
