#pragma once

#include "station/rig/RigLink.h"
#include "station/rig/RigSync.h"

#include <QObject>

#include <memory>

class ContestSession;
class QsoPage;
class RigPoller;
class StatusPanels;

// The rig in the window: the poller that talks to the radio, and the sync between it
// and the QSO page's band, mode and frequency, with the status panel that says when the
// radio is out of reach.
class RigControl : public QObject
{
    Q_OBJECT

public:
    RigControl(QsoPage& qso, ContestSession& session, StatusPanels& status, QObject* parent = nullptr);
    ~RigControl() override;

    // Connects to the radio the settings name (none: no rig). The same settings again
    // change nothing. Dropping a rig waits for the call in progress (one time-out at most).
    void Apply(const RigSettings& settings);
    const RigSettings& Settings() const { return m_settings; }

    // CAT PTT for the digital console. Keying answers false with a Spanish reason when
    // no rig is configured or it is out of reach; a release is always passed on to a
    // configured rig (it reaches the radio once it answers again).
    bool SetPtt(bool on, QString* error = nullptr);
    static QString NoRigForPttText();

    RigSync& Sync() { return m_sync; }
    RigPoller* Poller() const { return m_poller.get(); }

private:
    void ContestChanged();

    QsoPage& m_qso;
    ContestSession& m_session;
    StatusPanels& m_status;
    RigSync m_sync;
    RigSettings m_settings;
    std::unique_ptr<RigPoller> m_poller;
    int m_generation = 0;
};
