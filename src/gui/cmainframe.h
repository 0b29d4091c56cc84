// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/clexiblocview.h"

#include <QMainWindow>

class QShortcut;

// The one frame window: title "Lexi-Bloc", no menu bar, toolbar or status bar; the view fills it.
class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(ViewSetup setup);

    CLexiBlocView* view() const { return lexiBlocView; }

    // F11: full screen for a whiteboard's session, and back to the window it was (maximised
    // or not).
    void toggleFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CLexiBlocView* lexiBlocView; // owned by the frame as its central widget
    // Escape leaves full screen; at any other time the key stays free for whatever has it.
    QShortcut* leaveFullScreen;
};
