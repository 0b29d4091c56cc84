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

// Where the system's own tools are looked for: the folders its packages install them in, never
// PATH. A program of the same name planted in a folder of the user's PATH must not be what
// vocalsetup runs, least of all what pkexec raises to root.
QStringList systemToolFolders();

// Those of `packages` the package database does not record as installed, asked of dpkg-query
// (taken from `toolFolders`) one package at a time. A package dpkg-query cannot answer for, or
// every package when dpkg-query is missing, counts as missing: installing an installed package
// changes nothing.
QStringList missingPackages(const QStringList& packages,
                            const QStringList& toolFolders = systemToolFolders());

// How this desktop installs packages: PackageKit's console client where it is present (the desktop
// asks for the administrator's password), else apt-get raised by pkexec.
struct PackageTool {
    enum class Kind { PackageKit, Pkexec };
    Kind kind = Kind::PackageKit;
    QString program; // absolute path
    QStringList arguments;
};

// The tool that installs `packages`, every program in it an absolute path into `toolFolders`
// (pkexec would otherwise look apt-get up on the caller's PATH); nothing when neither pkcon nor
// both pkexec and apt-get are there.
std::optional<PackageTool> findPackageTool(const QStringList& packages,
                                           const QStringList& toolFolders = systemToolFolders());

// What an administrator can type instead: "apt-get install <packages>".
QString manualInstallCommand(const QStringList& packages);

} // namespace vocalsetup
