// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/wordlistediting.h"
#include "platform/atomicfile.h"
#include "progress/progresssummary.h"
#include "state/paths.h"

#include <filesystem>
#include <QString>
#include <vector>

// The "Progrès" window's side of the program: whose records it shows, their summaries, the
// export and the revision list.
class ProgressViewing
{
public:
    ProgressViewing(const Paths& paths, WordListEditing& lists);

    // The records shown, in the window's order: the account's children's (the account's own
    // when it has none), then those a class folder added.
    const std::vector<ProgressSource>& sources() const { return shown; }
    // The account's children read again, each time the window is shown: a child added in the
    // "Élèves" window since is there at once.
    void readOwnSources();
    // "Dossier de classe…": the records found under `folder` are added to those shown (a file
    // shown already is not added twice). Returns what was found, in French.
    QString addClassFolder(const std::filesystem::path& folder);

    // The summary of one source (its index), or of all of them (-1).
    ProgressSummary summarise(int source) const;

    // "Exporter": the table by session as a CSV file, written whole or not at all.
    platform::WriteResult exportTable(const std::filesystem::path& file,
                                      const ProgressSummary& summary) const;
    // Where the export is proposed.
    std::filesystem::path exportProposal() const;

    struct RevisionList {
        bool written = false;
        QString message; // French: where the list went, or why there is none
    };
    // "Liste de révision": the missed words, most missed first, become a word list in the own
    // copy of the shipped lists (a new file each time, never over another), which the
    // dictation then uses.
    RevisionList writeRevisionList(const ProgressSummary& summary);

private:
    const Paths& paths;
    WordListEditing& lists;
    std::vector<ProgressSource> added; // from class folders
    std::vector<ProgressSource> shown;
};
