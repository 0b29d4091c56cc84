// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "progress/progressevent.h"
#include "state/module.h"

#include <QDateTime>

// The small services the program lends its modes and facets, each an interface of its own so
// that a mode or a panel's facet depends on what it asks for and never on the whole program.

// The screen, for changes made outside the window's own calls (a tick, a panel).
class FrameRequests
{
public:
    virtual ~FrameRequests() = default;
    // The frame is prepared again and the area the changes damaged is repainted.
    virtual void repaintChanges() = 0;
    // The window is asked to show the whole board and keyboard.
    virtual void fitFrame() = 0;
};

// Saves that failed: the child may go on meanwhile, what was on screen stays there.
class SaveReports
{
public:
    virtual ~SaveReports() = default;
    // A failed save is said in French in a notice that does not block; nothing for a success.
    virtual void reportFailedSave(const platform::WriteResult& result) = 0;
};

// Another module on screen, the one being left kept first.
class ModuleSwitching
{
public:
    virtual ~ModuleSwitching() = default;
    // Nothing happens when `target` is on screen already. When what the module must keep cannot
    // be saved, a board is held in memory (said once) and the switch goes on; the puzzle is left
    // unsaved only when the user says so.
    virtual void switchTo(Module target) = 0;
};

// The windows a mode's icons open: each is brought to the front, or asks a file of the user.
class PanelRequests
{
public:
    virtual ~PanelRequests() = default;
    virtual void showConfigurationPanel() = 0;
    virtual void showExerciseEditor() = 0;
    virtual void showListManager() = 0;
    virtual void showPuzzlePanel() = 0;
    // The list manager's open dialog, from the dictation when no list is loaded.
    virtual void chooseWordListToOpen() = 0;
    // The puzzle's open and save dialogs, then the file opened or written.
    virtual void choosePuzzleToOpen() = 0;
    virtual void choosePuzzleFileToSave() = 0;
};

// The child's progress record: what a mode records is added to the own folder's progress file.
class ProgressRecording
{
public:
    virtual ~ProgressRecording() = default;
    // The clock the record's dates come from, which the modes time their items with.
    virtual QDateTime now() const = 0;
    // Adds the event, dated now and given the session; a failed write is said once in French
    // and never stops the child.
    virtual void record(ProgressEvent event) = 0;
};
