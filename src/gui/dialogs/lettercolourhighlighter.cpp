// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/lettercolourhighlighter.h"

#include "board/wordreadings.h"
#include "view/letterinks.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <vector>

namespace
{

// The sounds of two letters or more of one line of the text, in its UTF-16 positions.
class SoundSpans : public QTextBlockUserData
{
public:
    std::vector<std::pair<int, int>> spans; // first and last position
};

} // namespace

LetterColourHighlighter::LetterColourHighlighter(QTextDocument* document,
                                                 std::function<Choice()> choice)
    : QSyntaxHighlighter(document), choice(std::move(choice))
{
}

// Works on one line at a time: asks for the choice, turns the line into code points, has it read,
// colours the letters and leaves the spans of the sounds on the block for drawSoundArcs.
void LetterColourHighlighter::highlightBlock(const QString& text)
{
    const Choice chosen = choice ? choice() : Choice{};
    if (chosen.colours == LetterColours::None) {
        // Removes the spans of an earlier pass, so that no arcs are drawn for a mode no longer
        // chosen.
        setCurrentBlockUserData(nullptr);
        return;
    }
    // The reading counts code points; the text box counts UTF-16 units.
    std::u32string line;
    // Entry n is the UTF-16 position of code point n. A letter, a character stored as a surrogate
    // pair and another letter give 0, 1, 3.
    std::vector<int> positions;
    for (qsizetype k = 0; k < text.size(); ++k) {
        positions.push_back(static_cast<int>(k));
        if (text.at(k).isHighSurrogate() && k + 1 < text.size() &&
            text.at(k + 1).isLowSurrogate()) {
            line.push_back(QChar::surrogateToUcs4(text.at(k), text.at(k + 1)));
            ++k;
        } else {
            line.push_back(text.at(k).unicode());
        }
    }
    const TextReadings readings = readEditorLine(line, chosen.corrections);
    for (std::size_t k = 0; k < readings.letters.size(); ++k) {
        if (!readings.letters[k]) {
            continue;
        }
        if (const std::optional<QColor> ink = letterInk(chosen.colours, *readings.letters[k])) {
            // The distance to the next code point, or to the end of the text for the last one:
            // with positions 0, 1, 3 in a text of 4 units, the lengths are 1, 2 and 1.
            const int length = k + 1 < positions.size()
                                   ? positions[k + 1] - positions[k]
                                   : static_cast<int>(text.size()) - positions[k];
            setFormat(positions[k], length, *ink);
        }
    }
    if (chosen.colours != LetterColours::Sounds || readings.sounds.empty()) {
        setCurrentBlockUserData(nullptr);
        return;
    }
    auto* spans = new SoundSpans;
    for (const SoundSpan& sound : readings.sounds) {
        // `first` and `count` are in code points, so the last letter is first + count - 1 and both
        // ends go through `positions`.
        spans->spans.emplace_back(positions[sound.first], positions[sound.first + sound.count - 1]);
    }
    setCurrentBlockUserData(spans); // the block owns it
}

// Uses what highlightBlock left on the blocks; a block without spans is skipped. The painter's
// state is saved and restored, as the painter belongs to the caller.
void drawSoundArcs(const QTextEdit& textBox, QPainter& painter)
{
    const QTextDocument* document = textBox.document();
    const QPointF scrolled(textBox.horizontalScrollBar()->value(),
                           textBox.verticalScrollBar()->value());
    const double width = 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const auto* sounds = dynamic_cast<const SoundSpans*>(block.userData());
        const QTextLayout* layout = block.layout();
        if (!sounds || !layout) {
            continue;
        }
        // From document to viewport coordinates: a block at height 300 with the text scrolled by
        // 250 is painted at 50.
        const QPointF origin =
            document->documentLayout()->blockBoundingRect(block).topLeft() - scrolled;
        for (const auto& [first, last] : sounds->spans) {
            const QTextLine line = layout->lineForTextPosition(first);
            // A sound cut by the end of a wrapped line gets no arc rather than a wrong one.
            if (!line.isValid() ||
                layout->lineForTextPosition(last).lineNumber() != line.lineNumber()) {
                continue;
            }
            // The middle of a letter, halfway between the cursor positions before and after it: 40
            // and 50 give 45.
            const double from = (line.cursorToX(first) + line.cursorToX(first + 1)) / 2.0;
            const double to = (line.cursorToX(last) + line.cursorToX(last + 1)) / 2.0;
            // Within the line's descent, so that the next line's letters are not crossed.
            const double top = line.y() + line.ascent() + line.descent() * 0.25;
            // With a descent of 10, the arc starts 2.5 below the baseline and is 6 deep, so it
            // ends at 8.5. Below a descent of 5 the minimum of 3 applies, to keep the arc visible
            // as a curve.
            const double depth = std::max(3.0, line.descent() * 0.6);
            QPainterPath path(origin + QPointF(from, top));
            // A cubic curve whose two control points are equally low reaches three quarters of
            // their depth, hence the factor 4 / 3: for a depth of 6 they lie at 8.
            path.cubicTo(origin + QPointF(from, top + depth * 4 / 3),
                         origin + QPointF(to, top + depth * 4 / 3), origin + QPointF(to, top));
            painter.strokePath(
                path, QPen(letterink::SoundArc, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter.restore();
}
