// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace vocalsetup
{

// The two voices this program can install.
enum class Voice { French, Canadian };

// The Debian packages a voice needs, in the order they are named to the package tool.
QStringList voicePackages(Voice voice);

// Those of `packages` the package database does not record as installed, asked of dpkg-query
// (found on PATH) one package at a time. A package dpkg-query cannot answer for, or every
// package when dpkg-query is missing, counts as missing.
QStringList missingPackages(const QStringList& packages);

// How this desktop installs packages: PackageKit's console client where it is present (the desktop
// asks for the administrator's password), else apt-get raised by pkexec.
struct PackageTool {
    enum class Kind { PackageKit, Pkexec };
    Kind kind = Kind::PackageKit;
    QString program; // full path, as found on PATH
    QStringList arguments;
};

// The tool that installs `packages`, or nothing when neither pkcon nor pkexec is on PATH.
std::optional<PackageTool> findPackageTool(const QStringList& packages);

// What an administrator can type instead: "apt-get install <packages>".
QString manualInstallCommand(const QStringList& packages);

} // namespace vocalsetup
