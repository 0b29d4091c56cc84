// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/qtmessageboxes.h"
#include "vocalsetup/vocalsetupdialog.h"
#include "vocalsetup/voicecheck.h"

#include <cstring>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    // The voice listing child needs no window and no display.
    if (argc == 2 && std::strcmp(argv[1], vocalsetup::ListVoicesSwitch) == 0) {
        return vocalsetup::printVoiceLanguages();
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vocalsetup"));
    QApplication::setDesktopFileName(QStringLiteral("lexi-bloc"));
    // Qt's own buttons and menus speak French, as in Lexi-Bloc; without the translation files
    // they keep Qt's words.
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    QTranslator translator;
    if (translator.load(french, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }
    // Lexi-Bloc's icon lies beside both programs.
    QApplication::setWindowIcon(
        QIcon(QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("lexi-bloc.png"))));

    const QString program = QApplication::applicationFilePath();
    vocalsetup::VocalSetupDialog::Services services;
    services.voiceCanSpeak = [program](vocalsetup::Voice voice) {
        return vocalsetup::voiceCanSpeak(voice, program);
    };
    services.messages = std::make_unique<vocalsetup::QtMessageBoxes>();
    vocalsetup::VocalSetupDialog dialog(std::move(services));
    dialog.show();
    return QApplication::exec();
}
