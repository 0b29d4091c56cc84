// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/services/filedialogs.h"

#include <memory>
#include <QDialog>

class WordListEditing;

namespace Ui
{
class COpenList2;
}

// The desktop's own dialogs for word lists, filtered on text files.
platform::FileDialogs desktopWordListFileDialogs();

// The list manager: the teacher opens, edits and saves a word list and sets how the dictation
// uses it. A modeless window of its own; every change goes to the program at once and is kept
// for the next run.
class COpenList2 : public QDialog
{
public:
    COpenList2(WordListEditing& lists, platform::FileDialogs dialogs, QWidget* parent = nullptr);
    ~COpenList2() override;

    // The options from the program's choices, without taking them as changes.
    void InitPanel();
    // The text box and the line naming the list from the program's list, after a list was
    // loaded.
    void showList();

    void OnOpenList();
    void OnSaveList();
    void OnListEdited();
    void OnRandomDraw();
    void OnHideIcons();
    void OnAutoAdvanceChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    WordListEditing& lists;
    platform::FileDialogs dialogs;
    std::unique_ptr<Ui::COpenList2> ui;
};
