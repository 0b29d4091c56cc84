// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

namespace platform {

// Shows its texts in modal Qt boxes: showMessage and askYesNo return only once the box is closed.
class QtMessageBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption) override;
};

} // namespace platform
