// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/cmainframe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>

CMainFrame::CMainFrame(ViewSetup setup)
    : lexiBlocView(new CLexiBlocView(std::move(setup), this))
{
    setWindowTitle(QStringLiteral("Lexi-Bloc"));
    resize(1200, 850);
    setCentralWidget(lexiBlocView);
    // The view takes no other key: the child works with the mouse alone.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            lexiBlocView, &CLexiBlocView::printScreen);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated,
            lexiBlocView, &CLexiBlocView::saveExercise);
    lexiBlocView->OnCreate();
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
