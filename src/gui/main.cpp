// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clexiblocapp.h"

// An exit status from InitInstance ends the program before exec is reached.
int main(int argc, char** argv)
{
    CLexiBlocApp app(argc, argv);
    if (const std::optional<int> status = app.InitInstance()) {
        return *status;
    }
    return CLexiBlocApp::exec();
}
