// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void QtMessageBoxes::showMessage(const QString& text)
{
    // exec() runs its own event loop until the box is closed, so timers and other events are still
    // delivered during this call.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

bool QtMessageBoxes::askYesNo(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    // Any result other than Yes counts as false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace platform
