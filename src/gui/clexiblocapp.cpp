// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clexiblocapp.h"

#include "common/frenchtranslations.h"
#include "gui/commandlineoptions.h"
#include "platform/programfolders.h"

#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

CLexiBlocApp::CLexiBlocApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexi-Bloc"));
    setOrganizationName(QStringLiteral("Lexi-Bloc"));
    setDesktopFileName(QStringLiteral("io.github.lexi_bloc.lexibloc"));
    platform::installFrenchTranslations(*this);
}

CLexiBlocApp::~CLexiBlocApp() = default;

std::optional<int> CLexiBlocApp::InitInstance()
{
    const auto folders = platform::resolveProgramFolders(applicationDirPath().toStdString());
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
    setup.folders = folders;
    setup.showBubble = [this](QWidget* owner, const BubbleSpot& spot, const QString& text) {
        showBubble(owner, spot, text);
    };
    mainFrame = std::make_unique<CMainFrame>(std::move(setup));
    if (readCommandLineOptions(arguments()).fullScreen) {
        mainFrame->showFullScreen();
    } else {
        mainFrame->show();
    }
    // For the desktop's task bar, not for the child: decoded and handed to the window manager
    // once the window is on its way, rather than before it.
    QTimer::singleShot(0, this, [this, icon = folders.assetFolder / "lexi-bloc.png"] {
        setWindowIcon(QIcon(QString::fromStdString(icon.string())));
    });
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
