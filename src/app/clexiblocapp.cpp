// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clexiblocapp.h"

#include "platform/programfolders.h"

#include <QIcon>

// Gives Qt the application's names, then InitInstance resolves the folders, sets the window icon
// and shows the main frame, which this object owns.
CLexiBlocApp::CLexiBlocApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexi-Bloc"));
    setOrganizationName(QStringLiteral("Lexi-Bloc"));
    setDesktopFileName(QStringLiteral("lexi-bloc"));
}

CLexiBlocApp::~CLexiBlocApp() = default;

bool CLexiBlocApp::InitInstance()
{
    const auto folders =
        platform::resolveProgramFolders(applicationDirPath().toStdString());
    // A missing picture raises no error: QIcon just has nothing to show, and start-up continues.
    setWindowIcon(
        QIcon(QString::fromStdString((folders.programFolder / "lexi-bloc.png").string())));
    mainFrame = std::make_unique<CMainFrame>(
        ViewSetup{folders.programFolder, folders.dataFolder, nullptr});
    mainFrame->show();
    return true;
}
