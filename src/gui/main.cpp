// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"
#include "gui/clexiblocapp.h"

// Sets the French locale before the application object is built; a status from InitInstance ends
// the program without an event loop.
int main(int argc, char** argv)
{
    platform::makeSystemLocaleFrench();
    CLexiBlocApp app(argc, argv);
    if (const std::optional<int> status = app.InitInstance()) {
        return *status;
    }
    return CLexiBlocApp::exec();
}
