// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progressevent.h"

#include <filesystem>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// A child whose progress the teacher looks at, and the file that holds it.
struct ProgressSource {
    QString name;
    std::filesystem::path file;

    bool operator==(const ProgressSource&) const = default;
};

// What a child did in one activity (a dictation list, the fixed exercises, the puzzles),
// in one session or over all of them.
struct ActivityRow {
    QString child;
    QString session; // empty in the rows over all sessions
    QString activity;
    int items = 0; // dictation items ended, exercises solved, puzzles finished
    int rightFirstTime = 0;
    int wrongLetters = 0;
    int helps = 0;
    int solutions = 0;
    int seconds = 0; // summed over the items

    bool operator==(const ActivityRow&) const = default;
};

// One point of the chart: the share of dictation items right first time in a session (for one
// child), or on a day (for several, whose sessions differ).
struct ChartPoint {
    QString label;
    int items = 0;
    int rightFirstTime = 0;

    bool operator==(const ChartPoint&) const = default;
};

struct MissedWord {
    QString word;
    int times = 0; // dictation items of that word not right first time

    bool operator==(const MissedWord&) const = default;
};

struct ProgressSummary {
    std::vector<ActivityRow> bySession;  // by child, then session, then activity
    std::vector<ActivityRow> byActivity; // by child, then activity
    std::vector<ChartPoint> chart;       // in time order
    std::vector<MissedWord> missedWords; // most often missed first, then in alphabetical order
    QStringList problems; // French, one per file that could not be read or had lines left out
};

// The names the summaries give the activities other than the dictation lists.
QString exerciseActivity();
QString puzzleActivity();

// Gathers events child by child, so that a class's files are read one at a time and never all
// held at once.
class ProgressTally
{
public:
    // `byDay`: the chart's points are days rather than sessions.
    explicit ProgressTally(bool byDay) : byDay(byDay) {}
    void add(const QString& child, const std::vector<ProgressEvent>& events);
    void addProblem(const QString& problem) { summary.problems.push_back(problem); }
    ProgressSummary result() const;

private:
    bool byDay;
    ProgressSummary summary;
    QHash<QString, std::size_t> missedIndex; // where each word is in missedWords
};

// Reads every source's file and summarises them; a file that cannot be read is named among the
// problems and the others are summarised all the same. With more than one source the chart
// goes by day.
ProgressSummary summariseProgress(const std::vector<ProgressSource>& sources);
