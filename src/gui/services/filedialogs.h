// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <QString>

class QWidget;

namespace platform
{

// A window's open and save dialogs: the chosen file, empty when cancelled. The open dialog
// starts in `start` (a folder); the save dialog proposes `start` (a folder, or a folder and a
// file name). Tests answer them without a desktop.
struct FileDialogs {
    std::function<QString(QWidget* parent, const QString& start)> chooseFileToOpen;
    std::function<QString(QWidget* parent, const QString& start)> chooseFileToSave;
};

// A folder or file as the dialogs take it.
inline QString dialogPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The desktop's file dialogs, modal over `parent`; `filters` as Qt writes them
// ("Texte (*.txt);;Tous (*)"). Where Qt draws the dialog itself, its columns are wide enough for
// French sizes, kinds and dates, which Qt's own widths (made for "128.88 GB") cut.
QString askFileToOpen(QWidget* parent, const QString& caption, const QString& start,
                      const QString& filters);
QString askFileToSave(QWidget* parent, const QString& caption, const QString& start,
                      const QString& filters);

} // namespace platform
