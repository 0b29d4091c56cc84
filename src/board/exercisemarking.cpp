// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/exercisemarking.h"

#include <algorithm>

namespace
{

// Puts bracket marks into an exercise text or takes them out, returning a new text and selection
// and leaving the input as it was. markSelection and unmarkSelection first order and clamp the
// selection ends, so a selection made backwards or reaching past the text is accepted. They then
// build the new passage without the old marks of that kind and splice it in here, which also
// selects it. Marks of the other kind are treated as ordinary characters.
MarkedText replaced(const MarkedText& edit, int start, int end, const QString& by)
{
    MarkedText result;
    result.text = edit.text.left(start) + by + edit.text.mid(end);
    result.selectionStart = start;
    result.selectionEnd = start + static_cast<int>(by.size());
    return result;
}

} // namespace

QChar markOpening(Mark mark)
{
    return mark == Mark::Hidden ? QLatin1Char('[') : QLatin1Char('(');
}

QChar markClosing(Mark mark)
{
    return mark == Mark::Hidden ? QLatin1Char(']') : QLatin1Char(')');
}

bool endsWord(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n') || c == QChar::ParagraphSeparator;
}

QString withoutMarks(QString text, Mark mark)
{
    text.remove(markOpening(mark));
    text.remove(markClosing(mark));
    return text;
}

MarkedText markSelection(const MarkedText& edit, Mark mark)
{
    const int length = static_cast<int>(edit.text.size());
    const int start = std::clamp(std::min(edit.selectionStart, edit.selectionEnd), 0, length);
    const int end = std::clamp(std::max(edit.selectionStart, edit.selectionEnd), 0, length);
    if (start == end) {
        // Dropped marks may leave the text shorter than where the caret was.
        QString marked = markEveryWord(edit.text, mark);
        const int caret = std::min(start, static_cast<int>(marked.size()));
        return {std::move(marked), caret, caret};
    }
    const QString selected = withoutMarks(edit.text.mid(start, end - start), mark);
    // Looks for the last character that is not a blank: "le chat " becomes "[le chat] ". When the
    // selection holds only blanks, last ends at -1 and an empty pair of marks goes before them.
    qsizetype last = selected.size() - 1;
    while (last >= 0 && endsWord(selected[last])) {
        --last;
    }
    const QString marked = markOpening(mark) + selected.left(last + 1) + markClosing(mark) +
                           selected.mid(last + 1);
    return replaced(edit, start, end, marked);
}

QString markEveryWord(const QString& text, Mark mark)
{
    QString marked;
    bool open = false;
    for (const QChar c : withoutMarks(text, mark)) {
        // The mark opens at the first character after a blank and closes before the next blank, so
        // "le  chat" becomes "[le]  [chat]" with its blanks unchanged.
        if (!endsWord(c) && !open) {
            marked += markOpening(mark);
            open = true;
        } else if (endsWord(c) && open) {
            marked += markClosing(mark);
            open = false;
        }
        marked += c;
    }
    // A text that does not end in a blank leaves its last word open.
    if (open) {
        marked += markClosing(mark);
    }
    return marked;
}

MarkedText unmarkSelection(const MarkedText& edit, Mark mark)
{
    const int length = static_cast<int>(edit.text.size());
    int start = std::clamp(std::min(edit.selectionStart, edit.selectionEnd), 0, length);
    int end = std::clamp(std::max(edit.selectionStart, edit.selectionEnd), 0, length);
    if (start == end) {
        return {withoutMarks(edit.text, mark), 0, 0};
    }
    // Forward from the end up to the next opening mark: the last closing mark met ends the run.
    for (int at = end; at < length && edit.text[at] != markOpening(mark); ++at) {
        if (edit.text[at] == markClosing(mark)) {
            end = at + 1;
        }
    }
    // Backward from the start down to the previous closing mark: the last opening mark met
    // starts it. Both scans stop at the ends of the text.
    for (int at = start - 1; at >= 0 && edit.text[at] != markClosing(mark); --at) {
        if (edit.text[at] == markOpening(mark)) {
            start = at;
        }
    }
    // In "[le chat] noir" with "chat" selected (4 to 8), the scans widen the range to 0 to 9; the
    // result is "le chat noir" with 0 to 7 selected.
    return replaced(edit, start, end, withoutMarks(edit.text.mid(start, end - start), mark));
}
