// SPDX-License-Identifier: GPL-3.0-or-later
// The dictation word lists: UTF-8 sources in the repository, written in the program's own text
// format (Windows-1252, CR LF).
#include "assetgen.h"

#include "platform/textencoding.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace assetgen {

// Rewrites each .txt file of the source folder under the same name in the list folder, one item
// per line, trimmed and without blank lines. The first file that cannot be read or written ends
// the program with status 1, leaving the lists already written in place.
void writeWordLists(const std::filesystem::path& sourceFolder,
                    const std::filesystem::path& listFolder)
{
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        QFile source(QString::fromStdString(entry.path().string()));
        if (!source.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "lexibloc_assetgen: cannot read %s\n", entry.path().c_str());
            std::exit(1);
        }
        std::string text;
        for (const QString& line : QString::fromUtf8(source.readAll()).split(u'\n')) {
            // Trimming also removes the CR of a CR LF source, which would otherwise be doubled.
            const QString item = line.trimmed();
            if (!item.isEmpty()) {
                text += platform::toWindows1252(item) + "\r\n";
            }
        }
        // Binary mode, so that no platform expands the LF of the CR LF again.
        std::ofstream list(listFolder / entry.path().filename(), std::ios::binary);
        list << text;
        if (!list) {
            std::fprintf(stderr, "lexibloc_assetgen: cannot write %s\n",
                         (listFolder / entry.path().filename()).c_str());
            std::exit(1);
        }
    }
}

} // namespace assetgen
