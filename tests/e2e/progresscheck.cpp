// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: reads a progress file as the "Progrès" window does and prints
// "events <count> skipped <malformed lines> cut <0 or 1>", or the reader's message and a
// failure status when the file is no progress record.
#include "progress/progressfile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: progresscheck <progress file>\n");
        return 2;
    }
    const ProgressRead read = readProgressFile(argv[1]);
    if (!read.events) {
        std::fprintf(stderr, "%s\n", read.error.toUtf8().constData());
        return 1;
    }
    std::printf("events %zu skipped %d cut %d\n", read.events->size(), read.skippedLines,
                read.lastLineCut ? 1 : 0);
    return 0;
}
