// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/viewfixture.h"

#include "support/capturingsoundplayer.h"

#include <gtest/gtest.h>
#include <QTest>

// Builds a started view on fake services and clicks it through Qt events. The data files are
// written first, raw pointers to the fakes are kept before their ownership moves into the set-up,
// and only then is the view made, shown and given its fake start-up time. The dialog answers are
// read from the fixture at each call, so a test can change them after construction.
ViewFixture::ViewFixture(ViewOptions options)
{
    for (const auto& [name, bytes] : options.files) {
        data.write(name, bytes);
    }
    ViewSetup setup;
    setup.folders = {options.programFolder.empty() ? data.path() : options.programFolder,
                     data.path()};
    auto fakeTimers = std::make_unique<FakeTimerHost>();
    timers = fakeTimers.get();
    setup.timers = std::move(fakeTimers);
    auto counting = std::make_unique<CountingMessageBoxes>();
    messages = counting.get();
    setup.messages = std::move(counting);
    setup.sounds = std::make_unique<CapturingSoundPlayer>();
    auto recording = std::make_unique<RecordingSpeechEngine>(std::move(options.voices));
    speech = recording.get();
    setup.speechEngine = std::move(recording);

    const auto answer = [this](QWidget*, const QString& start, const QStringList&) {
        dialogStarts.append(start);
        return chosenFile;
    };
    setup.exerciseFiles = {answer, answer};
    setup.wordListFiles = {answer, answer};
    setup.puzzleFiles = {answer, answer};
    setup.showModal = [](QDialog&) {}; // closed at once, as with "Fermer"
    setup.chooseColour = [this](const QColor&) { return colourToChoose; };
    setup.quit = [this](int status) { quitStatuses.push_back(status); };
    setup.showBubble = [this, realBubble = options.realBubble](
                           QWidget* owner, const BubbleSpot& spot, const QString& text) {
        // An empty text is kept out of the list but still reaches showBubble below, so a real
        // bubble also gets the request to hide.
        if (!text.isEmpty()) {
            bubblesShown.append(text);
        }
        if (realBubble) {
            showBubble(bubble, owner, spot, text);
        }
    };
    if (options.adjust) {
        // Runs last, so it can override any service above. It must leave the timers, messages and
        // speech engine in place, because the fixture already holds raw pointers to them.
        options.adjust(setup);
    }

    QWidget* window = nullptr;
    if (options.inFrame) {
        frame = std::make_unique<CMainFrame>(std::move(setup)); // starts the view itself
        view = frame->view();
        window = frame.get();
        if (options.shown) {
            frame->show();
        }
    } else {
        bareView = std::make_unique<CLexiBlocView>(std::move(setup));
        view = bareView.get();
        window = view;
        view->resize(1200, 850);
        if (options.shown) {
            view->show();
        }
        // No frame starts a bare view, so it is started by hand, once it has its size.
        view->OnCreate();
    }
    if (options.shown) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    if (options.startupMs > 0) {
        timers->advance(options.startupMs);
    }
}

QPoint ViewFixture::iconCentre(CommandIcon icon) const
{
    return view->pictureFit().windowPosition(
        state().commandBar.iconRects[static_cast<size_t>(icon)].center());
}

void ViewFixture::click(CommandIcon icon)
{
    QTest::mouseClick(view, Qt::LeftButton, {}, iconCentre(icon));
}
