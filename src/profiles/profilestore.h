// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

// One child: their own folder, where everything of theirs is kept, and what their tile shows.
struct Profile {
    std::filesystem::path folder;
    QString name; // as the teacher typed it
    std::string pictureId;

    bool operator==(const Profile&) const = default;
};

// What a change of the children's list gave: the profile as it now is, or why nothing changed
// (in French, for the teacher).
struct ProfileChange {
    std::optional<Profile> profile;
    QString error;
};

// The children of one user account, kept under `<account folder>/eleves/`: each in a folder the
// program names ("eleve-1", "eleve-2", never after the child), holding "profil.txt" (UTF-8, the
// first name on line 1, the picture's id on line 2). A child's name never becomes part of a
// path. A removed child's folder is moved, whole, under `<account folder>/eleves-supprimes/`
// with the date in its name: a wrong click loses nothing.
class ProfileStore
{
public:
    explicit ProfileStore(std::filesystem::path accountFolder);

    const std::filesystem::path& accountFolder() const { return account; }
    std::filesystem::path childrenFolder() const;

    // The folders of `childrenFolder()` with a readable profile file, in the order of their
    // names. A file that is not UTF-8, has no name on its first line or is larger than a profile
    // can be is left out; an unknown picture id is kept (the tile shows the first drawing).
    std::vector<Profile> profiles() const;
    bool hasProfiles() const;

    // Refused, with nothing written, for a name profileNameProblem refuses.
    ProfileChange create(const QString& name, const std::string& pictureId);
    ProfileChange rename(const Profile& profile, const QString& name);
    ProfileChange changePicture(const Profile& profile, const std::string& pictureId);
    // Refused while the child is open in a program (this one or another). Returns the profile as
    // it was, its folder the one it was moved to.
    ProfileChange remove(const Profile& profile,
                         const QDateTime& when = QDateTime::currentDateTime());

private:
    ProfileChange write(Profile profile);
    std::vector<QString> namesBesides(const Profile* except) const;

    std::filesystem::path account;
};

// The profile kept in `folder`; nothing when it holds no readable profile file.
std::optional<Profile> readProfile(const std::filesystem::path& folder);
