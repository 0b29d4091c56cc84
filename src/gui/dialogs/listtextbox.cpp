// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/listtextbox.h"

#include <algorithm>
#include <QMimeData>
#include <QTextCursor>

// Rebuilds a paste or drop as a new text-only QMimeData holding what the filter returned, then
// lets the base class insert it.
void ListTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!pasteFilter || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString box = toPlainText();
    const QTextCursor cursor = textCursor();
    // The selection, if any, is what the paste replaces.
    const qsizetype start = std::clamp<qsizetype>(cursor.selectionStart(), 0, box.size());
    const qsizetype end = std::clamp<qsizetype>(cursor.selectionEnd(), start, box.size());
    const QString pasted = source->text();
    // With "cd" selected in "abcdef", the filter gets "ab" before and "ef" after.
    const QString fits =
        pasteFilter(QStringView(box).left(start), pasted, QStringView(box).mid(end));
    // Returning here leaves the box and its selection untouched.
    if (fits.isEmpty() && !pasted.isEmpty()) {
        return;
    }
    QMimeData kept;
    kept.setText(fits);
    QPlainTextEdit::insertFromMimeData(&kept);
}
