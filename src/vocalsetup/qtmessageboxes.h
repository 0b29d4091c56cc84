// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocalsetup/messageboxes.h"

namespace vocalsetup
{

// Puts the messages on screen with Qt; the caller waits until they are dismissed.
class QtMessageBoxes final : public MessageBoxes
{
public:
    void showMessage(const QString& text) override;
};

} // namespace vocalsetup
