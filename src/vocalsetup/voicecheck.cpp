// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/voicecheck.h"

#include "common/mbrolavoices.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cstdio>
#include <QProcess>

namespace vocalsetup
{

namespace
{

// Reading espeak-ng's voice folder takes a fraction of a second; the bound only keeps a child
// that hangs from holding the window for good.
constexpr int ListTimeoutMs = 15000;

bool isFrench(const QString& language)
{
    return language == QLatin1String("fr") || language.startsWith(QLatin1String("fr-"));
}

} // namespace

int printVoiceLanguages()
{
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return 1;
    }
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr);
         voice != nullptr && *voice != nullptr; ++voice) {
        // `languages` is a list of (priority byte, name, NUL); the first name is the main one.
        const char* languages = (*voice)->languages;
        if (languages != nullptr && languages[0] != '\0' && languages[1] != '\0') {
            std::printf("%s\n", languages + 1);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

bool frenchVoiceCanSpeak(const QString& program)
{
    QProcess child;
    child.start(program, {QString::fromLatin1(ListVoicesSwitch)});
    if (!child.waitForFinished(ListTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        return false;
    }
    const QStringList languages =
        QString::fromUtf8(child.readAllStandardOutput()).toLower().split(QLatin1Char('\n'));
    return std::any_of(languages.begin(), languages.end(),
                       [](const QString& language) { return isFrench(language.trimmed()); });
}

std::filesystem::path espeakDataPath()
{
    // Only chooses the folder: the library itself is never set up in this process.
    espeak_ng_InitializePath(nullptr);
    const char* path = nullptr;
    espeak_Info(&path);
    return path != nullptr ? std::filesystem::path(path) : std::filesystem::path();
}

bool canadianVoiceCanSpeak()
{
    const std::vector<MbrolaVoice> voices =
        usableFrenchMbrolaVoices(systemMbrolaSearch(espeakDataPath()));
    return std::any_of(voices.begin(), voices.end(),
                       [](const MbrolaVoice& voice) { return voice.language == "fr-ca"; });
}

bool voiceCanSpeak(Voice voice, const QString& program)
{
    switch (voice) {
    case Voice::French:
        return frenchVoiceCanSpeak(program);
    case Voice::Canadian:
        return canadianVoiceCanSpeak();
    }
    return false;
}

} // namespace vocalsetup
