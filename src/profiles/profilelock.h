// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <QLockFile>
#include <QString>

// One program per child: two would each save their board over the other's. The lock is a file
// in the child's own folder, so that it is seen from every computer that shares the folder (a
// home folder on the school's network), not only from this one. The lock of a program killed on
// this computer is taken over at once (its process is gone); a lock made on another computer
// cannot be checked from here, so the teacher decides (see takeOver).
class ProfileLock
{
public:
    enum class Claim {
        Claimed,
        // By a program still running on this computer.
        HeldHere,
        // By a program on `otherComputer()`, maybe ended there without closing.
        HeldElsewhere,
        // No lock can be made in the folder (no permission): the child is not opened, since
        // nothing could then keep a second program off the same files.
        Failed,
    };

    explicit ProfileLock(const std::filesystem::path& profileFolder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock(); // releases the lock

    Claim claim();
    // After HeldElsewhere, when the teacher says that program no longer runs: its lock is
    // removed and this one's made.
    Claim takeOver();
    // The name of the computer that holds the lock, after HeldElsewhere.
    const QString& otherComputer() const { return holder; }

    // The lock's file name in a child's folder.
    static constexpr const char* FileName = "lexi-bloc.lock";

private:
    Claim tried();

    QLockFile lock;
    QString holder;
};
