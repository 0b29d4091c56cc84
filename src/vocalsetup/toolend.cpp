// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/toolend.h"

namespace vocalsetup
{

namespace
{

// pkexec's own codes: 126 when the authentication dialog was dismissed, 127 when no
// authorisation was obtained. 127 covers a refused password, a desktop without an authentication
// agent (no password was ever asked) and a program pkexec could not run, so its message tells
// them apart.
constexpr int PkexecDismissed = 126;
constexpr int PkexecNotAuthorised = 127;
// pkcon's code when it could not resolve any of the packages it was given.
constexpr int PkconNotFound = 4;

bool says(const QString& output, const char* phrase)
{
    return output.contains(QLatin1String(phrase), Qt::CaseInsensitive);
}

} // namespace

InstallFailure diagnoseFailure(PackageTool::Kind kind, const ToolEnd& end)
{
    if (!end.started) {
        return InstallFailure::DidNotStart;
    }
    if (end.crashed) {
        return InstallFailure::Interrupted;
    }
    switch (kind) {
    case PackageTool::Kind::PackageKit:
        // Without the system's message bus or the service, pkcon says so and still exits 0.
        if (says(end.output, "Failed to contact PackageKit")) {
            return InstallFailure::NoService;
        }
        // PackageKit names the error by its code, "not-authorized", whatever the language.
        if (says(end.output, "not-authorized") || says(end.output, "not authorized")) {
            return InstallFailure::NotAuthorised;
        }
        // pkcon installs what it finds and only names the others, so a partial install still
        // exits 0: the phrase counts as much as the code.
        if (end.exitCode == PkconNotFound || says(end.output, "Package not found") ||
            says(end.output, "could not find")) {
            return InstallFailure::NotAvailable;
        }
        break;
    case PackageTool::Kind::Pkexec:
        if (end.exitCode == PkexecDismissed) {
            return InstallFailure::NotAuthorised;
        }
        if (end.exitCode == PkexecNotAuthorised) {
            if (says(end.output, "No authentication agent found")) {
                return InstallFailure::NoAgent;
            }
            if (says(end.output, "Not authorized")) {
                return InstallFailure::NotAuthorised;
            }
            break;
        }
        if (says(end.output, "Unable to locate package") ||
            says(end.output, "has no installation candidate")) {
            return InstallFailure::NotAvailable;
        }
        break;
    }
    return end.exitCode == 0 ? InstallFailure::NoEffect : InstallFailure::Failed;
}

} // namespace vocalsetup
