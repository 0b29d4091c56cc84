// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/cmainframe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QWindowStateChangeEvent>

CMainFrame::CMainFrame(ViewSetup setup)
    : lexiBlocView(new CLexiBlocView(std::move(setup), this)),
      leaveFullScreen(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    setWindowTitle(QStringLiteral("Lexi-Bloc"));
    resize(1200, 850);
    setCentralWidget(lexiBlocView);
    // The view takes no other key: the child works with the mouse alone.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            lexiBlocView, &CLexiBlocView::printScreen);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated,
            lexiBlocView, &CLexiBlocView::saveExercise);
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            &CMainFrame::toggleFullScreen);
    // Chords a child does not hit by chance, for the teacher in a kiosk (documented there).
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), this),
            &QShortcut::activated, lexiBlocView,
            [this] { lexiBlocView->teacherCommand(CommandIcon::Config); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q), this),
            &QShortcut::activated, lexiBlocView,
            [this] { lexiBlocView->teacherCommand(CommandIcon::Quit); });
    leaveFullScreen->setEnabled(false);
    connect(leaveFullScreen, &QShortcut::activated, this, &CMainFrame::toggleFullScreen);
    lexiBlocView->OnCreate();
}

void CMainFrame::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    leaveFullScreen->setEnabled(isFullScreen());
    const auto before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const bool wasEnlarged = (before & (Qt::WindowFullScreen | Qt::WindowMaximized)) != 0;
    if (wasEnlarged && !isFullScreen() && !isMaximized()) {
        // Queued: the window manager gives the window back its earlier size first, which may
        // predate the board's fit (a program started full screen was never fitted).
        QMetaObject::invokeMethod(
            this, [this] { lexiBlocView->refitFrame(); }, Qt::QueuedConnection);
    }
}

// Closed from the desktop rather than by the quit icon: what the child built is kept all the same.
// The program ends with its window, even with the editor or a panel still open beside it: they
// would otherwise stay on screen over a program without a board.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (lexiBlocView->mayClose()) {
        event->accept();
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}
