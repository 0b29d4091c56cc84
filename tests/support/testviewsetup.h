// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/capturingsoundplayer.h"
#include "support/countingmessageboxes.h"
#include "support/faketimerhost.h"
#include "support/recordingspeechengine.h"
#include "gui/clexiblocview.h"

#include <filesystem>
#include <memory>

// A view set-up for tests: one folder for assets and writable files, timers on a fake clock,
// message boxes counted, sounds and speech captured, no bubble unless the test sets one, and
// file dialogs that are cancelled (a desktop dialog would wait for a person).
inline ViewSetup testViewSetup(const std::filesystem::path& folder,
                               std::unique_ptr<FakeTimerHost> timers = nullptr)
{
    ViewSetup setup;
    setup.programFolder = folder;
    setup.dataFolder = folder;
    setup.timers = timers ? std::move(timers) : std::make_unique<FakeTimerHost>();
    setup.messages = std::make_unique<CountingMessageBoxes>();
    setup.sounds = std::make_unique<CapturingSoundPlayer>();
    setup.speechEngine = std::make_unique<RecordingSpeechEngine>();
    const auto cancel = [](QWidget*, const QString&) { return QString(); };
    setup.exerciseFiles = {cancel, cancel};
    setup.wordListFiles = {cancel, cancel};
    setup.puzzleFiles = {cancel, cancel};
    setup.showModal = [](QDialog&) {}; // closed at once, as with "Fermer"
    return setup;
}
