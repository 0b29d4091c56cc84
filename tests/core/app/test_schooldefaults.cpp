// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsinforce.h"
#include "settings/settingsrecord.h"
#include "state/timerid.h"
#include "support/settingsfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

namespace
{

// One run of the program on the child's `data` folder, under the school's `school`, its
// deferred start-up done.
struct ProgramRun {
    // Owned by the run: leaving the enclosing block destroys this program before the next run
    // opens the same folder.
    std::unique_ptr<TestProgram> test;

    // The callback holds `school` by reference, often a temporary that dies at the end of the
    // caller's declaration, so it may only be run while this constructor lasts. It copies the
    // school into the setup, ahead of start().
    ProgramRun(const TempFolder& data, const SchoolSetup& school)
        : test(std::make_unique<TestProgram>(data.path(), nullptr, std::nullopt,
                                             [&](ProgramSetup& setup) { setup.school = school; }))
    {
        // The timer is fired by hand once start() has returned, so a test finds the start-up
        // finished without waiting for the delay.
        test->program->start();
        test->timers->fire(DeferredStartupTimer);
    }
    Program& program() { return *test->program; }
    const ProgramState& state() { return test->program->state(); }
    SettingsChoices& panel() { return test->program->settingsChoices(); }
};

// The keys are setting names. The two arguments are independent: a name in `locked` need not have
// a value in `defaults`. The other fields of the setup keep their initial values, and a test that
// needs one sets it afterwards.
SchoolSetup schoolGiving(std::map<std::string, int, std::less<>> defaults,
                         std::set<std::string, std::less<>> locked = {})
{
    SchoolSetup school;
    school.defaults = std::move(defaults);
    school.locked = std::move(locked);
    return school;
}

} // namespace

// The settings file keeps every field at each save: the rate written there because the child
// changed the keys' colours is not the child's rate, and the school's next default reaches it.
TEST(SchoolDefaults, TheSchoolsValueHoldsUntilTheChildChoosesOtherwise)
{
    // Declared outside the blocks because the three runs share it: the files left in this folder
    // are all that passes from one run to the next.
    TempFolder data;
    {
        ProgramRun run(data, schoolGiving({{"rateSlider", 14}, {"zoomIndex", 2}}));
        // The panel's rate is the slider less ten: 14 gives 4 here, 16 gives 6 in the second run,
        // and the chosen 11 gives 1 in the third.
        EXPECT_EQ(run.state().speech.panelRate, 4);
        EXPECT_EQ(run.state().panel.zoomIndex, 2);
        run.panel().chooseColourScheme(1); // writes the whole record, rate and zoom included
    }
    {
        // The saved record now holds the first school's rate 14 and zoom 2, but only the colours
        // were chosen, so the new defaults replace both.
        ProgramRun run(data, schoolGiving({{"rateSlider", 16}, {"zoomIndex", 1}}));
        EXPECT_EQ(run.state().speech.panelRate, 6) << "the school's new rate";
        EXPECT_EQ(run.state().panel.zoomIndex, 1);
        EXPECT_EQ(run.state().panel.colourIndex, 1) << "the child's own choice";
        run.panel().chooseRate(11);
    }
    // A default competes here with each of the child's two choices: slider 3 loses to 11 and
    // colour scheme 2 to 1. The zoom has neither a choice nor a default, so it keeps the 1 saved
    // by the second run.
    ProgramRun run(data, schoolGiving({{"rateSlider", 3}, {"colourScheme", 2}}));
    EXPECT_EQ(run.state().speech.panelRate, 1) << "the child's rate, once chosen";
    EXPECT_EQ(run.state().panel.colourIndex, 1);
    EXPECT_EQ(run.state().panel.zoomIndex, 1) << "the last value in force, with no default now";
}

TEST(SchoolDefaults, ALockedSettingTakesTheSchoolsValueWhateverWasSavedAndCannotChange)
{
    TempFolder data;
    {
        // An empty setup locks nothing, so these choices are accepted and saved. Each differs from
        // the value the locks must give in the next run, otherwise the checks there would pass
        // without any lock.
        ProgramRun run(data, {});
        run.panel().chooseColourScheme(1);
        run.panel().chooseRate(3);
        run.panel().chooseTypeface(LetterTypeface::OpenDyslexic);
        run.panel().chooseSyllableReading(true);
    }
    // Locked with a value, and locked without one: the program's own default.
    ProgramRun run(
        data, schoolGiving({{"colourScheme", 2}, {"police", 1}},
                           {"colourScheme", "rateSlider", "police", "syllabes", "randomDraw"}));
    EXPECT_EQ(run.state().panel.colourIndex, 2);
    // The rate is locked without a value, so it is compared with a freshly made SpeechSettings:
    // neither the saved slider 3 nor a number written in the test counts.
    EXPECT_EQ(run.state().speech.panelRate, SpeechSettings{}.panelRate);
    EXPECT_EQ(run.state().readingAids.typeface, LetterTypeface::Andika);
    EXPECT_FALSE(run.state().readingAids.syllableReading);
    EXPECT_TRUE(run.panel().isLocked("colourScheme"));
    EXPECT_FALSE(run.panel().isLocked("zoomIndex"));

    // Choosing a locked setting is allowed but leaves the state as it was. Each value asked for
    // differs from the one in force, so an accepted choice would show below.
    run.panel().chooseColourScheme(0);
    run.panel().chooseRate(20);
    run.panel().chooseTypeface(LetterTypeface::LiberationSans);
    run.panel().chooseSyllableReading(true);
    EXPECT_EQ(run.state().panel.colourIndex, 2);
    EXPECT_EQ(run.state().speech.panelRate, SpeechSettings{}.panelRate);
    EXPECT_EQ(run.state().readingAids.typeface, LetterTypeface::Andika);
    EXPECT_FALSE(run.state().readingAids.syllableReading);
    // The random draw is changed through the word list editing, not the panel, so its lock has to
    // hold on that path too.
    run.program().wordListEditing().setRandomDraw(true);
    EXPECT_EQ(run.state().wordList.randomDraw, 0);
    EXPECT_TRUE(run.program().wordListEditing().isLocked(SettingId::RandomDraw));
    // The locked background colours are not chosen with the background icon either.
    SchoolSetup colours = schoolGiving({}, {"backgroundColour"});
    // A second folder keeps the choices saved above out of this program.
    TempFolder other;
    int asked = 0;
    TestProgram test(other.path(), nullptr, std::nullopt, [&](ProgramSetup& setup) {
        setup.school = colours;
        setup.hooks.chooseColour = [&](ColorRef) -> std::optional<ColorRef> {
            // The hook would answer with a colour, so a count of 0 shows that the lock stops the
            // command before anything is asked.
            ++asked;
            return rgb(1, 2, 3);
        };
    });
    test.program->start();
    test.timers->fire(DeferredStartupTimer);
    test.program->command(CommandIcon::Background);
    EXPECT_EQ(asked, 0);
}

// Files of a program before the school's defaults hold no list of what was chosen: a value other
// than the program's default was the child's.
TEST(SchoolDefaults, AnOlderProgramsFilesKeepTheirChangedValues)
{
    TempFolder data;
    // Only the rate leaves the program's default. The zoom in this record therefore does not count
    // as chosen, and the school's 2 replaces it below.
    SettingsRecord older;
    older.rateSlider = 12;
    data.write("defaut", encodeSettings(older));
    // The same rule applies to this file: police=2 differs from the default and holds against the
    // school's 1, while echo=0 is the default and gives way to the school's 1.
    data.write("aides", "echo=0\npolice=2\ncouleurs=0\nsyllabes=0\n");
    ProgramRun run(data, schoolGiving({{"rateSlider", 4}, {"zoomIndex", 2}, {"police", 1}, {"echo", 1}}));
    EXPECT_EQ(run.state().speech.panelRate, 2);
    EXPECT_EQ(run.state().panel.zoomIndex, 2);
    EXPECT_EQ(run.state().readingAids.typeface, LetterTypeface::OpenDyslexic);
    EXPECT_EQ(run.state().readingAids.letterEcho, LetterEcho::NameThenWord);
}

// Calls settingsInForce() directly, without a program. For each field a lock comes first, then the
// child's choice, then the school's default, then the saved value.
TEST(SchoolDefaults, TheRecordInForceFollowsLocksChoicesAndDefaultsFieldByField)
{
    const SettingsRecord saved = everyFieldChanged();
    ChosenSettings chosen;
    // With the list recorded, a saved field missing from `names` gives way to a school default, as
    // zoomIndex does below, even though it was changed.
    chosen.recorded = true;
    chosen.names = {"lineCount", "wordListPath", "cellsPerLine"};
    SchoolSetup school = schoolGiving({{"lineCount", 2}, {"cellsPerLine", 20}, {"zoomIndex", 1},
                                       {"autoAdvanceDelay", 7}},
                                      {"cellsPerLine", "randomDraw"});
    school.defaultWordListPath = "/ecole/animaux.txt";
    const SettingsRecord inForce = settingsInForce(saved, chosen, school);
    EXPECT_EQ(inForce.lineCount, saved.lineCount) << "chosen";
    EXPECT_EQ(inForce.lineCountIndex, saved.lineCountIndex);
    EXPECT_EQ(inForce.cellsPerLine, 20) << "locked, chosen or not";
    // The school gives only the value 20. The matching index is worked out from it, as index 3 is
    // from the delay of 7, so that the panel's selection agrees with the value.
    EXPECT_EQ(inForce.cellsPerLineIndex, 9) << "the selection follows";
    EXPECT_EQ(inForce.zoomIndex, 1);
    EXPECT_EQ(inForce.autoAdvanceDelay, 7);
    EXPECT_EQ(inForce.autoAdvanceIndex, 3);
    EXPECT_EQ(inForce.randomDraw, 0) << "locked without a value: the program's default";
    // The path is among the chosen names, so it wins over the school's defaultWordListPath. That
    // path is used in the last check, where there is no saved record.
    EXPECT_EQ(inForce.wordListPath, saved.wordListPath);
    EXPECT_EQ(inForce.rateSlider, saved.rateSlider) << "no default: as saved";
    EXPECT_EQ(settingsInForce(saved, chosen, {}), saved);
    EXPECT_EQ(settingsInForce(std::nullopt, {}, school).wordListPath, "/ecole/animaux.txt");
}

TEST(SchoolDefaults, TheDefaultsFilesProblemsAreSaidOnceAtStart)
{
    TempFolder data;
    SchoolSetup school;
    school.defaultsProblems = "Dans le fichier « /etc/xdg/lexi-bloc.conf », ligne 3";
    ProgramRun run(data, school);
    // Stops the test on an empty list, which front() must not be called on.
    ASSERT_EQ(run.test->messages->shown->size(), 1);
    EXPECT_EQ(run.test->messages->shown->front().toStdString(), school.defaultsProblems);
    // A later choice must not bring the start-up message back.
    run.panel().chooseRate(3);
    EXPECT_EQ(run.test->messages->shown->size(), 1);
}
