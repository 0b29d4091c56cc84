// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

#include <memory>
#include <QStringList>

// Records every message and question instead of showing it. The list is shared, so a test keeps reading it
// after handing the object to a view.
class CountingMessageBoxes final : public platform::MessageBoxes
{
public:
    void showMessage(const QString& text) override { shown->append(text); }
    void showNotice(const QString& text) override { notices->append(text); }
    bool askYesNo(const QString& text, const QString& caption) override
    {
        asked->append(caption + QStringLiteral(": ") + text);
        return *answer;
    }

    std::shared_ptr<QStringList> shown = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> notices = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();
    std::shared_ptr<bool> answer = std::make_shared<bool>(false); // what every question gets
};
