// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QTextEdit>

// The exercise editor's text box. A paste or a drop brings at most what the exercise has room
// for: the text widget takes seconds to lay out a text of a megabyte, and a board file could not
// give such a text back anyway.
class ExerciseTextBox : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

    // Characters the whole text may count, asked at each paste; `refused` is called when a paste
    // or a drop was cut.
    void limitText(std::function<int()> room, std::function<void()> refused);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    // The text, then the arcs joining the letters of one sound when the colours show sounds.
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<int()> room; // empty: no limit
    std::function<void()> refused;
};
