#pragma once

#include <QString>

// One running copy per user: an advisory lock on a file in the user's runtime folder.
// The kernel drops the lock when the process ends, however it ends.
class InstanceLock
{
public:
    // The default lock file: <runtime folder>/tarvox.lock.
    static QString DefaultPath();

    explicit InstanceLock(QString path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock (or already held it).
    bool TryAcquire();
    bool IsHeld() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};
