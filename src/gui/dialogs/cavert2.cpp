// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cavert2.h"

#include "app/voiceinstallation.h"
#include "ui_cavert2.h"

CAvert2::CAvert2(VoiceInstallation& installation, QWidget* parent)
    : QDialog(parent), installation(installation), ui(std::make_unique<Ui::CAvert2>())
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->dontShowAgainCheck->setChecked(installation.voicePromptHidden());
    connect(ui->installButton, &QPushButton::clicked, this, &CAvert2::OnInstallVoice);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->dontShowAgainCheck, &QCheckBox::clicked, this, &CAvert2::OnDontShowAgain);
}

CAvert2::~CAvert2() = default;

// The program ends by itself once the installer has started; otherwise it has said why and
// the start-up goes on.
void CAvert2::OnInstallVoice()
{
    installation.installVoicesAndQuit();
    accept();
}

void CAvert2::OnDontShowAgain()
{
    installation.setVoicePromptHidden(ui->dontShowAgainCheck->isChecked());
}
