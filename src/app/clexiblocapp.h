// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cmainframe.h"

#include <QApplication>
#include <memory>

class CLexiBlocApp : public QApplication {
public:
    CLexiBlocApp(int& argc, char** argv);
    ~CLexiBlocApp() override;

    // Creates and shows the frame and its view; the view's construction does the program's set-up.
    bool InitInstance();

private:
    std::unique_ptr<CMainFrame> mainFrame;
};
