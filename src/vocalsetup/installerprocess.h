// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocalsetup/toolend.h"
#include "vocalsetup/voicepackages.h"

#include <functional>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>

namespace vocalsetup
{

// The environment the package tool runs in, built from `session` (the desktop's): only what
// names the user and the desktop session, a PATH of the system's folders and untranslated
// messages, so that nothing of the caller's environment (PATH, LD_PRELOAD, APT_CONFIG ...) can
// change what the tool, or the program raised to root through it, does.
QProcessEnvironment toolEnvironment(const QProcessEnvironment& session);

// One run of the package tool at a time, in the background: the window keeps answering while
// the tool downloads and installs, and sees its output as it comes.
class InstallerProcess
{
public:
    InstallerProcess();
    ~InstallerProcess();
    InstallerProcess(const InstallerProcess&) = delete;
    InstallerProcess& operator=(const InstallerProcess&) = delete;

    std::function<void(const QString& text)> output; // pieces of text, not always whole lines
    std::function<void(const ToolEnd& end)> ended;   // once per start, also when it cannot start

    // Ignored while a run is going on.
    void start(const PackageTool& tool);
    bool running() const { return active; }

private:
    void readOutput();
    void finish(bool started);

    QProcess process;
    QStringDecoder decoder{QStringDecoder::Utf8};
    ToolEnd end;
    bool active = false;
};

} // namespace vocalsetup
