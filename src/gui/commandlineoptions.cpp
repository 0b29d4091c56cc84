// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commandlineoptions.h"

// Skips the program's path, then sets fullScreen only on an exact, case-sensitive match.
CommandLineOptions readCommandLineOptions(const QStringList& arguments)
{
    CommandLineOptions options;
    options.fullScreen = arguments.mid(1).contains(QStringLiteral("--plein-ecran"));
    return options;
}
