// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cavert2.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// Drives the voice installation prompt over a test program whose launcher only records the paths
// it is given. Each test builds its own Prompt, then clicks controls found by object name and
// looks at the marker file, the recorded launches and the timers. The members are destroyed in
// reverse order, so the window goes before the program it was built from, and the program before
// the list and folder it uses.
struct Prompt {
    TempFolder folder;
    std::vector<std::filesystem::path> started;
    std::unique_ptr<TestProgram> test;
    std::unique_ptr<CAvert2> prompt;

    Prompt()
    {
        test = std::make_unique<TestProgram>(
            folder.path(), nullptr, std::nullopt, [this](ProgramSetup& setup) {
                // Returning true reports a successful launch, so the prompt follows its normal
                // path while no installer runs.
                setup.startProgram = [this](const std::filesystem::path& program) {
                    started.push_back(program);
                    return true;
                };
            });
        prompt = std::make_unique<CAvert2>(test->program->voiceInstallation());
        prompt->show();
    }
    template <typename Control> Control* find(const char* name)
    {
        auto* control = prompt->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

} // namespace

TEST(VoicePromptWindow, ItsTextsAndItsBoxKeepTheMarkerInStep)
{
    Prompt open;
    EXPECT_EQ(open.prompt->windowTitle(),
              QStringLiteral("Installation des voix de synthèse vocale"));
    EXPECT_TRUE(open.find<QLabel>("messageLabel")
                    ->text()
                    .contains(QStringLiteral("<b>Voulez-vous installer cette voix ?</b>")));
    EXPECT_EQ(open.find<QLabel>("restartLabel")->text(),
              QStringLiteral("(redémarrez ensuite l'application)"));
    // This file exists exactly while the box is ticked, so it is looked for after each click.
    const std::filesystem::path marker = open.folder.path() / "noavertv";
    QCheckBox* box = open.find<QCheckBox>("dontShowAgainCheck");
    EXPECT_EQ(box->text(), QStringLiteral("Ne plus voir ce message"));
    box->click();
    EXPECT_TRUE(std::filesystem::exists(marker));
    box->click();
    EXPECT_FALSE(std::filesystem::exists(marker)) << "unticked: the prompt comes back";
    open.find<QPushButton>("closeButton")->click();
    EXPECT_FALSE(open.prompt->isVisible());
    EXPECT_TRUE(open.started.empty());
}

TEST(VoicePromptWindow, InstallingStartsTheInstallerAndEndsTheProgramSoon)
{
    Prompt open;
    open.find<QPushButton>("installButton")->click();
    EXPECT_FALSE(open.prompt->isVisible());
    ASSERT_EQ(open.started.size(), 1U);
    EXPECT_EQ(open.started[0].filename(), "vocalsetup");
    // The timer is only seen to be running; it isn't fired, so the program is still there to be
    // examined.
    EXPECT_TRUE(open.test->timers->isRunning(InstallerQuitTimer));
}
