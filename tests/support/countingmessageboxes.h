// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

#include <memory>
#include <QStringList>

// Records every message instead of showing it. The list is shared, so a test keeps reading it
// after handing the object to a view.
class CountingMessageBoxes final : public platform::MessageBoxes
{
public:
    void showMessage(const QString& text) override { shown->append(text); }
    std::shared_ptr<QStringList> shown = std::make_shared<QStringList>();
};
