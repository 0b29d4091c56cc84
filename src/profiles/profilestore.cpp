// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profilestore.h"

#include "platform/atomicfile.h"
#include "platform/regularfile.h"
#include "profiles/profilelock.h"
#include "profiles/profilename.h"

#include <algorithm>
#include <QStringDecoder>
#include <system_error>

namespace
{

// Keeps each child as a numbered folder holding a two-line text file, and lists, creates, changes
// and removes them. Nothing is cached: the folders are read again for each list and each check of
// a name, so changes made by another program are seen. Creating, renaming and changing the picture
// all end in the same write, which replaces the whole profile file. Removing moves the folder and
// leaves its files as they are.
constexpr const char* ProfileFileName = "profil.txt";
constexpr const char* FolderPrefix = "eleve-";
// A name of 200 characters of four bytes each, its picture id and line ends.
constexpr std::size_t LargestProfileFile = 1024;

// The number of a folder the program made ("eleve-12" is 12), 0 for any other name.
long folderNumber(const std::string& folderName)
{
    const std::string prefix = FolderPrefix;
    // At most nine digits are read, so that the number fits even a 32-bit long: "eleve-999999999"
    // has a number, one more digit gives 0.
    if (folderName.size() <= prefix.size() || folderName.compare(0, prefix.size(), prefix) != 0 ||
        folderName.size() > prefix.size() + 9) {
        return 0;
    }
    long number = 0;
    for (std::size_t i = prefix.size(); i < folderName.size(); ++i) {
        if (folderName[i] < '0' || folderName[i] > '9') {
            return 0;
        }
        number = number * 10 + (folderName[i] - '0');
    }
    return number;
}

std::string encodeProfile(const Profile& profile)
{
    // The line end is what separates the name from the picture id, so a name must hold none;
    // create and rename have profileNameProblem check this before they write.
    return profile.name.toStdString() + "\n" + profile.pictureId + "\n";
}

} // namespace

std::optional<Profile> readProfile(const std::filesystem::path& folder)
{
    const std::optional<std::string> bytes =
        platform::readRegularFile(folder / ProfileFileName, LargestProfileFile);
    if (!bytes) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArray::fromStdString(*bytes));
    // The bytes are decoded when they are assigned to the text above, so the decoder can tell of
    // an error only from here on.
    if (utf8.hasError()) {
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // A file written by hand elsewhere may end its lines in CR LF.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    // Splitting gives at least one piece, even for an empty file, so front() has a line to read.
    // Trimming serves this test only: the name keeps its spaces.
    if (lines.front().trimmed().isEmpty()) {
        return std::nullopt;
    }
    Profile profile;
    profile.folder = folder;
    profile.name = lines.front();
    // A file with the name alone is still a profile; its picture id is then empty.
    profile.pictureId = lines.size() > 1 ? lines[1].trimmed().toStdString() : std::string();
    return profile;
}

ProfileStore::ProfileStore(std::filesystem::path accountFolder) : account(std::move(accountFolder))
{
}

std::filesystem::path ProfileStore::childrenFolder() const
{
    return account / "eleves";
}

std::vector<Profile> ProfileStore::profiles() const
{
    std::vector<Profile> found;
    std::error_code error;
    // A missing folder sets the error at once, which gives an empty list. An entry that cannot be
    // examined is passed over, since the increment sets the error afresh.
    for (std::filesystem::directory_iterator entry(childrenFolder(), error), end;
         !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error)) {
            continue;
        }
        if (std::optional<Profile> profile = readProfile(entry->path())) {
            found.push_back(std::move(*profile));
        }
    }
    // Names the locale holds equal are ordered by folder, so that the list comes out the same each
    // time. Folders compare as text: "eleve-10" comes before "eleve-2".
    std::sort(found.begin(), found.end(), [](const Profile& a, const Profile& b) {
        const int order = QString::localeAwareCompare(a.name, b.name);
        return order != 0 ? order < 0 : a.folder < b.folder;
    });
    return found;
}

bool ProfileStore::hasProfiles() const
{
    return !profiles().empty();
}

std::vector<QString> ProfileStore::namesBesides(const Profile* except) const
{
    std::vector<QString> names;
    for (const Profile& profile : profiles()) {
        // The child is recognised by folder, not by name, since the profile in hand may carry a
        // name that has since changed on disk.
        if (!except || profile.folder != except->folder) {
            names.push_back(profile.name);
        }
    }
    return names;
}

ProfileChange ProfileStore::write(Profile profile)
{
    const platform::WriteResult written =
        platform::writeFileAtomically(profile.folder / ProfileFileName, encodeProfile(profile));
    if (!written.ok) {
        return {std::nullopt, QString::fromStdString(written.error)};
    }
    return {std::move(profile), {}};
}

ProfileChange ProfileStore::create(const QString& name, const std::string& pictureId)
{
    // The name is checked before anything is made on disk, so a refusal leaves no empty folder
    // behind.
    if (const QString problem = profileNameProblem(name, namesBesides(nullptr));
        !problem.isEmpty()) {
        return {std::nullopt, problem};
    }
    std::error_code error;
    std::filesystem::create_directories(childrenFolder(), error);
    long highest = 0;
    for (std::filesystem::directory_iterator entry(childrenFolder(), error), end;
         !error && entry != end; entry.increment(error)) {
        // Every entry counts, even one whose profile file cannot be read, so that the number of a
        // damaged child's folder is not given to another.
        highest = std::max(highest, folderNumber(entry->path().filename().string()));
    }
    // Above every number in use: the folder made is always new, and one that another program
    // makes at the same moment is not taken over (create_directory fails on it).
    for (long number = highest + 1; number < highest + 1000; ++number) {
        const std::filesystem::path folder =
            childrenFolder() / (FolderPrefix + std::to_string(number));
        // False without an error means that the folder already exists, and the next number is
        // tried; an error ends the search. With 12 the highest number, 13 to 1011 are tried.
        if (std::filesystem::create_directory(folder, error)) {
            ProfileChange made = write({folder, name, pictureId});
            if (!made.profile) {
                // This removes an empty folder only; if something was left in it, the folder
                // stays.
                std::filesystem::remove(folder, error);
            }
            return made;
        }
        if (error) {
            break;
        }
    }
    return {std::nullopt,
            QStringLiteral("Le dossier des élèves ne peut pas être créé dans « %1 » : vérifiez "
                           "que vous pouvez y écrire.")
                .arg(QString::fromStdString(account.string()))};
}

ProfileChange ProfileStore::rename(const Profile& profile, const QString& name)
{
    // The child's own name is left out of the comparison, otherwise "lea" could not be corrected
    // to "Léa". The folder keeps its number whatever the new name.
    if (const QString problem = profileNameProblem(name, namesBesides(&profile));
        !problem.isEmpty()) {
        return {std::nullopt, problem};
    }
    Profile renamed = profile;
    renamed.name = name;
    return write(std::move(renamed));
}

ProfileChange ProfileStore::changePicture(const Profile& profile, const std::string& pictureId)
{
    Profile changed = profile;
    changed.pictureId = pictureId;
    return write(std::move(changed));
}

ProfileChange ProfileStore::remove(const Profile& profile, const QDateTime& when)
{
    {
        ProfileLock lock(profile.folder);
        // Any answer but Claimed refuses the removal, a lock held on another computer included.
        // The lock is released at the end of this block, before the folder that holds its file is
        // moved.
        if (lock.claim() != ProfileLock::Claim::Claimed) {
            return {std::nullopt,
                    QStringLiteral("« %1 » est ouvert en ce moment dans Lexi-Bloc : changez "
                                   "d'élève ou fermez Lexi-Bloc avant de le retirer.")
                        .arg(profile.name)};
        }
    }
    const std::filesystem::path removedFolder = account / "eleves-supprimes";
    std::error_code error;
    std::filesystem::create_directories(removedFolder, error);
    const std::string dated =
        profile.folder.filename().string() + "-supprime-" +
        when.toString(QStringLiteral("yyyy-MM-dd-HH'h'mm'm'ss")).toStdString();
    std::filesystem::path target = removedFolder / dated;
    // symlink_status looks at a link itself, so a link leading nowhere still counts as a name
    // taken. The same folder name removed twice in one second gets "-2", then "-3".
    for (int again = 2; std::filesystem::exists(std::filesystem::symlink_status(target, error));
         ++again) {
        target = removedFolder / (dated + "-" + std::to_string(again));
    }
    std::filesystem::rename(profile.folder, target, error);
    if (error) {
        return {std::nullopt,
                QStringLiteral("« %1 » n'a pas pu être retiré : son dossier « %2 » ne peut pas "
                               "être déplacé.")
                    .arg(profile.name, QString::fromStdString(profile.folder.string()))};
    }
    // The caller's profile still names the old folder, which no longer exists; only the returned
    // one leads to the child's files.
    Profile moved = profile;
    moved.folder = target;
    return {std::move(moved), {}};
}
