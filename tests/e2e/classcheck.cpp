// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: finds the progress records of a class folder as the "Progrès"
// window's "Dossier de classe…" does and prints one line per child, "<name> <events>", in the
// order the window lists them; a failure status when a record cannot be read.
#include "progress/classfolder.h"
#include "progress/progressfile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: classcheck <class folder>\n");
        return 2;
    }
    int status = 0;
    for (const ProgressSource& source : findClassProgress(argv[1]).sources) {
        const ProgressRead read = readProgressFile(source.file);
        if (!read.events) {
            std::fprintf(stderr, "%s\n", read.error.toUtf8().constData());
            status = 1;
            continue;
        }
        std::printf("%s %zu\n", source.name.toUtf8().constData(), read.events->size());
    }
    return status;
}
