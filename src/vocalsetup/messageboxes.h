// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vocalsetup
{

// The installer's messages go through here: the product shows a message box with an OK button
// captioned "vocalsetup"; tests record the messages instead of blocking on them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(const QString& text) = 0;
};

} // namespace vocalsetup
