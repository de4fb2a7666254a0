#pragma once

#include "station/rig/RigLink.h"

struct s_rig;

// IRigLink through libhamlib: a radio model on a serial port, or rigctld through
// Hamlib's network rig (model 2) at host:port.
class HamlibRigLink final : public IRigLink
{
public:
    // timeoutMs bounds one exchange with the radio or the daemon.
    explicit HamlibRigLink(RigSettings settings, int timeoutMs = 1000);
    ~HamlibRigLink() override;

    bool Open(QString* error) override;
    void Close() override;
    bool IsOpen() const override { return m_rig != nullptr; }
    bool ReadState(RigState& state, QString* error) override;
    bool SetFrequency(std::int64_t hz, QString* error) override;
    bool SetMode(const QString& mode, QString* error) override;
    bool SetPtt(bool on, QString* error) override;

    // What is wrong with settings before any connection is tried, in Spanish; "" when
    // they can be tried (no rig included).
    static QString SettingsProblem(const RigSettings& settings);

    // The link's place in messages: "rigctld en localhost:4532" or "modelo 3073 en /dev/ttyUSB0".
    QString Description() const;

private:
    bool Failed(int code, QString* error);

    RigSettings m_settings;
    int m_timeoutMs;
    s_rig* m_rig = nullptr;
};
