// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/clexiblocview.h"

#include <QMainWindow>

// The one frame window: title "Lexi-Bloc", no menu bar, toolbar or status bar; the view fills it.
class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(ViewSetup setup);

    CLexiBlocView* view() const { return lexiBlocView; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CLexiBlocView* lexiBlocView; // owned by the frame as its central widget
};
