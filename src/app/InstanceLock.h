#pragma once

#include <QString>

// One running copy per user, and one per program folder: an advisory lock (flock) on a
// file in the user's runtime folder, and another on a hidden file in the program folder,
// which two users or two sessions with different runtime folders share. The kernel
// drops a lock when the process ends, however it ends.
class InstanceLock
{
public:
    // The default lock file: <runtime folder>/tarvox.lock.
    static QString DefaultPath();
    // The lock file of a program folder (with its trailing "/"): <folder>.tarvox.lock.
    // In a read-only folder where it cannot be made, no lock is taken there: nothing can
    // be written in that folder anyway, so two copies cannot overwrite each other's QSOs.
    static QString FolderLockPath(const QString& programFolder);

    explicit InstanceLock(QString path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock (or already held it).
    bool TryAcquire();
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

private:
    QString m_path;
    int m_fd = -1;
};
