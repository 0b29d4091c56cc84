// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <QStringList>

// The desktop's ways of opening things. Nothing here goes through a shell: a path is a path,
// whatever characters it holds.
namespace platform
{

// Opens a document with the desktop's default application for its type.
bool openDocument(const std::filesystem::path& document);

// Starts a program by its path with an argument list, detached from this process.
bool startProgram(const std::filesystem::path& program, const QStringList& arguments = {});

} // namespace platform
