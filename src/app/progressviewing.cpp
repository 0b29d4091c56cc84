// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progressviewing.h"

#include "app/ownfolder.h"
#include "board/wordlist.h"
#include "platform/messageboxes.h"
#include "profiles/profilestore.h"
#include "progress/classfolder.h"
#include "progress/progressexport.h"

#include <algorithm>
#include <QDate>
#include <QStringList>
#include <system_error>

namespace
{

// Without profiles the record is the account's: its login names it.
QString accountName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QStringLiteral("Ce compte") : user;
}

QString quoted(const std::filesystem::path& path)
{
    return platform::shortenedForMessage(QString::fromStdString(path.string()));
}

} // namespace

ProgressViewing::ProgressViewing(const Paths& paths, WordListEditing& lists)
    : paths(paths), lists(lists)
{
    readOwnSources();
}

// Rebuilds the list from the profiles, then puts back what addClassFolder() remembered, so it can
// run again without losing class folders.
void ProgressViewing::readOwnSources()
{
    std::vector<ProgressSource> own;
    for (const Profile& child : ProfileStore(paths.accountFolder).profiles()) {
        // Only the file name is taken from the current progress path; the folder is each child's
        // own.
        own.push_back({child.name, child.folder / paths.progressFilePath.filename()});
    }
    if (own.empty()) {
        own.push_back({accountName(), paths.progressFilePath});
    }
    // What a class folder added stays, after the account's own.
    for (const ProgressSource& source : added) {
        if (std::find(own.begin(), own.end(), source) == own.end()) {
            own.push_back(source);
        }
    }
    // summarise() takes positions in this list, so a position held across a rebuild may point at
    // another source.
    shown = std::move(own);
}

QString ProgressViewing::addClassFolder(const std::filesystem::path& folder)
{
    const ClassProgress found = findClassProgress(folder);
    // This counter hides the member of the same name, hence this->added below.
    int added = 0;
    for (const ProgressSource& source : found.sources) {
        const bool known = std::any_of(shown.begin(), shown.end(), [&](const ProgressSource& s) {
            std::error_code ignored;
            // Two different paths can lead to one file, through a link for instance. With the
            // error code, a comparison that fails gives false instead of throwing, and the source
            // then counts as new.
            return s.file == source.file ||
                   std::filesystem::equivalent(s.file, source.file, ignored);
        });
        if (!known) {
            shown.push_back(source);
            // Kept apart from the shown list too, because readOwnSources() replaces that list
            // entirely.
            this->added.push_back(source);
            ++added;
        }
    }
    // Both counts are told: five records found with two of them already shown gives 5 found and 3
    // added.
    QString message =
        found.sources.empty()
            ? QStringLiteral("Aucun relevé de progrès n'a été trouvé dans %1.").arg(quoted(folder))
            : QStringLiteral("%1 relevé(s) de progrès trouvé(s) dans %2, %3 ajouté(s).")
                  .arg(found.sources.size())
                  .arg(quoted(folder))
                  .arg(added);
    if (found.stoppedEarly) {
        message += QStringLiteral(" Le dossier est très grand : la recherche s'est arrêtée avant "
                                  "la fin ; choisissez un dossier plus proche des élèves.");
    }
    return message;
}

ProgressSummary ProgressViewing::summarise(int source) const
{
    // With three sources, 0 to 2 summarise one alone, while -1 or 3 falls through to all of them
    // together. std::ssize keeps the comparison signed.
    if (source >= 0 && source < std::ssize(shown)) {
        return summariseProgress({shown[static_cast<std::size_t>(source)]});
    }
    return summariseProgress(shown);
}

platform::WriteResult ProgressViewing::exportTable(const std::filesystem::path& file,
                                                   const ProgressSummary& summary) const
{
    return platform::writeFileAtomically(file, progressCsv(summary.bySession));
}

std::filesystem::path ProgressViewing::exportProposal() const
{
    return paths.dataFolder /
           ("progres-" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString() +
            ".csv");
}

ProgressViewing::RevisionList ProgressViewing::writeRevisionList(const ProgressSummary& summary)
{
    if (summary.missedWords.empty()) {
        return {false, QStringLiteral("Aucun mot n'a été manqué : il n'y a pas de liste de "
                                      "révision à faire.")};
    }
    QStringList words;
    for (const MissedWord& missed : summary.missedWords) {
        // Past MaxListItems the remaining words are dropped, so the first ones in the summary's
        // order are kept.
        if (words.size() < MaxListItems) {
            words.push_back(missed.word);
        }
    }
    const QString text = words.join(QLatin1Char('\n'));
    const std::filesystem::path folder = ownFolder(paths, "Liste-de-mots");
    const std::string stem =
        "revision-" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    std::filesystem::path file = folder / (stem + ".txt");
    std::error_code ignored;
    // An earlier list is not overwritten: when the plain name and "-2" are taken, the new file
    // gets "-3". symlink_status looks at the link itself, so even a link whose target is gone
    // counts as a taken name.
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
         ++number) {
        file = folder / (stem + "-" + std::to_string(number) + ".txt");
    }
    const platform::WriteResult saved = saveList(file, text, !fitsWindows1252(text));
    // Returning here leaves the dictation's list as it was, since the new one is opened only after
    // a successful save.
    if (!saved.ok) {
        return {false, QString::fromStdString(saved.error)};
    }
    lists.openWordList(file);
    // The count is that of the words written, after the cut at MaxListItems, not of all the words
    // missed.
    return {true, QStringLiteral("La liste de révision (%1 mot(s)) est enregistrée dans %2 ; la "
                                 "dictée l'utilise maintenant.")
                      .arg(words.size())
                      .arg(quoted(file))};
}
