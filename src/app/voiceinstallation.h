// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"
#include "platform/timerhost.h"
#include "state/programstate.h"

#include <filesystem>
#include <functional>

// The voice installer beside the program, as the configuration panel and the voice prompt
// offer it.
class VoiceInstallation
{
public:
    // `startProgram` starts a program beside this one, detached; false when it could not start.
    VoiceInstallation(const Paths& paths, platform::MessageBoxes& messages,
                      platform::TimerHost& timers,
                      std::function<bool(const std::filesystem::path&)> startProgram)
        : paths(paths), messages(messages), timers(timers), startProgram(std::move(startProgram))
    {
    }

    // Starts the voice installer; a French message says so when it cannot be started. Returns
    // whether it started.
    bool installVoices();
    // The voice prompt's "Installer la voix": the installer starts and, half a second later,
    // the program ends without saving (the voices are found at the next start). When the
    // installer cannot start the program goes on.
    void installVoicesAndQuit();
    // The voice prompt's "Ne plus voir ce message": kept as the marker file's existence.
    void setVoicePromptHidden(bool hidden);
    bool voicePromptHidden() const;

private:
    const Paths& paths;
    platform::MessageBoxes& messages;
    platform::TimerHost& timers;
    std::function<bool(const std::filesystem::path&)> startProgram;
};
