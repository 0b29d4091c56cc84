// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise editor's "Cacher", "Lier", "Rendre visible" and "Délier" on any text and any
// selection the editor may report.
#include "board/exercisemarking.h"
#include "fuzzsupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

bool hasMarks(const QString& text, Mark mark)
{
    return text.contains(markOpening(mark)) || text.contains(markClosing(mark));
}

void requireSelectionInText(const MarkedText& edit)
{
    require(edit.selectionStart >= 0 && edit.selectionStart <= edit.selectionEnd &&
                edit.selectionEnd <= edit.text.size(),
            "selection inside the text");
}

// Runs that open on a non-blank, close on a blank or at the end, and hold no blank.
void requireEveryWordMarked(const QString& text, Mark mark)
{
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == markOpening(mark)) {
            require(!open && i + 1 < text.size() && !endsWord(text[i + 1]), "a run opens on a word");
            open = true;
        } else if (c == markClosing(mark)) {
            require(open, "a run closes after it opened");
            open = false;
        } else {
            require(open != endsWord(c), "words inside runs, blanks outside");
        }
    }
    require(!open, "every run closed");
}

// Only the selection changed, and only by marks of the kind asked.
void requireOnlySelectionChanged(const MarkedText& before, int start, int end,
                                 const MarkedText& after, Mark mark)
{
    requireSelectionInText(after);
    require(after.text.left(after.selectionStart) == before.text.left(start),
            "text before the selection kept");
    require(after.text.mid(after.selectionEnd) == before.text.mid(end),
            "text after the selection kept");
    require(withoutMarks(after.text, mark) == withoutMarks(before.text, mark),
            "only marks of that kind change");
}

void checkMark(const MarkedText& edit, Mark mark, int start, int end)
{
    const MarkedText marked = markSelection(edit, mark);
    if (start == end) {
        // The caret stays where it was, or at the end when dropped marks shortened the text.
        require(marked.text == markEveryWord(edit.text, mark), "no selection marks every word");
        const int caret = std::min(start, static_cast<int>(marked.text.size()));
        require(marked.selectionStart == caret && marked.selectionEnd == caret, "caret kept");
    } else {
        requireOnlySelectionChanged(edit, start, end, marked, mark);
        const QString selected =
            marked.text.mid(marked.selectionStart, marked.selectionEnd - marked.selectionStart);
        require(selected.startsWith(markOpening(mark)) && selected.count(markOpening(mark)) == 1 &&
                    selected.count(markClosing(mark)) == 1,
                "the selection gets one pair of marks");
    }
    // The marks just put are taken away again, when the text had none of that kind before.
    if (!hasMarks(edit.text, mark)) {
        require(unmarkSelection(marked, mark).text == edit.text, "unmark undoes mark");
    }
}

void checkUnmark(const MarkedText& edit, Mark mark, int start, int end)
{
    const MarkedText unmarked = unmarkSelection(edit, mark);
    if (start == end) {
        requireSelectionInText(unmarked);
        require(unmarked.text == withoutMarks(edit.text, mark), "no selection unmarks all");
        return;
    }
    // The marks taken out of the text all came from the widened selection.
    const int widenedEnd =
        unmarked.selectionEnd + static_cast<int>(edit.text.size() - unmarked.text.size());
    require(unmarked.selectionStart <= start && widenedEnd >= end, "the selection only widens");
    requireOnlySelectionChanged(edit, unmarked.selectionStart, widenedEnd, unmarked, mark);
    const QString selected =
        unmarked.text.mid(unmarked.selectionStart, unmarked.selectionEnd - unmarked.selectionStart);
    require(!hasMarks(selected, mark), "no mark left in the selection");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two 16-bit selection ends, negative ones and ones past the text included, then UTF-8 text.
    if (size < 4) {
        return 0;
    }
    const auto end16 = [data](std::size_t at) {
        return static_cast<int>(static_cast<std::int16_t>(data[at] | data[at + 1] << 8));
    };
    MarkedText edit;
    edit.selectionStart = end16(0);
    edit.selectionEnd = end16(2);
    edit.text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4),
                                  static_cast<qsizetype>(size - 4));
    const int length = static_cast<int>(edit.text.size());
    const int start = std::clamp(std::min(edit.selectionStart, edit.selectionEnd), 0, length);
    const int end = std::clamp(std::max(edit.selectionStart, edit.selectionEnd), 0, length);

    for (const Mark mark : {Mark::Hidden, Mark::Linked}) {
        checkMark(edit, mark, start, end);
        checkUnmark(edit, mark, start, end);
        const QString everyWord = markEveryWord(edit.text, mark);
        requireEveryWordMarked(everyWord, mark);
        require(withoutMarks(everyWord, mark) == withoutMarks(edit.text, mark),
                "marking every word changes only marks");
        require(markEveryWord(everyWord, mark) == everyWord, "marking every word twice");
    }
    return 0;
}
