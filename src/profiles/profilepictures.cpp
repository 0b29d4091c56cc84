// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profilepictures.h"

#include <algorithm>
#include <array>

namespace
{

// Holds the fixed table of drawings and turns an id into the path of its picture. The order of the
// table is the order offered, and its first entry also stands in for an id that is not in it.
constexpr std::array Pictures{
    ProfilePicture{"chat", u"le chat"},     ProfilePicture{"chien", u"le chien"},
    ProfilePicture{"lapin", u"le lapin"},   ProfilePicture{"poisson", u"le poisson"},
    ProfilePicture{"oiseau", u"l'oiseau"},  ProfilePicture{"tortue", u"la tortue"},
    ProfilePicture{"soleil", u"le soleil"}, ProfilePicture{"ballon", u"le ballon"},
    ProfilePicture{"fusee", u"la fusée"},   ProfilePicture{"maison", u"la maison"},
    ProfilePicture{"arbre", u"l'arbre"},    ProfilePicture{"fleur", u"la fleur"},
};

} // namespace

std::span<const ProfilePicture> profilePictures()
{
    return Pictures;
}

bool isProfilePicture(std::string_view id)
{
    return std::any_of(Pictures.begin(), Pictures.end(),
                       [id](const ProfilePicture& picture) { return picture.id == id; });
}

std::filesystem::path profilePicturePath(const std::filesystem::path& assetFolder,
                                         std::string_view id)
{
    // Only an id of the table becomes a file name: "chien" gives "chien.png", while an unknown
    // "../x" gives "chat.png".
    const std::string_view known = isProfilePicture(id) ? id : Pictures.front().id;
    return assetFolder / ProfilePictureFolder / (std::string(known) + ".png");
}
