// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programservices.h"
#include "progress/progresswriter.h"
#include "state/paths.h"

#include <functional>
#include <QDateTime>
#include <QString>

// The program's progress record: events go to the progress file of the folder in use at that
// moment (a child's, once profiles change it), each dated by the clock and given the session,
// which is the run's start.
class ProgressLog final : public ProgressRecording
{
public:
    // `clock` empty: the system's.
    ProgressLog(const Paths& paths, SaveReports& reports, std::function<QDateTime()> clock);

    QDateTime now() const override;
    void record(ProgressEvent event) override;

private:
    const Paths& paths;
    SaveReports& reports;
    std::function<QDateTime()> clock;
    QString session;
    ProgressWriter writer;
    // A record that cannot be written is said once, and again only once a write worked.
    bool failureSaid = false;
};

// A date as the record writes it: local time to the second.
QString progressDate(const QDateTime& time);
