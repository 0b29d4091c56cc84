// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocalsetup/installerprocess.h"
#include "vocalsetup/messageboxes.h"
#include "vocalsetup/voicepackages.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDialog>

namespace Ui
{
class VocalSetupDialog;
}

namespace vocalsetup
{

// The installer's window: the detected system, one button per voice, the package tool's
// progress. A voice button checks first and installs only what is missing; while the tool runs
// the window keeps answering, with its buttons disabled, and it cannot be closed under the tool.
class VocalSetupDialog : public QDialog
{
public:
    struct Services {
        // Whether a voice can speak now; asked before and after each installation.
        std::function<bool(Voice)> voiceCanSpeak;
        std::unique_ptr<MessageBoxes> messages;
        // Where dpkg-query, pkcon, pkexec and apt-get are taken from.
        QStringList toolFolders = systemToolFolders();
    };

    explicit VocalSetupDialog(Services services, QWidget* parent = nullptr);
    ~VocalSetupDialog() override;

    void OnInstallFrenchVoice();
    void OnInstallCanadianVoice();
    void OnAbout();

    bool installing() const { return installer.running(); }

    // Refused while the package tool runs: stopping it halfway could leave the system's
    // packages half installed.
    void done(int result) override;

private:
    void InstallVoice(Voice voice);
    void RunInstaller(Voice voice, const PackageTool& tool, const QStringList& packages);
    void OnInstallerEnded(const ToolEnd& end);
    void appendProgress(const QString& text);
    void setButtonsEnabled(bool enabled);

    std::unique_ptr<Ui::VocalSetupDialog> ui;
    Services services;
    InstallerProcess installer;

    // The run under way.
    struct Run {
        Voice voice;
        PackageTool tool;
        QStringList packages;
    };
    std::optional<Run> run;
};

} // namespace vocalsetup
