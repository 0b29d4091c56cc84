// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clexiblocapp.h"

#include "common/frenchtranslations.h"
#include "platform/programfolders.h"

#include <QIcon>

CLexiBlocApp::CLexiBlocApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexi-Bloc"));
    setOrganizationName(QStringLiteral("Lexi-Bloc"));
    setDesktopFileName(QStringLiteral("lexi-bloc"));
    platform::installFrenchTranslations(*this);
}

CLexiBlocApp::~CLexiBlocApp() = default;

bool CLexiBlocApp::InitInstance()
{
    const auto folders =
        platform::resolveProgramFolders(applicationDirPath().toStdString());
    setWindowIcon(
        QIcon(QString::fromStdString((folders.programFolder / "lexi-bloc.png").string())));
    ViewSetup setup;
    setup.programFolder = folders.programFolder;
    setup.dataFolder = folders.dataFolder;
    setup.showBubble = [this](QWidget* owner, int x, int y, const QString& text) {
        showBubble(owner, x, y, text);
    };
    mainFrame = std::make_unique<CMainFrame>(std::move(setup));
    mainFrame->show();
    return true;
}

void CLexiBlocApp::showBubble(QWidget* owner, int x, int y, const QString& text)
{
    ::showBubble(bubble, owner, x, y, text);
}
