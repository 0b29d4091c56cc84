// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messageboxes.h"

namespace platform
{

namespace
{

// A typed list item is at most 80 characters: those, and ordinary paths, are quoted whole.
constexpr qsizetype MaxQuotedLength = 80;
constexpr qsizetype KeptStart = 40;
constexpr qsizetype KeptEnd = 30;

} // namespace

QString shortenedForMessage(const QString& text)
{
    if (text.size() <= MaxQuotedLength) {
        return text;
    }
    // Neither cut may split a character outside the BMP (an emoji) into half a pair: the start
    // leaves it out, the end takes it whole.
    qsizetype start = KeptStart;
    if (text.at(start - 1).isHighSurrogate()) {
        --start;
    }
    qsizetype end = text.size() - KeptEnd;
    if (text.at(end).isLowSurrogate()) {
        --end;
    }
    return text.left(start) + QChar(0x2026) + text.mid(end);
}

std::string shortenedForMessage(std::string_view utf8)
{
    if (std::ssize(utf8) <= MaxQuotedLength) {
        return std::string(utf8);
    }
    return shortenedForMessage(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
        .toStdString();
}

} // namespace platform
