// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/programstate.h"

#include "platform/tracefile.h"

// Checks the display switch first, so with tracing off no file is touched.
void trace(const ProgramState& state, std::string_view line)
{
    if (state.display.traceEnabled) {
        platform::appendTraceLine(state.paths.traceFilePath, line);
    }
}
