// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cmainframe.h"

// Builds the main window around a single view and runs that view's OnCreate() last.
CMainFrame::CMainFrame(ViewSetup setup)
    : lexiBlocView(new CLexiBlocView(std::move(setup), this))
{
    setWindowTitle(QStringLiteral("Lexi-Bloc"));
    resize(1200, 850);
    setCentralWidget(lexiBlocView);
    lexiBlocView->OnCreate();
}
