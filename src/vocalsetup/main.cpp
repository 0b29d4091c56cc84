// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"
#include "vocalsetup/qtmessageboxes.h"
#include "vocalsetup/vocalsetupdialog.h"
#include "vocalsetup/voicecheck.h"

#include <cstring>
#include <QApplication>
#include <QDir>
#include <QIcon>

// Runs either as a child process that prints the voice languages and returns before any
// QApplication exists, or as the installer window, whose voice check is given this program's own
// path.
int main(int argc, char** argv)
{
    // The voice listing child needs no window and no display.
    if (argc == 2 && std::strcmp(argv[1], vocalsetup::ListVoicesSwitch) == 0) {
        return vocalsetup::printVoiceLanguages();
    }

    platform::makeSystemLocaleFrench();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vocalsetup"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.lexi_bloc.lexibloc"));
    platform::installFrenchTranslations(app);
    // Lexi-Bloc's icon lies beside both programs.
    QApplication::setWindowIcon(
        QIcon(QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("lexi-bloc.png"))));

    // The path can be asked for only once the QApplication exists; the callback keeps its own
    // copy.
    const QString program = QApplication::applicationFilePath();
    vocalsetup::VocalSetupDialog::Services services;
    services.voiceCanSpeak = [program](vocalsetup::Voice voice) {
        return vocalsetup::voiceCanSpeak(voice, program);
    };
    services.messages = std::make_unique<vocalsetup::QtMessageBoxes>();
    vocalsetup::VocalSetupDialog dialog(std::move(services));
    dialog.show();
    // The dialog is a local object, so it lives until the event loop ends, which closing the last
    // window brings about.
    return QApplication::exec();
}
