// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timerhost.h"

#include <QObject>
#include <map>

namespace platform {

// Runs repeating timers under ids the caller chooses, passing each Qt timer event to one shared
// handler.
class QtTimerHost final : public QObject, public TimerHost {
public:
    void setTickHandler(TickHandler handler) override;
    void start(int id, int intervalMs) override;
    void kill(int id) override;
    bool isRunning(int id) const override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TickHandler tickHandler;
    // Caller's id to the number startTimer returned; an entry stays from start to kill.
    std::map<int, int> qtTimerForId;
};

} // namespace platform
