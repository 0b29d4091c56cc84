// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charactercase.h"

namespace platform
{

namespace
{

// Works on unsigned values: where char is signed, bytes from 0x80 up would be negative and miss
// every range below.
unsigned char lower(unsigned char byte)
{
    // Capitals lie 0x20 below their small letters, so É (0xC9) gives é (0xE9). 0xD7 is ×, in the
    // midst of the letters, and must be skipped.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<unsigned char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<unsigned char>(byte + 0x10);
    // Ÿ and ÿ are 0x60 apart, so neither offset fits and the pair is mapped by hand.
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return byte;
    }
}

unsigned char upper(unsigned char byte)
{
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<unsigned char>(byte - 0x20);
    }
    switch (byte) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<unsigned char>(byte - 0x10);
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return byte;
    }
}

} // namespace

char toLowerWindows1252(char byte)
{
    return static_cast<char>(lower(static_cast<unsigned char>(byte)));
}

char toUpperWindows1252(char byte)
{
    return static_cast<char>(upper(static_cast<unsigned char>(byte)));
}

} // namespace platform
