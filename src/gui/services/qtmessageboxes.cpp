// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform
{

// Messages and questions block in exec until answered, while a notice returns at once and at most
// one is kept.
void QtMessageBoxes::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

void QtMessageBoxes::showNotice(const QString& text)
{
    if (notice && notice->text() == text) {
        notice->raise();
        return;
    }
    if (notice) {
        notice->close();
    }
    notice = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(), text,
                             QMessageBox::Ok, window);
    // Closing deletes the box, which nulls the QPointer, so the next notice builds a new one.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowModality(Qt::NonModal);
    notice->show();
}

bool QtMessageBoxes::askYesNo(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    // Whatever closes the box other than Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

} // namespace platform
