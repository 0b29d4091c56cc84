// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/classfolder.h"

#include "platform/regularfile.h"

#include <algorithm>
#include <QHash>
#include <system_error>

namespace
{

// Searches a folder tree for progress files and gives each a name a teacher can recognise. The
// search first fills two lists in step, the sources and the account each one came from; then names
// found more than once get their account added, and the sources are sorted last. Errors on single
// entries are passed over, so that one unreadable folder does not end the search.
constexpr const char* ProgressFileName = "progres.tsv";
// A network share of a whole school is searched in a moment, and never for minutes.
constexpr int MaxEntries = 200000;
// A first name is short; a long first line is no name to show.
constexpr qsizetype MaxNameLength = 200;

QString profileName(const std::filesystem::path& childFolder)
{
    const std::optional<std::string> profile =
        platform::readRegularFileStart(childFolder / "profil.txt", 1024);
    if (!profile) {
        return {};
    }
    const std::string_view text(*profile);
    // The first line ends at a CR or an LF, or with the text read when it holds neither.
    return QString::fromUtf8(text.substr(0, text.find_first_of("\r\n")))
        .trimmed()
        .left(MaxNameLength);
}

// The first folder under `top` on the way to `childFolder`, or `top`'s own name.
QString accountName(const std::filesystem::path& childFolder, const std::filesystem::path& top)
{
    // For "/home/lea/.local/share" under "/home" this gives "lea". When both folders are the same,
    // the relative path is "." and the top folder's own name is used.
    std::error_code ignored;
    const std::filesystem::path relative = std::filesystem::relative(childFolder, top, ignored);
    const std::filesystem::path first =
        relative.empty() || relative == "." ? top.filename() : *relative.begin();
    return QString::fromStdString(first.string());
}

} // namespace

ClassProgress findClassProgress(const std::filesystem::path& folder, int depth)
{
    ClassProgress found;
    std::vector<ProgressSource>& sources = found.sources;
    std::vector<QString> accounts;
    std::error_code error;
    int entries = 0;
    const auto consider = [&](const std::filesystem::path& childFolder) {
        std::error_code ignored;
        const std::filesystem::path file = childFolder / ProgressFileName;
        if (std::filesystem::is_regular_file(file, ignored)) {
            const QString account = accountName(childFolder, folder);
            const QString profile = profileName(childFolder);
            sources.push_back({profile.isEmpty() ? account : profile, file});
            // An empty account marks a source already named after its account, so that it never
            // becomes "lea (lea)".
            accounts.push_back(profile.isEmpty() ? QString() : account);
        }
    };
    // The iterator gives only what lies inside the folder, so the folder itself is looked at here.
    consider(folder);
    for (std::filesystem::recursive_directory_iterator
             entry(folder, std::filesystem::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end && entries < MaxEntries; entry.increment(error)) {
        ++entries;
        std::error_code ignored;
        // is_directory follows links, so a link to a folder has to be refused by the second test.
        if (!entry->is_directory(ignored) || entry->is_symlink(ignored)) {
            continue;
        }
        // Direct subfolders have depth 0. With a limit of 6, a folder at depth 5 is still looked
        // at but not entered.
        if (entry.depth() >= depth - 1) {
            entry.disable_recursion_pending();
        }
        consider(entry->path());
    }
    found.stoppedEarly = !error && entries >= MaxEntries;
    // Uses are counted before any name is changed, so that every child of a shared name gets the
    // account, not only the later ones.
    QHash<QString, int> uses;
    for (const ProgressSource& source : sources) {
        ++uses[source.name];
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!accounts[i].isEmpty() && uses.value(sources[i].name) > 1) {
            sources[i].name += QStringLiteral(" (%1)").arg(accounts[i]);
        }
    }
    // Sorting comes last: the accounts are matched to the sources by index, and they are not
    // sorted along.
    std::sort(sources.begin(), sources.end(), [](const ProgressSource& a, const ProgressSource& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return found;
}
