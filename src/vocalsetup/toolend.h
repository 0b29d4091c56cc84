// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocalsetup/voicepackages.h"

#include <QString>

namespace vocalsetup
{

// How a run of the package tool ended.
struct ToolEnd {
    bool started = false;
    bool crashed = false;
    int exitCode = 0;
    QString output; // its standard output and error, interleaved as they came
};

// Why a run did not leave the voice able to speak.
enum class InstallFailure {
    DidNotStart,
    Interrupted,   // killed or crashed
    NotAuthorised, // password refused or the request cancelled
    NoAgent,       // no authentication agent on this desktop: no password could be asked
    NotAvailable,  // a package is not in the configured sources
    NoService,     // PackageKit's system service could not be reached
    Failed,        // any other failure: the exit code tells
    NoEffect,      // the tool reported no failure, yet the voice is still silent
};

// Reads the tool's exit and its output. The tool runs with untranslated messages, so its
// English phrases can be relied on.
InstallFailure diagnoseFailure(PackageTool::Kind kind, const ToolEnd& end);

} // namespace vocalsetup
