// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

namespace
{

// An engine that only has voices to list.
class VoicesOnly final : public SpeechEngine
{
public:
    explicit VoicesOnly(std::vector<VoiceInfo> voices) : listed(std::move(voices)) {}
    void speak(std::string_view) override {}
    void purge() override {}
    void waitUntilDone() override {}
    std::vector<VoiceInfo> voices() const override { return listed; }
    void selectVoice(std::string_view) override {}
    void setRate(int) override {}
    void setVolume(int) override {}

private:
    std::vector<VoiceInfo> listed;
};

// The program started with the given voices; the prompt, the installer and the end of the
// program are recorded.
struct StartedWithVoices {
    // Declared before `test`, so it is destroyed after the program that works in it.
    TempFolder folder;
    int prompts = 0;
    std::vector<std::filesystem::path> started;
    // Read each time the program tries to start something, so a test may change it before or after
    // start().
    bool installerStarts = true;
    std::vector<int> endedWith;
    // Last member, so the program goes first on destruction and its hooks never outlive the
    // counters they write to.
    std::unique_ptr<TestProgram> test;

    void start(std::vector<VoiceInfo> voices)
    {
        // A second start() builds the new program in the same folder before the old one is
        // destroyed. The counters are not reset, so `prompts` adds up over the starts.
        test = std::make_unique<TestProgram>(
            folder.path(), std::make_unique<VoicesOnly>(std::move(voices)), std::nullopt,
            [this](ProgramSetup& setup) {
                // This hook and the two below hold `this`: the structure must stay where it is,
                // neither copied nor moved, while its program lives.
                setup.hooks.showVoicePrompt = [this] { ++prompts; };
                setup.hooks.quit = [this](int status) { endedWith.push_back(status); };
                setup.startProgram = [this](const std::filesystem::path& program) {
                    started.push_back(program);
                    return installerStarts;
                };
            });
        test->program->start();
        test->timers->advance(600); // the deferred start-up
    }
    Program& program() { return *test->program; }
};

const VoiceInfo French{"French (France)", "roa/fr", "fr-fr"};
const VoiceInfo Afrikaans{"Afrikaans", "gmw/af", "af"};

} // namespace

// "Ne plus voir ce message" holds whatever the cause of the silence: with no speech data at
// all, nothing else is said at each start instead.
TEST(VoicePrompt, ShownAtStartOnlyWithoutAFrenchVoiceAndWithoutTheMarker)
{
    struct Case {
        const char* what;
        std::vector<VoiceInfo> voices;
        bool marker;
        int prompts;
    };
    const Case cases[] = {
        {"no voice at all", {}, false, 1},
        {"no French voice", {Afrikaans}, false, 1},
        {"a French voice", {Afrikaans, French}, false, 0},
        {"no voice at all, told not to come back", {}, true, 0},
        {"no French voice, told not to come back", {Afrikaans}, true, 0},
    };
    for (const Case& c : cases) {
        // A new structure for each case: a marker or a prompt count left by the case before would
        // spoil the next one.
        StartedWithVoices run;
        if (c.marker) {
            // Must be there before start(), since the prompt is decided during the start-up.
            run.folder.write("noavertv", "");
        }
        run.start(c.voices);
        EXPECT_EQ(run.prompts, c.prompts) << c.what;
        // A silent program must not report the missing voices a second way, neither as a notice
        // nor as a message, whether the prompt is shown or not.
        EXPECT_TRUE(run.test->messages->notices->isEmpty()) << c.what;
        EXPECT_TRUE(run.test->messages->shown->isEmpty()) << c.what;
    }
}

TEST(VoicePrompt, TheBoxCreatesAndRemovesTheMarker)
{
    StartedWithVoices run;
    run.start({});
    const std::filesystem::path marker = run.folder.path() / "noavertv";
    run.program().voiceInstallation().setVoicePromptHidden(true);
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_TRUE(run.program().voiceInstallation().voicePromptHidden());
    run.program().voiceInstallation().setVoicePromptHidden(false);
    EXPECT_FALSE(std::filesystem::exists(marker));
    run.program().voiceInstallation().setVoicePromptHidden(true);
    // Same folder, so the marker put back just above is found. Were it ignored, the count, which
    // is 1 since the first start, would become 2.
    run.start({});
    EXPECT_EQ(run.prompts, 1) << "only the first start asked";
}

TEST(VoicePrompt, InstallingEndsTheProgramOnlyOnceTheInstallerHasStarted)
{
    StartedWithVoices starts;
    starts.start({});
    starts.program().voiceInstallation().installVoicesAndQuit();
    ASSERT_EQ(starts.started.size(), 1U);
    EXPECT_EQ(starts.started[0], std::filesystem::path(LEXIBLOC_APP_DIR) / "vocalsetup");
    // 450 and then 100 more make 550: the end has to fall between the two, which brackets the half
    // second without fixing its exact tick.
    starts.test->timers->advance(450);
    EXPECT_TRUE(starts.endedWith.empty()) << "half a second first";
    starts.test->timers->advance(100);
    EXPECT_EQ(starts.endedWith, std::vector<int>{0});
    EXPECT_FALSE(std::filesystem::exists(starts.folder.path() / "defaut")) << "nothing saved";

    StartedWithVoices fails;
    fails.installerStarts = false;
    fails.start({});
    fails.program().voiceInstallation().installVoicesAndQuit();
    // Far beyond the half second after which the other run ended, so an end that was merely late
    // would show here.
    fails.test->timers->advance(2000);
    EXPECT_TRUE(fails.endedWith.empty());
    ASSERT_EQ(fails.test->messages->shown->size(), 1);
    EXPECT_TRUE(fails.test->messages->shown->front().contains(QStringLiteral("n'a pas pu")));
}
