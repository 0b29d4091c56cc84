// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/vocalsetupdialog.h"

#include "ui_vocalsetup.h"
#include "vocalsetup/aboutdialog.h"
#include "vocalsetup/toolend.h"
#include "vocalsetup/voicecheck.h"

#include <QFileInfo>
#include <QSysInfo>

namespace vocalsetup
{

namespace
{

// Mid-sentence names of the voices, and the message when a voice is already there.
QString voiceName(Voice voice)
{
    // Any value but French counts as Canadian.
    return voice == Voice::French ? QStringLiteral("la voix française")
                                  : QStringLiteral("la voix canadienne");
}

QString alreadyInstalledText(Voice voice)
{
    return voice == Voice::French ? QStringLiteral("La voix française est déjà installée ")
                                  : QStringLiteral("La voix canadienne est déjà installée ");
}

// Works on its own copy: "la voix française" becomes "La voix française" where the name opens a
// sentence. An empty text has no first character to index.
QString capitalised(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// Where the Canadian voice comes from, which a stock Debian does not offer.
QString sourceNote(Voice voice)
{
    return voice == Voice::Canadian
               ? QStringLiteral("\nElle vient de la section « non-free » de Debian, qui doit être "
                                "activée dans les sources de logiciels.")
               : QString();
}

QString manualInstallText(Voice voice, const QStringList& packages)
{
    // Both values go in through one `arg` call, so a percent sign in the first would not be taken
    // for a marker.
    return QStringLiteral(
               "Pour installer %1, lancez cette commande en tant qu'administrateur :\n%2")
               .arg(voiceName(voice), manualInstallCommand(packages)) +
           sourceNote(voice);
}

// Added to the two messages where the packages are there or the tool reported no error, and the
// voice is still silent.
QString dataFolderText()
{
    return QStringLiteral("\nDossier des données d'espeak-ng : %1")
        .arg(QString::fromStdString(espeakDataPath().string()));
}

// Turns the diagnosis of a run into the message shown. The manual command is added where the tool
// could not do its work from this desktop: it did not start, no agent could ask for the password,
// or the service did not answer.
QString failureText(Voice voice, const PackageTool& tool, const QStringList& packages,
                    const ToolEnd& end)
{
    const QString name = voiceName(voice);
    switch (diagnoseFailure(tool.kind, end)) {
    case InstallFailure::DidNotStart:
        // Only the file name is shown: /usr/bin/pkcon appears as pkcon.
        return QStringLiteral("L'outil d'installation %1 n'a pas pu démarrer.\n")
                   .arg(QFileInfo(tool.program).fileName()) +
               manualInstallText(voice, packages);
    case InstallFailure::Interrupted:
        return QStringLiteral("L'installation de %1 a été interrompue.").arg(name);
    case InstallFailure::NotAuthorised:
        return QStringLiteral("L'installation de %1 n'a pas été autorisée : le mot de passe de "
                              "l'administrateur a été refusé, ou la demande a été annulée.")
            .arg(name);
    case InstallFailure::NoAgent:
        return QStringLiteral("L'installation de %1 n'a pas pu demander le mot de passe de "
                              "l'administrateur : aucun agent d'authentification n'est ouvert sur "
                              "ce bureau.\n")
                   .arg(name) +
               manualInstallText(voice, packages);
    case InstallFailure::NotAvailable:
        return QStringLiteral("%1 n'est pas disponible dans les sources de logiciels configurées "
                              "(paquets : %2).")
                   .arg(capitalised(name), packages.join(QStringLiteral(", "))) +
               sourceNote(voice);
    case InstallFailure::NoService:
        return QStringLiteral("Le service d'installation de logiciels (PackageKit) ne répond pas : "
                              "%1 n'a pas été installée.\n")
                   .arg(name) +
               manualInstallText(voice, packages);
    case InstallFailure::Failed:
        // The first `arg` replaces the lowest marker, %1, and the second the %2 that is left, so
        // the name must come before the code.
        return QStringLiteral("L'installation de %1 a échoué (code de sortie %2).")
            .arg(name)
            .arg(end.exitCode);
    case InstallFailure::NoEffect:
        return QStringLiteral("L'outil d'installation n'a pas signalé d'erreur, mais %1 ne peut "
                              "toujours pas parler : voyez ses messages dans la fenêtre.")
                   .arg(name) +
               dataFolderText();
    }
    return {};
}

} // namespace

// In this body `services` means the parameter, already moved from; code added here must use
// `this->services`.
VocalSetupDialog::VocalSetupDialog(Services services, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::VocalSetupDialog>()), services(std::move(services))
{
    ui->setupUi(this);
    // `size()` is the form's size only once `setupUi` has run.
    setFixedSize(size());
    ui->systemEdit->setText(QSysInfo::prettyProductName());
    // The tool's output is kept within bounds however chatty it gets.
    ui->progressText->setMaximumBlockCount(5000);
    connect(ui->frenchButton, &QPushButton::clicked, this, &VocalSetupDialog::OnInstallFrenchVoice);
    connect(ui->canadianButton, &QPushButton::clicked, this,
            &VocalSetupDialog::OnInstallCanadianVoice);
    connect(ui->aboutButton, &QPushButton::clicked, this, &VocalSetupDialog::OnAbout);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // Set once and shared by all runs, so what differs from one run to the next is kept in `run`.
    installer.output = [this](const QString& text) { appendProgress(text); };
    installer.ended = [this](const ToolEnd& end) { OnInstallerEnded(end); };
}

VocalSetupDialog::~VocalSetupDialog() = default;

void VocalSetupDialog::OnInstallFrenchVoice()
{
    InstallVoice(Voice::French);
}

void VocalSetupDialog::OnInstallCanadianVoice()
{
    InstallVoice(Voice::Canadian);
}

void VocalSetupDialog::OnAbout()
{
    // This button stays enabled during a run. `exec` has its own event loop, so the tool's output
    // and end still arrive while the box is open.
    AboutDialog about(this);
    about.exec();
}

// QDialog sends accept and reject through here, and with them Escape and the title bar's close
// button, so this one check keeps the window open during a run. Disabling the close button alone
// would not.
void VocalSetupDialog::done(int result)
{
    if (installer.running()) {
        appendProgress(QStringLiteral("\nAttendez la fin de l'installation avant de fermer "
                                      "vocalsetup.\n"));
        return;
    }
    QDialog::done(result);
}

// Goes through the reasons not to install, in order: a run going on, a voice that already speaks,
// no package missing, no tool found. Each but the first is told to the user.
void VocalSetupDialog::InstallVoice(Voice voice)
{
    if (installer.running()) {
        return;
    }
    if (services.voiceCanSpeak(voice)) {
        services.messages->showMessage(alreadyInstalledText(voice));
        return;
    }
    // Only the missing packages go to the tool and into the later messages: with two needed and
    // one present, just the other is requested.
    const QStringList missing = missingPackages(voicePackages(voice), services.toolFolders);
    // The voice was found silent above, so with nothing missing an install would change nothing.
    if (missing.isEmpty()) {
        services.messages->showMessage(
            QStringLiteral("Les paquets de %1 sont installés (%2), mais la voix ne peut pas "
                           "parler.")
                .arg(voiceName(voice), voicePackages(voice).join(QStringLiteral(", "))) +
            dataFolderText());
        return;
    }
    const std::optional<PackageTool> tool = findPackageTool(missing, services.toolFolders);
    if (!tool) {
        services.messages->showMessage(
            QStringLiteral("Aucun outil d'installation n'a été trouvé sur cet ordinateur (ni "
                           "pkcon, ni pkexec avec apt-get dans %1).\n")
                .arg(services.toolFolders.join(QStringLiteral(", "))) +
            manualInstallText(voice, missing));
        return;
    }
    RunInstaller(voice, *tool, missing);
}

void VocalSetupDialog::RunInstaller(Voice voice, const PackageTool& tool,
                                    const QStringList& packages)
{
    // `run` must be set and the buttons disabled before the start. If the end came first,
    // `OnInstallerEnded` would find no run and return without a message, and the buttons would
    // then stay disabled.
    run = Run{voice, tool, packages};
    setButtonsEnabled(false);
    ui->progressText->clear();
    appendProgress(QFileInfo(tool.program).fileName() + QLatin1Char(' ') +
                   tool.arguments.join(QLatin1Char(' ')) + QLatin1Char('\n'));
    // May end at once, within this call, when the tool cannot be started.
    installer.start(tool);
}

void VocalSetupDialog::OnInstallerEnded(const ToolEnd& end)
{
    if (!run) {
        return;
    }
    // The copy keeps this run's details for the message, while `run` and the buttons are made
    // ready before it is shown. A new run started meanwhile would overwrite `run`.
    const Run finished = *run;
    run.reset();
    setButtonsEnabled(true);
    // The voice decides, not the exit code: a tool that ends with an error but leaves a speaking
    // voice counts as a success, and exit code 0 with a silent voice goes to `failureText`.
    if (services.voiceCanSpeak(finished.voice)) {
        services.messages->showMessage(
            QStringLiteral("%1 est maintenant installée.\n(redémarrez ensuite Lexi-Bloc)")
                .arg(capitalised(voiceName(finished.voice))));
        return;
    }
    services.messages->showMessage(
        failureText(finished.voice, finished.tool, finished.packages, end));
}

void VocalSetupDialog::appendProgress(const QString& text)
{
    // Text is inserted at the cursor, which a click may have moved, so it goes to the end first.
    // Inserting rather than appending a paragraph lets a piece that stops in mid-line be continued
    // by the next.
    ui->progressText->moveCursor(QTextCursor::End);
    ui->progressText->insertPlainText(text);
    ui->progressText->ensureCursorVisible();
}

void VocalSetupDialog::setButtonsEnabled(bool enabled)
{
    // Closing is disabled along with installing, and both come back when the run ends.
    ui->frenchButton->setEnabled(enabled);
    ui->canadianButton->setEnabled(enabled);
    ui->closeButton->setEnabled(enabled);
}

} // namespace vocalsetup
