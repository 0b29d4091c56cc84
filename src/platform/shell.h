// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <QObject>
#include <QStringList>

// The desktop's ways of opening things. Nothing here goes through a shell: a path is a path,
// whatever characters it holds.
namespace platform
{

// Opens a document with the desktop's default application for its type. Whether one exists is
// known only once the desktop has been asked, so `failed` is called later, from the event loop,
// when no application could open it. A question still open when `owner` is destroyed ends
// with it, and `failed` is then never called.
void openDocument(const std::filesystem::path& document, QObject& owner,
                  std::function<void()> failed);

// Starts a program by its path with an argument list, detached from this process.
bool startProgram(const std::filesystem::path& program, const QStringList& arguments = {});

} // namespace platform
