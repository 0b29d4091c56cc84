// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "gui/dialogs/cconfigabc.h"
#include "settings/settingsfile.h"
#include "speech/espeakengine.h"
#include "state/timerid.h"
#include "support/capturingaudiosink.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "support/viewfixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace
{

// The panel over a started program that has the real French voices.
struct OpenPanel {
    // Declared first so that it is destroyed last, after the program that reads and writes its
    // files.
    TempFolder folder;
    // Points into the engine that the test program owns. It is valid only while that program
    // lives, so it must not be used once a test has replaced the program.
    RecordingSpeechEngine* engine = nullptr;
    std::unique_ptr<TestProgram> test;
    // Declared after the program because it is built on the program's settings choices and must be
    // destroyed first.
    std::unique_ptr<CConfigABC> panel;

    explicit OpenPanel(const SchoolSetup& school = {})
    {
        // The start-up board: the French module with "le chat", which the tests below count, paint
        // and compare.
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat");
        // The recorder wraps the real engine, so the voice list is genuine, while the sink
        // captures the sound in place of playing it.
        auto recording = std::make_unique<RecordingSpeechEngine>(
            EspeakEngine::create(std::make_unique<CapturingAudioSink>()));
        // Taken before the move below, which hands the engine over and leaves the local pointer
        // empty.
        engine = recording.get();
        test = std::make_unique<TestProgram>(folder.path(), std::move(recording), std::nullopt,
                                             [&](ProgramSetup& setup) { setup.school = school; });
        test->program->start();
        // The test's timers are fired by hand, so the work put off at start is run here, before
        // the panel is made.
        test->timers->fire(DeferredStartupTimer);
        panel = std::make_unique<CConfigABC>(test->program->settingsChoices());
        panel->show();
    }
    ProgramState& state() { return test->program->state(); }
    template <typename Control> Control* find(const char* name)
    {
        auto* control = panel->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Decodes the settings file afresh at each call, so a test sees what was really written to
    // disk and not the program's memory. The decoder needs the number of voices, taken from the
    // running program.
    SettingsRecord saved() const
    {
        return decodeSettings(folder.read("defaut"), state().voices.voiceCount());
    }
    const ProgramState& state() const { return test->program->state(); }
};

TEST(ConfigurationPanel, EachControlChangesTheProgramAndTheSavedRecord)
{
    // One row per control: act works the control as a user would, and check compares the running
    // state with the record read back from the file.
    struct Case {
        const char* what;
        std::function<void(OpenPanel&)> act;
        std::function<void(const ProgramState&, const SettingsRecord&)> check;
    };
    const Case cases[] = {
        {"automatic placement",
         [](OpenPanel& p) { p.find<QCheckBox>("autoPlacementCheck")->click(); },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.panel.autoPlacement, 1);
             EXPECT_EQ(r.autoPlacement, 1);
         }},
        {"sound effects",
         [](OpenPanel& p) { p.find<QCheckBox>("soundEffectsCheck")->click(); },
         [](const ProgramState& s, const SettingsRecord& r) {
             // The box stands for having the effects, while the state and the record store their
             // absence. One click unticks it and so gives 1 in both.
             EXPECT_EQ(s.display.effectsMuted, 1);
             EXPECT_EQ(r.soundEffectsOff, 1);
         }},
        {"visual effects",
         [](OpenPanel& p) { p.find<QCheckBox>("visualEffectsCheck")->click(); },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.display.visualEffectsMuted, 1);
             EXPECT_EQ(r.visualEffectsOff, 1);
         }},
        {"colours", [](OpenPanel& p) { p.find<QComboBox>("colourCombo")->setCurrentIndex(2); },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.keys.colourScheme, 2);
             // The scheme is checked in the key picture as well as in the setting, because a
             // changed setting alone would leave the keys drawn in the old colours.
             EXPECT_EQ(s.keys.picture.colourScheme, 2);
             EXPECT_EQ(r.colourScheme, 2);
         }},
        {"zoom 1.5", [](OpenPanel& p) { p.find<QComboBox>("zoomCombo")->setCurrentIndex(2); },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.board.cellSize, QSize(60, 60));
             // The third entry is zoom 1.5, and 0.67 is about 1 / 1.5.
             EXPECT_FLOAT_EQ(s.keyboard.iconScale, 0.67F);
             EXPECT_EQ(s.commandBar.iconSize, 48);
             EXPECT_EQ(r.zoomIndex, 2);
         }},
        {"one line", [](OpenPanel& p) { p.find<QComboBox>("linesCombo")->setCurrentIndex(0); },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.board.lineCount, 1);
             // The record holds both the count and its place in the list, and the two differ: one
             // line is entry 0, as 40 cells is entry 19 below. Both must be written together.
             EXPECT_EQ(r.lineCount, 1);
             EXPECT_EQ(r.lineCountIndex, 0);
         }},
        {"forty cells", [](OpenPanel& p) { p.find<QComboBox>("cellsCombo")->setCurrentIndex(19); },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.board.cellsPerLine, 40);
             EXPECT_EQ(r.cellsPerLine, 40);
             EXPECT_EQ(r.cellsPerLineIndex, 19);
         }},
        {"rate by the keyboard",
         [](OpenPanel& p) {
             QSlider* rate = p.find<QSlider>("rateSlider");
             rate->setFocus();
             // One press moves the slider by one step, from 8 to 9. The program's rate is the
             // slider's value less 10, so it goes from -2 to -1.
             QTest::keyClick(rate, Qt::Key_Right);
         },
         [](const ProgramState& s, const SettingsRecord& r) {
             EXPECT_EQ(s.speech.panelRate, -1);
             EXPECT_EQ(r.rateSlider, 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new program and folder for each case, so a click starts from the default value and no
        // case sees the settings of another.
        OpenPanel open;
        c.act(open);
        c.check(open.state(), open.saved());
        // Changing the size or the zoom lays the board again, so the text is checked after each
        // case, including those that should not touch it.
        EXPECT_EQ(open.state().exercise.editorText.substr(0, 7), "le chat")
            << "the child's board is kept";
    }
}

// Sets both limits one after the other on the same board, since the second choice has to work on a
// board already reduced to one line.
TEST(ConfigurationPanel, BoardSizeEdgesGiveOneLineOrFortyCells)
{
    OpenPanel open;
    open.find<QComboBox>("linesCombo")->setCurrentIndex(0);
    open.find<QComboBox>("cellsCombo")->setCurrentIndex(19);
    const ProgramState& state = open.state();
    EXPECT_EQ(state.board.lineCount, 1);
    EXPECT_EQ(state.board.cellsPerLine, 40);
    EXPECT_EQ(state.board.boardOrigin.x(), 100); // 40 cells leave too little room to centre
    // The array starts with the 41 keys, so entry 41 is the first tile laid from the text. The
    // space has no tile. The count must be right before that entry is read.
    ASSERT_EQ(state.tileSet.tileCount, 41 + 6); // "le chat": six letters
    EXPECT_EQ(state.tileSet.tiles[41].line, 0);
}

TEST(ConfigurationPanel, VoiceRateAndVolumeReachTheSpeechWorker)
{
    OpenPanel open;
    ProgramState& state = open.state();
    // With a single voice there would be no other one to choose below.
    ASSERT_GT(state.voices.voiceCount(), 1);
    QComboBox* voices = open.find<QComboBox>("voiceCombo");
    EXPECT_EQ(voices->count(), state.voices.voiceCount());
    // In French, in the table's order, which the saved voice index refers to.
    EXPECT_EQ(voices->itemText(0), QStringLiteral("Français (Belgique)"));
    // The list shows French names, but a voice is found by its engine identifier. Both share one
    // index, so the position found here is also the row in the list.
    const auto& identifiers = state.voices.voiceTokenPaths;
    const auto france = std::find(identifiers.begin(), identifiers.end(), "roa/fr");
    ASSERT_NE(france, identifiers.end());
    EXPECT_EQ(voices->itemText(static_cast<int>(france - identifiers.begin())),
              QStringLiteral("Français (France)"));

    // Picks an index that differs from the current one; setting a list to the entry it already
    // shows emits no change.
    const int other = state.voices.selectedVoiceIndex == 0 ? 1 : 0;
    voices->setCurrentIndex(other);
    EXPECT_EQ(open.engine->voice, state.voices.voiceTokenPaths[static_cast<size_t>(other)]);
    EXPECT_EQ(open.saved().voiceIndex, other);

    // The voice in force chosen again: nothing is applied, nothing is saved.
    std::filesystem::remove(open.folder.path() / "defaut");
    open.engine->voice.clear();
    // Called on the choices directly, because the list itself would not signal an unchanged index.
    open.test->program->settingsChoices().chooseVoice(other);
    EXPECT_FALSE(std::filesystem::exists(open.folder.path() / "defaut"));
    EXPECT_EQ(open.engine->voice, "");

    QSlider* rate = open.find<QSlider>("rateSlider");
    // Simulates holding the thumb. The new value must wait for the release, so that a drag does
    // not apply and save each position it passes.
    rate->setSliderDown(true);
    rate->setValue(14);
    EXPECT_EQ(state.speech.panelRate, -2) << "not while the thumb is held";
    rate->setSliderDown(false);
    // Slider value 14 less 10 gives 4.
    EXPECT_EQ(state.speech.panelRate, 4);
    // A voice marked for a boost gets 2 more than the panel's rate, so 4 reaches the engine as 6.
    // The panel's own value stays at 4.
    EXPECT_EQ(open.engine->rate, state.voices.rateBoostVoice ? 6 : 4);

    // The thumb isn't held here, so the value is applied at once, and it reaches the engine
    // unchanged.
    open.find<QSlider>("volumeSlider")->setValue(35);
    EXPECT_EQ(open.engine->volume, 35);
    EXPECT_EQ(state.speech.panelVolume, 35);
}

TEST(ConfigurationPanel, InstallButtonHidesThePanelAndSaysWhenTheInstallerIsMissing)
{
    OpenPanel open;
    // This fixture sets no launcher of its own, unlike the voice prompt's tests, and the launch
    // fails. The panel has to hide all the same, with one message explaining why.
    open.find<QPushButton>("installButton")->click();
    EXPECT_FALSE(open.panel->isVisible());
    ASSERT_EQ(open.test->messages->shown->size(), 1);
    EXPECT_TRUE(open.test->messages->shown->front().startsWith(
        QStringLiteral("Le programme d'installation des voix n'a pas pu être lancé")));
}

// The panel is made when first opened, not at start, and then stays for the run.
TEST(ConfigurationPanel, TheIconShowsThePanelAndNoBubbleAppearsOverIt)
{
    ViewFixture started({.startupMs = 600});
    // Only looks for the window by its object name and gives null if there is none, so that
    // searching can't itself cause the panel to be made.
    const auto findPanel = [] {
        QWidget* panel = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("CConfigABC")) {
                panel = window;
            }
        }
        return panel;
    };
    EXPECT_EQ(findPanel(), nullptr) << "made at start";
    started.click(CommandIcon::Config);
    QWidget* panel = findPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Configuration"));
    // Rests the pointer on the icon just clicked, where a help bubble would normally be due, then
    // lets a second of test time pass for it to appear.
    QTest::mouseMove(started.view, started.iconCentre(CommandIcon::Config));
    started.timers->advance(1000);
    EXPECT_TRUE(started.bubblesShown.isEmpty()) << started.bubblesShown.join(u'|').toStdString();
}

// Draws the program's current frame into an image of the window's size, so that two states can be
// compared pixel by pixel. The image isn't filled beforehand, so comparing whole images relies on
// drawFrame painting the full area.
QImage paint(const Program& program)
{
    QImage image(program.state().board.clientSize, QImage::Format_RGB32);
    QPainter painter(&image);
    program.drawFrame(painter);
    return image;
}

// The reading aids' lists and box: each choice goes to the program and its own file at once; a
// typeface redraws the keys and the tiles on the board, and the next start comes back to it.
TEST(ConfigurationPanel, TheReadingAidsAreChosenInThePanelAndKept)
{
    OpenPanel open;
    open.find<QComboBox>("letterEchoCombo")->setCurrentIndex(2);
    EXPECT_EQ(open.state().readingAids.letterEcho, LetterEcho::NameOnly);
    // The reference picture, taken with typeface 0 in force.
    const QImage before = paint(*open.test->program);
    const Tile& key = open.state().tileSet.tiles[0];
    const QRect keyArea(key.x, key.y, key.width, key.height);
    const QRect firstTile = cellRect(open.state().board, 0, 0);
    // Ends on 0 so that the last round shows the first drawing coming back exactly. Starting with
    // 0 would change nothing, as it is already selected.
    for (const int typeface : {1, 2, 0}) {
        SCOPED_TRACE(typeface);
        open.find<QComboBox>("typefaceCombo")->setCurrentIndex(typeface);
        EXPECT_EQ(open.state().readingAids.typeface, static_cast<LetterTypeface>(typeface));
        const QImage after = paint(*open.test->program);
        // The areas must match the reference for typeface 0 and differ for the other two. The key
        // and the placed tile are checked separately because both have to be redrawn.
        EXPECT_EQ(after.copy(keyArea) == before.copy(keyArea), typeface == 0);
        EXPECT_EQ(after.copy(firstTile) == before.copy(firstTile), typeface == 0);
    }
    // A value other than the default is left in force, so that finding it after the restart proves
    // it was read from the file.
    open.find<QComboBox>("typefaceCombo")->setCurrentIndex(2);
    EXPECT_FALSE(open.find<QCheckBox>("syllableReadingCheck")->isChecked());
    open.find<QCheckBox>("syllableReadingCheck")->click();
    EXPECT_TRUE(open.state().readingAids.syllableReading);
    const QImage chosen = paint(*open.test->program);
    // The aids have a file of their own, one key per line, where the number is the entry's index
    // in its list, and 0 or 1 for the box.
    EXPECT_EQ(open.folder.read("aides"), "echo=2\npolice=2\ncouleurs=0\nsyllabes=1\n");

    // The panel refers to the current program's choices, so it goes before that program is
    // replaced.
    open.panel.reset();
    // A second program on the same folder stands for the next start. It shares nothing with the
    // first except the files.
    open.test = std::make_unique<TestProgram>(open.folder.path());
    // The colours are not named here and so keep their default, matching the couleurs=0 just read
    // from the file.
    EXPECT_EQ(open.state().readingAids, (ReadingAids{.letterEcho = LetterEcho::NameOnly,
                                                     .typeface = LetterTypeface::OpenDyslexic,
                                                     .syllableReading = true}));
    EXPECT_TRUE(paint(*open.test->program) == chosen);
    // A newly made panel must take its entries from the program, not from the defaults of its
    // controls.
    CConfigABC again(open.test->program->settingsChoices());
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("typefaceCombo"))->currentIndex(), 2);
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("letterEchoCombo"))->currentIndex(), 2);
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("syllableReadingCheck"))->isChecked());
}

// "Couleurs": the letters of "le chat" take colours at once, the sounds are joined under the
// tiles, "aucune" gives the board back as it was, and the choice comes back at the next start.
TEST(ConfigurationPanel, TheLetterColoursAreChosenInThePanelAndKept)
{
    OpenPanel open;
    auto* colours = open.find<QComboBox>("letterColoursCombo");
    // The order of the entries is checked because their index is what gets saved: "sons" is entry
    // 3 and is written as couleurs=3. Moving an entry would change the meaning of saved files.
    QStringList items;
    for (int k = 0; k < colours->count(); ++k) {
        items.append(colours->itemText(k));
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("aucune"), QStringLiteral("syllabes"),
                                  QStringLiteral("syllabes orales"), QStringLiteral("sons")}));
    EXPECT_EQ(colours->currentIndex(), 0);
    const BoardGeometry& board = open.state().board;
    // In "le chat", cells 3 to 6 hold "chat". Uniting the first and last rectangles covers the
    // whole word.
    const QRect word = cellRect(board, 3, 0) | cellRect(board, 6, 0);
    // The strip between this line and the next. QRect's bottomLeft is still inside the word, so
    // one pixel is added to begin just below it.
    const QRect under(word.bottomLeft() + QPoint(0, 1), QSize(word.width(), board.lineGap));
    const QImage before = paint(*open.test->program);

    colours->setCurrentIndex(1);
    EXPECT_EQ(open.state().readingAids.colours, LetterColours::WrittenSyllables);
    const QImage syllables = paint(*open.test->program);
    EXPECT_NE(syllables.copy(word), before.copy(word));
    // Syllables colour only the letters; the strip below must stay as it was, since the joining
    // arcs belong to the sounds.
    EXPECT_EQ(syllables.copy(under), before.copy(under));
    colours->setCurrentIndex(3);
    const QImage sounds = paint(*open.test->program);
    EXPECT_NE(sounds.copy(under), before.copy(under)); // the arc under "ch"
    EXPECT_EQ(open.folder.read("aides"), "echo=0\npolice=0\ncouleurs=3\nsyllabes=0\n");
    colours->setCurrentIndex(0);
    EXPECT_TRUE(paint(*open.test->program) == before);
    // The oral syllables are chosen last, so the value found after the restart is neither the
    // default nor the one read from the file above.
    colours->setCurrentIndex(2);

    open.panel.reset();
    open.test = std::make_unique<TestProgram>(open.folder.path());
    EXPECT_EQ(open.state().readingAids.colours, LetterColours::OralSyllables);
    CConfigABC again(open.test->program->settingsChoices());
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("letterColoursCombo"))->currentIndex(), 2);
}

} // namespace

// Nothing moves (clicks land by position): a locked control is greyed where it stands, says why
// in its tooltip, and a note in the panel's free corner explains the grey.
TEST(ConfigurationPanel, TheSchoolsLockedControlsAreGreyedWhereTheyStand)
{
    // Measures the list in a panel without school settings. The inner scope destroys that panel
    // and its program before the locked one is made, and geometry() returns a copy that outlives
    // them.
    const QRect colourPlace = [] {
        OpenPanel free;
        // The note exists even with nothing locked, and is merely hidden.
        EXPECT_FALSE(free.find<QWidget>("schoolLockNote")->isVisible());
        for (QWidget* control : free.panel->findChildren<QWidget*>()) {
            // Greyed for want of the application's profile actions, which the fixture gives not.
            const QString name = control->objectName();
            if (name == QStringLiteral("profilesButton") ||
                name == QStringLiteral("changeProfileButton")) {
                continue;
            }
            EXPECT_TRUE(control->isEnabled()) << name.toStdString();
        }
        return free.find<QComboBox>("colourCombo")->geometry();
    }();
    SchoolSetup school;
    // The defaults give the values and the locked list says what may not be changed. "police" is
    // locked without a default, which shows that a lock works by itself.
    school.defaults = {{"colourScheme", 2}, {"rateSlider", 15}};
    school.locked = {"colourScheme", "rateSlider", "police"};
    OpenPanel open(school);
    const QString why = QStringLiteral("réglé par l'établissement");
    // One locked setting can grey more than its control: "colourScheme" takes the list and its
    // label, "rateSlider" the whole rate group, and "police" the typeface list.
    for (const char* name : {"colourCombo", "colourLabel", "rateGroup", "typefaceCombo"}) {
        SCOPED_TRACE(name);
        QWidget* control = open.find<QWidget>(name);
        EXPECT_FALSE(control->isEnabled());
        EXPECT_EQ(control->toolTip(), why);
    }
    // Settings that are not locked keep working controls, and have no tooltip that would wrongly
    // blame the school.
    for (const char* name : {"zoomCombo", "voiceGroup", "letterEchoCombo", "autoPlacementCheck"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(open.find<QWidget>(name)->isEnabled());
        EXPECT_TRUE(open.find<QWidget>(name)->toolTip().isEmpty());
    }
    EXPECT_EQ(open.find<QComboBox>("colourCombo")->geometry(), colourPlace);
    // A greyed control still shows the value in force, here the school's own 2 and 15, so the user
    // can see what was set.
    EXPECT_EQ(open.find<QComboBox>("colourCombo")->currentIndex(), 2);
    EXPECT_EQ(open.find<QSlider>("rateSlider")->value(), 15);
    QWidget* note = open.find<QWidget>("schoolLockNote");
    EXPECT_TRUE(note->isVisible());
    for (QWidget* control : open.panel->findChildren<QWidget*>()) {
        // Only the panel's direct children are compared, because geometry() is relative to the
        // parent, and a control inside a group has another origin. The note is left out as it
        // would meet itself.
        if (control != note && control->parentWidget() == open.panel.get() &&
            control->isVisible()) {
            EXPECT_FALSE(control->geometry().intersects(note->geometry()))
                << control->objectName().toStdString();
        }
    }
}
