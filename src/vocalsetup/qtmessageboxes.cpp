// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace vocalsetup
{

// Shows the text in a modal box over the active window and returns once the user has closed it.
void QtMessageBoxes::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("vocalsetup"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace vocalsetup
