// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/cmainframe.h"
#include "gui/tooltipbubble.h"

#include <QApplication>
#include <memory>

class CLexiBlocApp : public QApplication {
public:
    CLexiBlocApp(int& argc, char** argv);
    ~CLexiBlocApp() override;

    // Creates and shows the frame and its view; the view's construction does the program's set-up.
    bool InitInstance();

    // (x, y) in the owner's client pixels; an empty text hides the bubble.
    void showBubble(QWidget* owner, int x, int y, const QString& text);

private:
    std::unique_ptr<TooltipBubble> bubble; // created on the first hover text, kept for the run
    std::unique_ptr<CMainFrame> mainFrame;
};
