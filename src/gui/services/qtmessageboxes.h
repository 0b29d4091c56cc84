// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

#include <QMessageBox>
#include <QPointer>

namespace platform
{

class QtMessageBoxes final : public MessageBoxes
{
public:
    // Notices stay above `window`, the program's window.
    explicit QtMessageBoxes(QWidget* window = nullptr) : window(window) {}

    void showMessage(const QString& text) override;
    void showNotice(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption) override;

private:
    QWidget* window;
    QPointer<QMessageBox> notice;
};

} // namespace platform
