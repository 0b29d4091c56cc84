// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"
#include "support/capturingsoundplayer.h"
#include "support/countingmessageboxes.h"
#include "support/faketimerhost.h"
#include "support/recordingspeechengine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

// The program as it starts, without a window: assets from the build's program folder, its own
// files in `dataFolder`, timers on a fake clock, messages counted, sounds and speech captured,
// no program started and no document opened.
struct TestProgram {
    FakeTimerHost* timers = nullptr;
    CountingMessageBoxes* messages = nullptr;
    std::shared_ptr<std::vector<std::filesystem::path>> soundsPlayed;
    std::unique_ptr<Program> program;

    // `speechEngine` null: a recording engine without voices. `randomSeed` makes the program's
    // chance repeat.
    // `adjust` may set hooks and services of its own before the program is made.
    explicit TestProgram(const std::filesystem::path& dataFolder,
                         std::unique_ptr<SpeechEngine> speechEngine = nullptr,
                         std::optional<std::uint32_t> randomSeed = std::nullopt,
                         const std::function<void(ProgramSetup&)>& adjust = {})
    {
        ProgramSetup setup;
        setup.randomSeed = randomSeed;
        setup.folders = {LEXIBLOC_APP_DIR, dataFolder};
        auto fakeTimers = std::make_unique<FakeTimerHost>();
        auto counting = std::make_unique<CountingMessageBoxes>();
        timers = fakeTimers.get();
        messages = counting.get();
        setup.timers = std::move(fakeTimers);
        setup.messages = std::move(counting);
        auto sounds = std::make_unique<CapturingSoundPlayer>();
        soundsPlayed = sounds->played;
        setup.sounds = std::move(sounds);
        setup.speechEngine =
            speechEngine ? std::move(speechEngine) : std::make_unique<RecordingSpeechEngine>();
        // Nothing is started from a test: the installer beside the program would open.
        setup.startProgram = [](const std::filesystem::path&) { return false; };
        setup.openDocument = [](const std::filesystem::path&, const std::function<void()>&) {};
        if (adjust) {
            adjust(setup);
        }
        program = std::make_unique<Program>(std::move(setup));
    }
};
