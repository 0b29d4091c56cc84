// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profilelock.h"

#include <QFile>
#include <QSysInfo>

ProfileLock::ProfileLock(const std::filesystem::path& profileFolder)
    : lock(QString::fromStdString((profileFolder / FileName).string()))
{
    // Age never makes a lock stale, as Qt's default would after 30 s: a child may work for
    // hours. Only a lock whose program is gone is.
    lock.setStaleLockTime(0);
}

ProfileLock::~ProfileLock() = default;

ProfileLock::Claim ProfileLock::claim()
{
    return tried();
}

ProfileLock::Claim ProfileLock::takeOver()
{
    const Claim first = tried();
    if (first != Claim::HeldElsewhere) {
        return first;
    }
    lock.removeStaleLockFile();
    // removeStaleLockFile only removes what Qt itself judges stale; a lock from another computer
    // never is, with no age limit.
    QFile::remove(lock.fileName());
    return tried();
}

ProfileLock::Claim ProfileLock::tried()
{
    if (lock.isLocked() || lock.tryLock(0)) {
        return Claim::Claimed;
    }
    if (lock.error() != QLockFile::LockFailedError) {
        return Claim::Failed;
    }
    qint64 pid = 0;
    QString application;
    QString hostName;
    if (lock.getLockInfo(&pid, &hostName, &application) && !hostName.isEmpty() &&
        hostName != QSysInfo::machineHostName()) {
        holder = hostName;
        return Claim::HeldElsewhere;
    }
    return Claim::HeldHere;
}
