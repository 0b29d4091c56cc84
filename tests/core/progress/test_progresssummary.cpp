// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progressexport.h"
#include "progress/progressline.h"
#include "progress/progresssummary.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace
{

// Checks how progress events are summed up and exported. Two helpers build events, which are given
// straight to a tally in the first test and written to files for summariseProgress in the second.
// Both look at the rows by session, the chart and the missed words that come out. The last tests
// take finished rows and totals and check the CSV bytes and the rounding of means.
ProgressEvent item(const char* session, const char* list, const char* word, bool right,
                   int wrong = 0, int helps = 0, bool solution = false, int seconds = 10)
{
    ProgressEvent event;
    event.session = QString::fromUtf8(session);
    event.date = event.session;
    event.list = QString::fromUtf8(list);
    event.item = QString::fromUtf8(word);
    event.rightFirstTime = right;
    event.wrongLetters = wrong;
    event.helps = helps;
    event.solutionShown = solution;
    event.seconds = seconds;
    return event;
}

// Leaves the counts, the seconds and the right-first-time flag at their defaults, so the rows
// expected for exercises and puzzles hold a number of items and zeros.
ProgressEvent solved(ProgressKind kind, const char* session, const char* what)
{
    ProgressEvent event;
    event.kind = kind;
    event.session = QString::fromUtf8(session);
    event.date = event.session;
    event.item = QString::fromUtf8(what);
    return event;
}

// The first two are different sessions on the same day, which is what separates a chart by session
// from a chart by day.
const char* Monday = "2027-01-04T09:00:00";
const char* MondayLater = "2027-01-04T14:00:00";
const char* Tuesday = "2027-01-05T09:00:00";

} // namespace

TEST(ProgressSummaryTest, OneChildBySessionByActivityChartAndMissedWords)
{
    // Built with false, the tally gives one chart point per session, named by the full session
    // time.
    ProgressTally tally(false);
    tally.add(QStringLiteral("Léa"),
              {item(Monday, "animaux", "chat", true, 0, 0, false, 8),
               item(Monday, "animaux", "éléphant", false, 3, 1, false, 40),
               item(Monday, "animaux", "chien", false, 0, 0, true, 15),
               solved(ProgressKind::ExerciseSolved, Monday, "Complète"),
               item(Tuesday, "animaux", "éléphant", false, 1, 0, false, 20),
               item(Tuesday, "animaux", "chat", true), item(Tuesday, "fruits", "pomme", true),
               solved(ProgressKind::PuzzleFinished, Tuesday, "plumeto.jpg")});
    const ProgressSummary summary = tally.result();

    const QString lea = QStringLiteral("Léa");
    const QString animaux = QStringLiteral("animaux");
    // After the activity come items, right first time, wrong letters, helps, solutions and
    // seconds. Monday's animaux row has 3 items, 1 of them right, and 8 + 40 + 15 = 63 seconds;
    // Tuesday's has 20 + 10 = 30, the 10 being the helper's default.
    EXPECT_EQ(summary.bySession,
              (std::vector<ActivityRow>{
                  {lea, QString::fromUtf8(Monday), animaux, 3, 1, 3, 1, 1, 63},
                  {lea, QString::fromUtf8(Monday), exerciseActivity(), 1, 0, 0, 0, 0, 0},
                  {lea, QString::fromUtf8(Tuesday), animaux, 2, 1, 1, 0, 0, 30},
                  {lea, QString::fromUtf8(Tuesday), QStringLiteral("fruits"), 1, 1, 0, 0, 0, 10},
                  {lea, QString::fromUtf8(Tuesday), puzzleActivity(), 1, 0, 0, 0, 0, 0},
              }));
    // The session is left empty because these rows add up all of them: animaux has 3 + 2 = 5 items
    // and 63 + 30 = 93 seconds. Word lists come before exercises and puzzles, although an exercise
    // was added before fruits.
    EXPECT_EQ(summary.byActivity, (std::vector<ActivityRow>{
                                      {lea, {}, animaux, 5, 2, 4, 1, 1, 93},
                                      {lea, {}, QStringLiteral("fruits"), 1, 1, 0, 0, 0, 10},
                                      {lea, {}, exerciseActivity(), 1, 0, 0, 0, 0, 0},
                                      {lea, {}, puzzleActivity(), 1, 0, 0, 0, 0, 0},
                                  }));
    // Exercises and puzzles stay out of the chart: each day has four events but three dictation
    // items, with 1 right on Monday and 2 on Tuesday.
    EXPECT_EQ(summary.chart, (std::vector<ChartPoint>{{QString::fromUtf8(Monday), 3, 1},
                                                      {QString::fromUtf8(Tuesday), 3, 2}}));
    // A word counts once for each time it was not right first time, whatever the number of wrong
    // letters: éléphant gives 2, not 3 + 1. The word chien counts although it has no wrong letter,
    // as its solution was shown. The most missed word comes first.
    EXPECT_EQ(summary.missedWords, (std::vector<MissedWord>{{QStringLiteral("éléphant"), 2},
                                                            {QStringLiteral("chien"), 1}}));
}

TEST(ProgressSummaryTest, AClassChartGoesByDayAndAnUnreadableFileDoesNotHideTheOthers)
{
    TempFolder folder;
    folder.write("lea.tsv", progressHeader() + progressLine(item(Monday, "l", "chat", true)) +
                                progressLine(item(Tuesday, "l", "chat", false)));
    // The added line has its end but not its columns, so it is skipped and reported while Tom's
    // whole line still counts.
    folder.write("tom.tsv", progressHeader() + progressLine(item(MondayLater, "l", "chat", false)) +
                                "cassé\n");
    folder.write("liste.txt", "chat\r\n");
    const ProgressSummary summary =
        summariseProgress({{QStringLiteral("Léa"), folder.path() / "lea.tsv"},
                           {QStringLiteral("Tom"), folder.path() / "tom.tsv"},
                           {QStringLiteral("Zoé"), folder.path() / "liste.txt"},
                           {QStringLiteral("Noé"), folder.path() / "absent.tsv"}});
    // Léa's morning and Tom's afternoon fall into one point for Monday, 2 items with 1 right;
    // Tuesday has Léa's single miss.
    EXPECT_EQ(summary.chart, (std::vector<ChartPoint>{{QStringLiteral("2027-01-04"), 2, 1},
                                                      {QStringLiteral("2027-01-05"), 1, 0}}));
    // Misses are added across children: Léa's on Tuesday and Tom's on Monday.
    EXPECT_EQ(summary.missedWords, (std::vector<MissedWord>{{QStringLiteral("chat"), 2}}));
    ASSERT_EQ(summary.bySession.size(), 3U);
    EXPECT_EQ(summary.bySession[2].child, QStringLiteral("Tom"));
    // Noé's missing file is an empty record and gives no message; Tom's skipped line and Zoé's
    // foreign file give one each.
    ASSERT_EQ(summary.problems.size(), 2);
    EXPECT_EQ(summary.problems[0],
              QStringLiteral("Tom : 1 ligne(s) illisible(s) laissée(s) de côté."));
    EXPECT_TRUE(summary.problems[1].contains(QStringLiteral("liste.txt")));
}

TEST(ProgressExport, TheCsvIsWhatAFrenchSpreadsheetOpens)
{
    const std::vector<ActivityRow> rows = {
        {QStringLiteral("Léa"), QStringLiteral("2027-01-04T09:00:00"), QStringLiteral("animaux"), 3,
         1, 3, 1, 1, 64},
        {QStringLiteral("Tom; \"le grand\""), QStringLiteral("2027-01-04T09:00:00"),
         exerciseActivity(), 2, 0, 0, 0, 0, 0},
    };
    // The literals are split where a letter that is also a hexadecimal digit follows an escape: in
    // "\xA9ance" the a would be taken into the escape. The name with a semicolon and quotes is put
    // in quotes, with its own quotes doubled. The last column is the mean, 64 / 3 = 21,3.
    EXPECT_EQ(
        progressCsv(rows),
        "\xEF\xBB\xBF"
        "\xC3\x89l\xC3\xA8ve;S\xC3\xA9"
        "ance;Activit\xC3\xA9;\xC3\x89l\xC3\xA9ments;Du premier "
        "coup;Lettres fausses;Aides;Solutions;Secondes en moyenne\r\n"
        "L\xC3\xA9"
        "a;2027-01-04T09:00:00;animaux;3;1;3;1;1;21,3\r\n"
        "\"Tom; \"\"le grand\"\"\";2027-01-04T09:00:00;Exercices fix\xC3\xA9s;2;0;0;0;0;0,0\r\n");
}

TEST(ProgressExport, MeansAreRoundedToATenthWithAComma)
{
    // A count of zero gives an empty text instead of a division. 1 / 20 = 0.05 lies halfway and
    // goes up to 0,1, and a whole mean keeps its decimal, as in 5,0.
    const std::vector<std::tuple<int, int, const char*>> cases = {
        {0, 0, ""}, {10, 4, "2,5"}, {1, 3, "0,3"}, {2, 3, "0,7"}, {5, 1, "5,0"}, {1, 20, "0,1"}};
    for (const auto& [total, count, expected] : cases) {
        EXPECT_EQ(frenchMean(total, count), QString::fromUtf8(expected)) << total << "/" << count;
    }
}
