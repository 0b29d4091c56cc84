// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace platform
{

// A window's open and save dialogs: the chosen file, empty when cancelled. The open dialog
// starts in `start` (a folder); the save dialog proposes `start` (a folder, or a folder and a
// file name). Both show `places` (folders) beside their files, where the material is found.
// Tests answer them without a desktop.
struct FileDialogs {
    using Choose =
        std::function<QString(QWidget* parent, const QString& start, const QStringList& places)>;
    Choose chooseFileToOpen;
    Choose chooseFileToSave;
};

// A folder or file as the dialogs take it.
inline QString dialogPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

inline QStringList dialogPaths(const std::vector<std::filesystem::path>& paths)
{
    QStringList shown;
    for (const std::filesystem::path& path : paths) {
        shown.append(dialogPath(path));
    }
    return shown;
}

// The desktop's file dialogs, modal over `parent`; `filters` as Qt writes them
// ("Texte (*.txt);;Tous (*)"). Where Qt draws the dialog itself, its columns are wide enough for
// French sizes, kinds and dates, which Qt's own widths (made for "128.88 GB") cut.
// `places` are added to the side bar of Qt's own dialog, after the desktop's.
QString askFileToOpen(QWidget* parent, const QString& caption, const QString& start,
                      const QString& filters, const QStringList& places = {});
QString askFileToSave(QWidget* parent, const QString& caption, const QString& start,
                      const QString& filters, const QStringList& places = {});

} // namespace platform
