// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progresslog.h"

// Stamps each event with the current date and the session set at construction, then appends it to
// the progress file; the session is read through this->clock, since the parameter of that name may
// already be moved from.
ProgressLog::ProgressLog(const Paths& paths, SaveReports& reports, std::function<QDateTime()> clock)
    : paths(paths), reports(reports),
      clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }),
      session(progressDate(this->clock()))
{
}

QDateTime ProgressLog::now() const
{
    return clock();
}

void ProgressLog::record(ProgressEvent event)
{
    // Whatever date or session the caller put in the event is overwritten.
    event.date = progressDate(clock());
    event.session = session;
    const platform::WriteResult written = writer.append(paths.progressFilePath, event);
    if (written.ok) {
        failureSaid = false;
    } else if (!failureSaid) {
        failureSaid = true;
        reports.reportFailedSave(
            {false, written.error + " Les progrès de l'élève ne sont pas enregistrés."});
    }
}

QString progressDate(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}
