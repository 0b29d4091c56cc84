// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/readingaids.h"

#include <functional>
#include <QSyntaxHighlighter>

class PronunciationTable;
class QPainter;
class QTextEdit;

// Colours the exercise editor's text after the reading of its words, as the board's tiles are
// coloured: the syllables in two colours, silent letters in grey, and in the sounds' mode the
// letters of one sound joined by an arc (drawn by drawSoundArcs). Only the text's look changes,
// never the text.
class LetterColourHighlighter : public QSyntaxHighlighter
{
public:
    struct Choice {
        LetterColours colours = LetterColours::None;
        const PronunciationTable* corrections = nullptr;
    };

    // `choice` is asked at each line coloured.
    LetterColourHighlighter(QTextDocument* document, std::function<Choice()> choice);

protected:
    void highlightBlock(const QString& text) override;

private:
    std::function<Choice()> choice;
};

// The arcs of the sounds the highlighter found, under the letters laid out in the text box's
// viewport; `painter` paints on that viewport.
void drawSoundArcs(const QTextEdit& textBox, QPainter& painter);
