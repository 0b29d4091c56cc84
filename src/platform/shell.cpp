// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace platform
{

bool openDocument(const std::filesystem::path& document)
{
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(document.string())));
}

bool startProgram(const std::filesystem::path& program, const QStringList& arguments)
{
    return QProcess::startDetached(QString::fromStdString(program.string()), arguments);
}

} // namespace platform
