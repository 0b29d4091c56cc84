// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/cmainframe.h"
#include "gui/singleinstance.h"
#include "gui/tooltipbubble.h"

#include <QApplication>
#include <memory>
#include <optional>

class CLexiBlocApp : public QApplication {
public:
    CLexiBlocApp(int& argc, char** argv);
    ~CLexiBlocApp() override;

    // Creates and shows the frame and its view; the view's construction does the program's set-up.
    // An exit status instead when the program must end at once: it already runs on the same
    // data folder, which is then asked to come forward.
    std::optional<int> InitInstance();

    // Near the pointer of the owner's client area; an empty text hides the bubble.
    void showBubble(QWidget* owner, const BubbleSpot& spot, const QString& text);

private:
    void bringFrameForward();

    std::unique_ptr<TooltipBubble> bubble; // created on the first hover text, kept for the run
    // Before the frame, so that the lock is held until the frame's last save is done.
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<CMainFrame> mainFrame;
};
