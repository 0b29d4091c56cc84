// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What the command line asks of the window. Qt's own options are gone by then (QApplication
// takes them); any other word is ignored, as it always was, so that a launcher or a desktop
// entry passing a file or an option of its own still starts the program.
struct CommandLineOptions {
    bool fullScreen = false; // --plein-ecran
};

// `arguments` as QCoreApplication::arguments() gives them: the program's path first.
CommandLineOptions readCommandLineOptions(const QStringList& arguments);
