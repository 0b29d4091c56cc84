// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/voiceinstallation.h"

#include "platform/atomicfile.h"
#include "platform/messageboxes.h"
#include "state/timerid.h"

// Starts the voice installer from the program folder and keeps the hidden state of the voice
// prompt on disk, with no copy in memory. Quitting goes through a timer, which is started only
// once the installer has been launched, so a failed launch leaves the program running.
bool VoiceInstallation::installVoices()
{
    const std::filesystem::path installer = paths.programFolder / "vocalsetup";
    if (!startProgram(installer)) {
        messages.showMessage(
            QStringLiteral("Le programme d'installation des voix n'a pas pu être lancé : %1")
                .arg(platform::shortenedForMessage(QString::fromStdString(installer.string()))));
        return false;
    }
    return true;
}

void VoiceInstallation::installVoicesAndQuit()
{
    if (installVoices()) {
        timers.start(InstallerQuitTimer, 500);
    }
}

void VoiceInstallation::setVoicePromptHidden(bool hidden)
{
    const std::filesystem::path& marker = paths.voicePromptMarkerPath;
    std::error_code ignored;
    if (!hidden) {
        // Removing a marker that is already gone is no error, so showing the prompt twice is
        // harmless.
        std::filesystem::remove(marker, ignored);
    } else if (!std::filesystem::exists(marker, ignored)) {
        // The prompt comes back at the next start when the marker cannot be written, as
        // nothing is lost by that.
        (void)platform::writeFileAtomically(marker, {});
    }
}

bool VoiceInstallation::voicePromptHidden() const
{
    std::error_code ignored;
    // A failed check reads as no marker, so the prompt then counts as not hidden.
    return std::filesystem::exists(paths.voicePromptMarkerPath, ignored);
}
