// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform
{

// The program's few messages go through here: the product shows a message box with an OK button
// and the program's name as caption; tests count the messages instead of blocking on them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(const QString& text) = 0;
    // A message that does not wait for an answer, for what went wrong while the child goes on
    // (a save that failed): the same notice still on screen is brought forward, not repeated.
    virtual void showNotice(const QString& text) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
};

// A word, a file name or a path of the user's as a message quotes it. A message box lays out its
// whole text, which takes seconds for a word of some kilobytes: anything longer than a typed item
// keeps only its start and its end (where a path names its file), joined by "…".
QString shortenedForMessage(const QString& text);
// The same for a UTF-8 text (a path), for the messages kept as std::string.
std::string shortenedForMessage(std::string_view utf8);

} // namespace platform
