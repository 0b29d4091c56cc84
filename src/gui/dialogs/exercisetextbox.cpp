// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/exercisetextbox.h"

#include "gui/dialogs/lettercolourhighlighter.h"

#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

// Limits what a paste or a drop may add to the text, and paints the sound arcs over it. The limit
// is a function asked at each insertion, so it may change between two pastes.
void ExerciseTextBox::limitText(std::function<int()> textRoom, std::function<void()> onRefused)
{
    room = std::move(textRoom);
    refused = std::move(onRefused);
}

void ExerciseTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!room || !source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // The document counts one more character than the text: the end of its last block.
    const QTextCursor cursor = textCursor();
    // What stays once the selection is replaced: 100 characters with 20 selected keep 101 - 1 - 20
    // = 80, so a room of 90 leaves 10.
    const int kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const int left = std::max(0, room() - kept);
    QString text = source->text();
    // Pairs go first; otherwise each "\r\n" would become two line ends and count twice.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const bool cut = text.size() > left;
    if (cut) {
        text.truncate(left);
        // Half a surrogate pair would become a stray character.
        if (!text.isEmpty() && text.back().isHighSurrogate()) {
            text.chop(1);
        }
    }
    insertPlainText(text);
    ensureCursorVisible();
    if (cut && refused) {
        refused();
    }
}

void ExerciseTextBox::paintEvent(QPaintEvent* event)
{
    // The arcs come second, so they lie over the text.
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    drawSoundArcs(*this, painter);
}
