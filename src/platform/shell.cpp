// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace platform
{

namespace
{

// The desktop's answer arrives about half a second after the click, by which time whoever asked
// may be gone (the program quit, a test's program destroyed). Ending the query with its owner
// must not answer anyone: QProcess's own destructor would wait for the process and report its
// end to a caller that no longer exists.
class DefaultApplicationQuery final : public QProcess
{
public:
    using QProcess::QProcess;
    DefaultApplicationQuery(const DefaultApplicationQuery&) = delete;
    DefaultApplicationQuery& operator=(const DefaultApplicationQuery&) = delete;

    ~DefaultApplicationQuery() override
    {
        blockSignals(true);
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished();
        }
    }
};

} // namespace

void openDocument(const std::filesystem::path& document, QObject& owner,
                  std::function<void()> failed)
{
    const QString path = QString::fromStdString(document.string());
    const QUrl url = QUrl::fromLocalFile(path);
    const QString mimeQuery = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // The desktop's opener starts even with no application for the type, and fails later where
    // nobody sees it: the desktop is asked first whether an application is set for the type.
    if (mimeQuery.isEmpty() || !QCoreApplication::instance()) {
        if (!QDesktopServices::openUrl(url)) {
            failed();
        }
        return;
    }
    auto* query = new DefaultApplicationQuery(&owner);
    const auto answered = [query, url, failed] {
        const bool known = query->error() == QProcess::UnknownError &&
                           query->exitStatus() == QProcess::NormalExit && query->exitCode() == 0 &&
                           !query->readAllStandardOutput().trimmed().isEmpty();
        query->deleteLater();
        if (!known || !QDesktopServices::openUrl(url)) {
            failed();
        }
    };
    QObject::connect(query, &QProcess::finished, query, answered);
    QObject::connect(query, &QProcess::errorOccurred, query, [answered](auto error) {
        if (error == QProcess::FailedToStart) {
            answered();
        }
    });
    query->start(mimeQuery, {QStringLiteral("query"), QStringLiteral("default"),
                             QMimeDatabase().mimeTypeForFile(path).name()});
}

bool startProgram(const std::filesystem::path& program, const QStringList& arguments)
{
    return QProcess::startDetached(QString::fromStdString(program.string()), arguments);
}

} // namespace platform
