// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cconfigabc.h"
#include "gui/dialogs/progresschartview.h"
#include "gui/dialogs/progresswindow.h"
#include "profiles/profilestore.h"
#include "progress/progressline.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

std::string line(const char* session, const char* list, const char* word, bool right)
{
    ProgressEvent event;
    event.session = QString::fromUtf8(session);
    // Rows given the same text share a session: the three rows of the account's record make two
    // sessions.
    event.date = event.session;
    event.list = QString::fromUtf8(list);
    event.item = QString::fromUtf8(word);
    event.rightFirstTime = right;
    event.wrongLetters = right ? 0 : 2;
    event.seconds = 9;
    return progressLine(event);
}

// The window over a started program whose own record holds two sessions, with a class folder
// of two children beside it; the file dialogs answer what the test sets.
struct OpenWindow {
    // Members are destroyed in reverse order, so the window goes before the program it views, and
    // the folder outlives both.
    TempFolder folder;
    std::unique_ptr<TestProgram> test;
    std::unique_ptr<ProgressWindow> window;
    QString exportAnswer;
    QString folderAnswer;

    OpenWindow()
    {
        // "éléphant" is missed once in each session and "chat" is right first time, so one missed
        // word with a count of 2 is expected.
        folder.write("progres.tsv", progressHeader() +
                                        line("2027-01-04T09:00:00", "animaux", "éléphant", false) +
                                        line("2027-01-04T09:00:00", "animaux", "chat", true) +
                                        line("2027-01-05T09:00:00", "animaux", "éléphant", false));
        test = std::make_unique<TestProgram>(folder.path() / "donnees");
        // copy_file does not create directories, so the target's folder must exist first. The copy
        // precedes start() so that the program starts with its record in place.
        std::filesystem::create_directories(folder.path() / "donnees");
        std::filesystem::copy_file(folder.path() / "progres.tsv",
                                   test->program->state().paths.progressFilePath);
        test->program->start();
        // Fired by hand, so the deferred part of the start-up is done before the window is built,
        // without waiting on a clock.
        test->timers->fire(DeferredStartupTimer);
        // The empty name leaves tom without a profil.txt, which makes the window fall back on the
        // name of his home folder.
        for (const auto& [home, name, word] :
             {std::tuple{"lea", "Léa", "maison"}, std::tuple{"tom", "", "chien"}}) {
            const std::filesystem::path data =
                folder.path() / "classe" / home / ".local" / "share" / "Lexi-Bloc";
            std::filesystem::create_directories(data);
            // TempFolder::write is given a path relative to its root, hence the conversion from
            // the full path.
            folder.write((data / "progres.tsv").lexically_relative(folder.path()).string(),
                         progressHeader() + line("2027-01-06T10:00:00", "maison", word, false));
            if (*name) {
                folder.write((data / "profil.txt").lexically_relative(folder.path()).string(),
                             std::string(name) + "\nchat\n");
            }
        }
        // Both callbacks capture this, so the object must stay where it was constructed.
        window = std::make_unique<ProgressWindow>(
            test->program->progressViewing(),
            ProgressWindowDialogs{[this](QWidget*, const QString&) { return exportAnswer; },
                                  [this](QWidget*) { return folderAnswer; }});
        window->show();
    }
    template <typename Control> Control* find(const char* name)
    {
        auto* control = window->findChild<Control*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; the message names the missing control.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QStringList comboItems()
    {
        QStringList items;
        auto* combo = find<QComboBox>("childCombo");
        for (int i = 0; i < combo->count(); ++i) {
            items.push_back(combo->itemText(i));
        }
        return items;
    }
    QString status() { return find<QLabel>("statusLabel")->text(); }
    // The chart's class has no meta-object of its own: found by name, then cast.
    const ProgressChartView& chart()
    {
        // The cast to a reference throws std::bad_cast if the widget is of another class, which
        // fails the test.
        return dynamic_cast<const ProgressChartView&>(*find<QWidget>("chart"));
    }
};

} // namespace

TEST(ProgressWindowTest, ShowsTheAccountsRecordTablesChartAndMissedWords)
{
    OpenWindow open;
    EXPECT_EQ(open.comboItems().size(), 1);
    const QAbstractItemModel* bySession = open.find<QTableView>("sessionTable")->model();
    EXPECT_EQ(bySession->rowCount(), 2) << "one row per session of the list";
    EXPECT_EQ(bySession->data(bySession->index(0, 1)).toString(),
              QStringLiteral("04/01/2027 09:00"));
    // All three rows belong to "animaux", so two sessions still make one list.
    EXPECT_EQ(open.find<QTableView>("listTable")->model()->rowCount(), 1);
    EXPECT_EQ(open.chart().points().size(), 2U);
    auto* missed = open.find<QListWidget>("missedList");
    ASSERT_EQ(missed->count(), 1);
    EXPECT_EQ(missed->item(0)->text(), QStringLiteral("éléphant (2 fois)"));
}

TEST(ProgressWindowTest, TheClassFolderAddsEachChildAndTheWholeClass)
{
    OpenWindow open;
    open.folderAnswer = QString::fromStdString((open.folder.path() / "classe").string());
    QTest::mouseClick(open.find<QPushButton>("classFolderButton"), Qt::LeftButton);
    const QStringList items = open.comboItems();
    // The whole class, the account's own record, Léa and tom. The class entry counts 3 pupils
    // because the account is one of them, while the status counts only the 2 records found in the
    // folder.
    ASSERT_EQ(items.size(), 4) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(items[0], QStringLiteral("Toute la classe (3 élèves)"));
    EXPECT_TRUE(items.contains(QStringLiteral("Léa")));
    EXPECT_TRUE(items.contains(QStringLiteral("tom"))) << "named by its home folder";
    EXPECT_TRUE(open.status().startsWith(QStringLiteral("2 relevé(s) de progrès trouvé(s)")))
        << open.status().toStdString();
    // The whole class: every child's missed words; the chart by day.
    EXPECT_EQ(open.find<QListWidget>("missedList")->count(), 3);
    // The 4th, 5th and 6th of January: both children worked on the 6th and share one point.
    EXPECT_EQ(open.chart().points().size(), 3U);

    // The same folder again adds nobody twice.
    QTest::mouseClick(open.find<QPushButton>("classFolderButton"), Qt::LeftButton);
    EXPECT_EQ(open.comboItems().size(), 4);
}

TEST(ProgressWindowTest, TheAccountsChildrenAreShownAndOneAddedSinceAppearsAtTheNextShow)
{
    OpenWindow open;
    const std::filesystem::path account = open.test->program->state().paths.accountFolder;
    ProfileStore store(account);
    const std::optional<Profile> lea = store.create(QStringLiteral("Léa"), "chat").profile;
    ASSERT_TRUE(lea);
    std::filesystem::copy_file(open.folder.path() / "progres.tsv", lea->folder / "progres.tsv");
    // The window was first shown before the profile existed; showing it again is what refreshes
    // the choices.
    open.window->hide();
    open.window->show();
    EXPECT_EQ(open.comboItems(), QStringList{QStringLiteral("Léa")})
        << "the children's records, not the account's own";

    ASSERT_TRUE(store.create(QStringLiteral("Tom"), "chien").profile);
    open.folderAnswer = QString::fromStdString((open.folder.path() / "classe").string());
    QTest::mouseClick(open.find<QPushButton>("classFolderButton"), Qt::LeftButton);
    open.window->hide();
    open.window->show();
    const QStringList items = open.comboItems();
    // The whole class, the account's Léa and Tom, then the class folder's Léa and tom: two records
    // with the same name both stay.
    ASSERT_EQ(items.size(), 5) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(items.mid(1, 2), (QStringList{QStringLiteral("Léa"), QStringLiteral("Tom")}));
    // The comparison is case-sensitive, so the profile "Tom" cannot satisfy it.
    EXPECT_TRUE(items.contains(QStringLiteral("tom"))) << "the class folder's records stay";
    auto* combo = open.find<QComboBox>("childCombo");
    combo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it.
    Q_EMIT combo->activated(1); // as the teacher's choice in the list
    EXPECT_EQ(open.find<QTableView>("sessionTable")->model()->rowCount(), 2)
        << "Léa's own record read from her folder";
}

TEST(ProgressWindowTest, ExportWritesTheCsvAndSaysWhere)
{
    OpenWindow open;
    const std::filesystem::path csv = open.folder.path() / "export.csv";
    open.exportAnswer = QString::fromStdString(csv.string());
    QTest::mouseClick(open.find<QPushButton>("exportButton"), Qt::LeftButton);
    const std::string bytes = open.folder.read("export.csv");
    // A UTF-8 byte order mark, then the header. The literal is split because the "a" of "ance" is
    // a hexadecimal digit and would be read as part of \xA9.
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;S\xC3\xA9"
                                  "ance;"))
        << bytes;
    // Two words, one right first time, two wrong letters; 9 seconds for each word gives 9,0, with
    // a decimal comma, and not their sum.
    EXPECT_NE(bytes.find(";2027-01-04T09:00:00;animaux;2;1;2;0;0;9,0\r\n"), std::string::npos)
        << bytes;
    EXPECT_TRUE(open.status().contains(QStringLiteral("export.csv")));

    // A folder that cannot be written is said in French, and nothing is written.
    open.exportAnswer = QString::fromStdString((open.folder.path() / "absent" / "x.csv").string());
    QTest::mouseClick(open.find<QPushButton>("exportButton"), Qt::LeftButton);
    EXPECT_TRUE(open.status().startsWith(QStringLiteral("Impossible d'écrire le fichier")))
        << open.status().toStdString();
}

TEST(ProgressWindowTest, TheRevisionListIsWrittenInTheOwnListsAndTakenByTheDictation)
{
    OpenWindow open;
    QTest::mouseClick(open.find<QPushButton>("revisionButton"), Qt::LeftButton);
    const ProgramState& state = open.test->program->state();
    const std::filesystem::path lists = state.paths.dataFolder / "Liste-de-mots";
    // A copy of the path: state is a reference, and its listPath changes at the second click.
    const std::filesystem::path written(state.wordList.listPath);
    EXPECT_EQ(written.parent_path(), lists);
    EXPECT_TRUE(written.filename().string().starts_with("revision-")) << written;
    // The words in memory hold é as the single byte E9, not as UTF-8. Only the missed word is
    // taken.
    EXPECT_EQ(state.words.fileOrderItems, (std::vector<std::string>{"\xE9l\xE9phant"}));
    EXPECT_TRUE(open.status().contains(QString::fromStdString(written.string())))
        << open.status().toStdString();

    // A second one the same day goes beside the first, never over it.
    QTest::mouseClick(open.find<QPushButton>("revisionButton"), Qt::LeftButton);
    EXPECT_NE(std::filesystem::path(state.wordList.listPath), written);
    EXPECT_TRUE(std::filesystem::exists(written));
}

TEST(ProgressWindowTest, TheConfigurationPanelsButtonOpensIt)
{
    OpenWindow open;
    CConfigABC panel(open.test->program->settingsChoices());
    int opened = 0;
    // The panel calls whatever it was given, so a counter stands in for opening the window.
    panel.attachProgressWindow([&opened] { ++opened; });
    panel.show();
    auto* button = panel.findChild<QPushButton*>(QStringLiteral("progressButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(420, 444, 340, 34));
    EXPECT_EQ(button->text(), QStringLiteral("Progrès…"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}
