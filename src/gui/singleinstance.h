// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One program per data folder: two would each save their board over the other's and restart
// the other's trace. The first start holds a lock and listens; a later start finds the lock
// held, asks the first to come forward and ends. A lock whose program was killed is taken over
// at the next start, so a crash never leaves the program unable to start.
//
// The lock and the socket live in `runtimeFolder` (the user's runtime folder: private, local
// to the machine, emptied at each login), named after the data folder; with no runtime folder,
// in the data folder itself.
class SingleInstance : public QObject
{
public:
    SingleInstance(const std::filesystem::path& dataFolder,
                   const std::filesystem::path& runtimeFolder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance() override;

    // True when no other program runs on the data folder, and from then on `comeForward` runs
    // (from the event loop) each time a later start asks for it. A lock that cannot be made at
    // all (no room, no permission) also answers true: a program that cannot tell still runs.
    bool claim(std::function<void()> comeForward);

    // For a later start: asks the program that holds the lock to come forward. False when it
    // did not take the request within a second (it hangs, or listens nowhere).
    bool askFirstToComeForward() const;

private:
    QLockFile lock;
    QString serverName;
    QLocalServer server;
    std::function<void()> comeForward;
};
