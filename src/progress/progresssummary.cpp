// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progresssummary.h"

#include "platform/messageboxes.h"
#include "progress/progressfile.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace
{

// Turns progress events into per-activity rows, chart points and a list of missed words. Each
// source is read, then its events pass in one batch to ProgressTally::add, which builds that
// child's rows in local maps and appends them. The chart and the missed words are shared by all
// the children and grow in the tally from call to call. An event's activity name depends on its
// kind, and a dictation without a list name falls back on a general one.
QString activityOf(const ProgressEvent& event)
{
    switch (event.kind) {
    case ProgressKind::ExerciseSolved:
        return exerciseActivity();
    case ProgressKind::PuzzleFinished:
        return puzzleActivity();
    case ProgressKind::DictationItem:
        break;
    }
    return event.list.isEmpty() ? QStringLiteral("Dictée") : event.list;
}

void count(ActivityRow& row, const ProgressEvent& event)
{
    ++row.items;
    row.rightFirstTime += event.rightFirstTime ? 1 : 0;
    row.wrongLetters += event.wrongLetters;
    row.helps += event.helps;
    row.solutions += event.solutionShown ? 1 : 0;
    row.seconds += event.seconds;
}

// Within a child: the session (none for the rows over all), then the dictation lists before
// the exercises and the puzzles, then the activity's name.
using RowKey = std::tuple<QString, ProgressKind, QString>;

// Rows of one child, merged into the rows gathered so far, which stay in key order.
void mergeRows(std::vector<ActivityRow>& rows, const std::map<RowKey, ActivityRow>& childRows)
{
    for (const auto& [key, row] : childRows) {
        rows.push_back(row);
    }
}

} // namespace

QString exerciseActivity()
{
    return QStringLiteral("Exercices fixés");
}

QString puzzleActivity()
{
    return QStringLiteral("Puzzles");
}

void ProgressTally::add(const QString& child, const std::vector<ProgressEvent>& events)
{
    // These maps live for one call, so a child's events must all come in the same call: a second
    // call for that child would append further rows instead of adding to the first ones.
    std::map<RowKey, ActivityRow> bySession;
    std::map<RowKey, ActivityRow> byActivity;
    for (const ProgressEvent& event : events) {
        const QString activity = activityOf(event);
        ActivityRow& sessionRow = bySession[{event.session, event.kind, activity}];
        // The empty session in the key makes all of the child's sessions fall into one row per
        // activity.
        ActivityRow& activityRow = byActivity[{{}, event.kind, activity}];
        // No items means that the lookup has just created the row. It must be named before count()
        // raises items, since the assignment also resets the counters.
        if (sessionRow.items == 0) {
            sessionRow = {child, event.session, activity};
        }
        if (activityRow.items == 0) {
            activityRow = {child, {}, activity};
        }
        count(sessionRow, event);
        count(activityRow, event);
        // Exercises and puzzles stop here: they have rows, but neither chart points nor missed
        // words.
        if (event.kind != ProgressKind::DictationItem) {
            continue;
        }
        const QString label = byDay ? event.session.left(10) : event.session;
        // The chart stays sorted by label, so the search gives either the existing point or the
        // place where a new one keeps the order, whichever child comes first.
        auto point = std::lower_bound(
            summary.chart.begin(), summary.chart.end(), label,
            [](const ChartPoint& point, const QString& label) { return point.label < label; });
        if (point == summary.chart.end() || point->label != label) {
            point = summary.chart.insert(point, ChartPoint{label});
        }
        ++point->items;
        point->rightFirstTime += event.rightFirstTime ? 1 : 0;
        if (!event.rightFirstTime) {
            auto found = missedIndex.constFind(event.item);
            if (found == missedIndex.cend()) {
                // The index is taken before the push: with 3 words stored, the new one gets index
                // 3, where push_back then puts it.
                found = missedIndex.insert(event.item, summary.missedWords.size());
                summary.missedWords.push_back({event.item, 0});
            }
            ++summary.missedWords[found.value()].times;
        }
    }
    mergeRows(summary.bySession, bySession);
    mergeRows(summary.byActivity, byActivity);
}

ProgressSummary ProgressTally::result() const
{
    // Sorting a copy keeps the tally's own list in the order missedIndex refers to, so events can
    // still be added afterwards.
    ProgressSummary done = summary;
    std::sort(done.missedWords.begin(), done.missedWords.end(),
              [](const MissedWord& a, const MissedWord& b) {
                  // With "mer" 3, "ami" 1 and "chat" 3, the order is chat, mer, ami.
                  return a.times != b.times ? a.times > b.times : a.word < b.word;
              });
    return done;
}

ProgressSummary summariseProgress(const std::vector<ProgressSource>& sources)
{
    // Counts the sources asked for, so the chart goes by day even when only one of them turns out
    // readable.
    ProgressTally tally(sources.size() > 1);
    for (const ProgressSource& source : sources) {
        const ProgressRead read = readProgressFile(source.file);
        if (!read.events) {
            tally.addProblem(read.error);
            continue;
        }
        if (read.skippedLines > 0) {
            tally.addProblem(QStringLiteral("%1 : %2 ligne(s) illisible(s) laissée(s) de côté.")
                                 .arg(platform::shortenedForMessage(source.name))
                                 .arg(read.skippedLines));
        }
        tally.add(source.name, *read.events);
    }
    return tally.result();
}
