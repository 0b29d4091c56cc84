// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The editor's marks in an exercise text: square brackets around hidden characters, round
// brackets around linked ones.
enum class Mark { Hidden, Linked };

// The characters that open and close a mark of that kind.
QChar markOpening(Mark mark);
QChar markClosing(Mark mark);
// The blanks between words: space, tab, CR, LF and the editor's paragraph separator.
bool endsWord(QChar c);
// The text without any mark of that kind.
QString withoutMarks(QString text, Mark mark);

// A text with its selection, in character positions; start == end for no selection.
struct MarkedText {
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;

    bool operator==(const MarkedText&) const = default;
};

// "Cacher" / "Lier": the selection gets its marks around it, trailing blanks staying outside;
// marks of that kind inside it are dropped. With no selection every word is marked. The new
// selection covers what was put in its place.
MarkedText markSelection(const MarkedText& edit, Mark mark);

// Every run of characters between blanks (space, tab, CR, LF) is marked on its own; marks of
// that kind already in the text are dropped first.
QString markEveryWord(const QString& text, Mark mark);

// "Rendre visible" / "Délier": the selection is widened to the marks that enclose it and loses
// every mark of that kind; with no selection the whole text does.
MarkedText unmarkSelection(const MarkedText& edit, Mark mark);
