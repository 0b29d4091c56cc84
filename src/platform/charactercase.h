// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Case mapping of Windows-1252 bytes, as the code page defines it: accented letters convert
// (é ↔ É, œ ↔ Œ, ÿ ↔ Ÿ); ß, ×, ÷ and everything that is not a letter stay as they are.
namespace platform
{

char toLowerWindows1252(char byte);
char toUpperWindows1252(char byte);

} // namespace platform
