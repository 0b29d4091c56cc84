// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/singleinstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <system_error>
#include <utility>

namespace
{

// The same data folder however it was reached (a relative start, a link in its path) gives the
// same name; the hash keeps the socket's path short and free of the folder's characters.
QString nameFor(const std::filesystem::path& dataFolder, const std::filesystem::path& runtimeFolder)
{
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, ignored);
    if (folder.empty()) {
        folder = dataFolder;
    }
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(folder.string()),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(16);
    const std::filesystem::path place = runtimeFolder.empty() ? dataFolder : runtimeFolder;
    return QString::fromStdString((place / "Lexi-Bloc-").string()) + QString::fromLatin1(hash);
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& runtimeFolder)
    : lock(nameFor(dataFolder, runtimeFolder) + QStringLiteral(".lock")),
      serverName(nameFor(dataFolder, runtimeFolder) + QStringLiteral(".socket"))
{
    // Age never makes a lock stale, as Qt's default would after 30 s: the program may have run
    // for hours. Only a lock whose program is gone is.
    lock.setStaleLockTime(0);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server.nextPendingConnection()) {
            // The connection is the whole request: nothing is read from it.
            caller->disconnectFromServer();
            caller->deleteLater();
            if (comeForward) {
                comeForward();
            }
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(std::function<void()> comeForwardRequested)
{
    if (!lock.tryLock(0)) {
        return lock.error() != QLockFile::LockFailedError;
    }
    comeForward = std::move(comeForwardRequested);
    // A socket left by a killed program would refuse the new one; the lock says it is stale.
    QLocalServer::removeServer(serverName);
    server.listen(serverName); // without it the program still runs, only unreachable
    return true;
}

bool SingleInstance::askFirstToComeForward() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(1000)) {
        return false;
    }
    // The first program closes the connection once it has taken the request.
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(1000);
}
