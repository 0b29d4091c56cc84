// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QPlainTextEdit>

// The list manager's text box. Every paste and drop goes through `pasteFilter` (given the box's
// text before and after the insertion point and the text brought), so that a paste of megabytes
// is cut before the widget starts laying it out.
class ListTextBox : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    using PasteFilter =
        std::function<QString(QStringView before, QStringView pasted, QStringView after)>;
    void setPasteFilter(PasteFilter filter) { pasteFilter = std::move(filter); }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    PasteFilter pasteFilter;
};
