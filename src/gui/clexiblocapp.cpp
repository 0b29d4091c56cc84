// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clexiblocapp.h"

#include "app/sharedmaterial.h"
#include "common/frenchtranslations.h"
#include "gui/commandlineoptions.h"
#include "platform/programfolders.h"
#include "settings/schooldefaultsfile.h"

#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>

CLexiBlocApp::CLexiBlocApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexi-Bloc"));
    setOrganizationName(QStringLiteral("Lexi-Bloc"));
    setDesktopFileName(QStringLiteral("lexi-bloc"));
    platform::installFrenchTranslations(*this);
}

CLexiBlocApp::~CLexiBlocApp() = default;

std::optional<int> CLexiBlocApp::InitInstance()
{
    const auto folders =
        platform::resolveProgramFolders(applicationDirPath().toStdString());
    setWindowIcon(
        QIcon(QString::fromStdString((folders.programFolder / "lexi-bloc.png").string())));
    // Before anything is read or written: the trace is started afresh and the board saved at
    // the end, which a second program on the same files would do over the first's.
    instance = std::make_unique<SingleInstance>(
        folders.dataFolder,
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString());
    if (!instance->claim([this] { bringFrameForward(); })) {
        const QString text =
            instance->askFirstToComeForward()
                ? QStringLiteral("Lexi-Bloc est déjà ouvert : sa fenêtre revient au premier plan.")
                : QStringLiteral("Lexi-Bloc est déjà ouvert, mais ne répond pas. Fermez-le avant "
                                 "de le relancer.");
        QMessageBox box(QMessageBox::Information, applicationName(), text, QMessageBox::Ok);
        box.exec();
        return 0;
    }
    ViewSetup setup;
    setup.programFolder = folders.programFolder;
    setup.dataFolder = folders.dataFolder;
    setup.earlierFolder = folders.earlierFolder;
    setup.school = readSchoolDefaults();
    setup.school.sharedFolders = sharedFolders(setup.school.networkFolder);
    setup.showBubble = [this](QWidget* owner, const BubbleSpot& spot, const QString& text) {
        showBubble(owner, spot, text);
    };
    mainFrame = std::make_unique<CMainFrame>(std::move(setup));
    if (readCommandLineOptions(arguments()).fullScreen) {
        mainFrame->showFullScreen();
    } else {
        mainFrame->show();
    }
    return std::nullopt;
}

void CLexiBlocApp::bringFrameForward()
{
    if (!mainFrame) {
        return;
    }
    mainFrame->setWindowState(mainFrame->windowState() & ~Qt::WindowMinimized);
    mainFrame->show();
    mainFrame->raise();
    mainFrame->activateWindow();
}

void CLexiBlocApp::showBubble(QWidget* owner, const BubbleSpot& spot, const QString& text)
{
    ::showBubble(bubble, owner, spot, text);
}
