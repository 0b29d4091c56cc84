// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/installerprocess.h"

#include <QProcessEnvironment>

namespace vocalsetup
{

QProcessEnvironment toolEnvironment(const QProcessEnvironment& session)
{
    QProcessEnvironment environment;
    // Who the user is and which desktop the tool belongs to; none of these changes which
    // program runs or what it does.
    for (const char* name : {"HOME", "USER", "LOGNAME", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY",
                             "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"}) {
        const QString key = QString::fromLatin1(name);
        if (session.contains(key)) {
            environment.insert(key, session.value(key));
        }
    }
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    // Untranslated messages, so that the outcome can be read from them; pkexec keeps the
    // locale variables for the program it raises.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

InstallerProcess::InstallerProcess()
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(toolEnvironment(QProcessEnvironment::systemEnvironment()));

    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [this] { readOutput(); });
    QObject::connect(&process, &QProcess::finished, &process,
                     [this](int exitCode, QProcess::ExitStatus status) {
                         readOutput();
                         end.exitCode = exitCode;
                         end.crashed = status == QProcess::CrashExit;
                         finish(true);
                     });
    QObject::connect(&process, &QProcess::errorOccurred, &process,
                     [this](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             finish(false);
                         }
                     });
}

InstallerProcess::~InstallerProcess()
{
    // The callbacks reach into members that are gone by the time QProcess's own destructor
    // stops a run still going on.
    QObject::disconnect(&process, nullptr, nullptr, nullptr);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

void InstallerProcess::start(const PackageTool& tool)
{
    if (active) {
        return;
    }
    active = true;
    end = {};
    decoder.resetState();
    process.start(tool.program, tool.arguments);
    // A question the tool might ask finds the end of its input instead of waiting for ever.
    process.closeWriteChannel();
}

void InstallerProcess::readOutput()
{
    QString text = decoder.decode(process.readAllStandardOutput());
    // Progress counters rewrite their line with carriage returns; the text area only appends.
    text.remove(QLatin1Char('\r'));
    if (text.isEmpty()) {
        return;
    }
    end.output += text;
    if (output) {
        output(text);
    }
}

void InstallerProcess::finish(bool started)
{
    if (!active) {
        return;
    }
    active = false;
    end.started = started;
    if (ended) {
        ended(end);
    }
}

} // namespace vocalsetup
