// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/clexiblocview.h"
#include "gui/cmainframe.h"
#include "gui/tooltipbubble.h"
#include "support/countingmessageboxes.h"
#include "support/faketimerhost.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"
#include "view/commandicons.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

struct ViewOptions {
    // Pictures and sounds; empty: the data folder, which has none (twelve messages, counted).
    std::filesystem::path programFolder = LEXIBLOC_APP_DIR;
    // Written into the data folder before the program starts: (file name, bytes).
    std::vector<std::pair<std::string, std::string>> files{};
    // The view inside its frame window, as the program shows it (Ctrl+P, Ctrl+S, frame fit).
    bool inFrame = false;
    // false: made and started but not shown, for a test that shows it its own way.
    bool shown = true;
    // Fake time let pass once shown: 600 ms runs the deferred start-up.
    int startupMs = 0;
    // The real bubble window rather than only noting its texts.
    bool realBubble = false;
    // The engine behind the recording one; null: nothing is heard.
    std::unique_ptr<SpeechEngine> voices{};
    // Last changes to the set-up, for a service no other test needs (the printer).
    std::function<void(ViewSetup&)> adjust{};
};

// The program's view on fake services, as a widget test drives it: its own files in a scratch
// folder, timers on a fake clock, messages counted, speech recorded, and desktop dialogs replaced
// by answers the test sets (a desktop dialog would wait for a person).
class ViewFixture
{
public:
    explicit ViewFixture(ViewOptions options = {});
    ViewFixture(const ViewFixture&) = delete;
    ViewFixture& operator=(const ViewFixture&) = delete;

    ProgramState& state() { return view->state(); }
    const ProgramState& state() const { return view->state(); }
    // Window pixels, where the scaled scene shows the icon.
    QPoint iconCentre(CommandIcon icon) const;
    // A simulated click, delivered as Qt events to the view.
    void click(CommandIcon icon);
    QImage screen() const { return view->grab().toImage(); }

    TempFolder data;
    // Every file dialog (exercise, word list, puzzle) notes where it started and answers
    // `chosenFile`; empty: cancelled.
    QString chosenFile;
    QStringList dialogStarts;
    // The colour dialog's answer; none: cancelled.
    std::optional<QColor> colourToChoose;
    std::vector<int> quitStatuses;
    // The texts of the bubbles that appeared (hiding is not noted).
    QStringList bubblesShown;
    std::unique_ptr<TooltipBubble> bubble; // with `realBubble`, once first shown

    // Owned by the view.
    FakeTimerHost* timers = nullptr;
    CountingMessageBoxes* messages = nullptr;
    RecordingSpeechEngine* speech = nullptr;

    std::unique_ptr<CMainFrame> frame; // with `inFrame`
    CLexiBlocView* view = nullptr;

private:
    std::unique_ptr<CLexiBlocView> bareView;
};
