// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QDialog>

class VoiceInstallation;

namespace Ui
{
class CAvert2;
}

// The prompt shown at start when no French voice can speak: it offers to start the voice
// installer, and can be told not to come back.
class CAvert2 : public QDialog
{
public:
    explicit CAvert2(VoiceInstallation& installation, QWidget* parent = nullptr);
    ~CAvert2() override;

    void OnInstallVoice();
    void OnDontShowAgain();

private:
    VoiceInstallation& installation;
    std::unique_ptr<Ui::CAvert2> ui;
};
