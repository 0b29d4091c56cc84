// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sharedmaterial.h"

#include "platform/messageboxes.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace
{

// With an error code the check does not throw: a folder that is missing or cannot be reached, such
// as an absent network drive, simply counts as no folder.
bool isFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

// Paths are compared after normalising their text, so "/a/./b" and "/a/b" are one entry. The first
// occurrence keeps its place, which preserves the search order. Links are not followed here.
void addOnce(std::vector<std::filesystem::path>& folders, const std::filesystem::path& folder)
{
    const std::filesystem::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
        folders.push_back(normal);
    }
}

// `inner` is `outer` or lies below it; both lexically normal and absolute.
bool liesIn(const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    // The comparison goes part by part, not letter by letter: "/srv/lexi2/x" is not in
    // "/srv/lexi", since the parts "lexi" and "lexi2" differ. Passing both ends keeps it in bounds
    // when `inner` is the shorter path.
    const auto outerEnd =
        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first;
    // A trailing separator leaves an empty last part on the folder.
    return outerEnd == outer.end() || (std::next(outerEnd) == outer.end() && outerEnd->empty());
}

} // namespace

std::string_view materialFolderName(Material material)
{
    switch (material) {
    case Material::WordLists:
        return "Liste-de-mots";
    case Material::Exercises:
        return "Exercices";
    case Material::Puzzles:
        return "Puzzles";
    }
    return {};
}

std::vector<std::filesystem::path> sharedFolders(std::string_view xdgDataDirs,
                                                 const std::filesystem::path& networkFolder)
{
    // A list made only of colons names no folder and is treated like an empty one.
    if (xdgDataDirs.find_first_not_of(':') == std::string_view::npos) {
        xdgDataDirs = "/usr/local/share:/usr/share";
    }
    std::vector<std::filesystem::path> folders;
    while (!xdgDataDirs.empty()) {
        const std::size_t colon = xdgDataDirs.find(':');
        // On the last entry `colon` is npos, so substr takes all that is left and the list becomes
        // empty, which ends the loop. In "/a::/b" the middle entry is an empty path, which is not
        // absolute and is skipped below.
        const std::filesystem::path base(xdgDataDirs.substr(0, colon));
        xdgDataDirs =
            colon == std::string_view::npos ? std::string_view() : xdgDataDirs.substr(colon + 1);
        if (base.is_absolute() && isFolder(base / "lexi-bloc")) {
            addOnce(folders, base / "lexi-bloc");
        }
    }
    if (networkFolder.is_absolute() && isFolder(networkFolder)) {
        addOnce(folders, networkFolder);
    }
    return folders;
}

std::vector<std::filesystem::path> sharedFolders(const std::filesystem::path& networkFolder)
{
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    // An unset variable gives a null pointer, which a string_view must not be built from; the
    // empty string leads to the default folders instead.
    return sharedFolders(dataDirs != nullptr ? dataDirs : "", networkFolder);
}

MaterialFolders materialFolders(Material material,
                                const std::vector<std::filesystem::path>& ownMaterialFolders,
                                const std::vector<std::filesystem::path>& shared)
{
    MaterialFolders folders;
    for (std::size_t index = 0; index < ownMaterialFolders.size(); ++index) {
        if (index == 0) {
            folders.own = ownMaterialFolders[index].lexically_normal();
            addOnce(folders.searched, folders.own);
        } else if (isFolder(ownMaterialFolders[index])) {
            addOnce(folders.searched, ownMaterialFolders[index]);
        }
    }
    for (const std::filesystem::path& folder : shared) {
        const std::filesystem::path kind = folder / materialFolderName(material);
        if (isFolder(kind)) {
            // Only the first shared folder found sets the start, so the order of `shared` decides
            // where the dialog opens.
            if (folders.start.empty()) {
                folders.start = kind.lexically_normal();
            }
            addOnce(folders.searched, kind);
        }
    }
    // With no shared folder for this material the start is the own folder, which is itself empty
    // if no own folders were given.
    if (folders.start.empty()) {
        folders.start = folders.own;
    }
    return folders;
}

bool isInSharedFolder(const std::filesystem::path& file,
                      const std::vector<std::filesystem::path>& shared)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    // A link in the own folder to shared material still points into what must not be written.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ignored);
    return std::any_of(shared.begin(), shared.end(), [&](const std::filesystem::path& folder) {
        const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, ignored);
        // Either match is enough. The first compares the paths as written, the second where they
        // really lead; if the file could not be resolved, only the first counts.
        return liesIn(absolute.lexically_normal(), folder.lexically_normal()) ||
               (!resolved.empty() && liesIn(resolved, realFolder));
    });
}

QString movedSaveNote(const std::filesystem::path& written)
{
    return QStringLiteral(u"Le fichier venait d'un dossier partagé par l'école, qui n'est jamais "
                          u"modifié\u00a0: il a été enregistré dans votre dossier, sous "
                          u"«\u00a0%1\u00a0».")
        .arg(platform::shortenedForMessage(QString::fromStdString(written.string())));
}

SaveTarget ownSaveTarget(const std::filesystem::path& chosen,
                         const std::vector<std::filesystem::path>& shared,
                         const std::filesystem::path& ownMaterialFolder)
{
    if (!isInSharedFolder(chosen, shared)) {
        return {chosen, false};
    }
    // Only the file name is carried over: "Exercices/a/b.txt" in a shared folder becomes "b.txt"
    // directly in the own folder. The flag tells the caller that the file went elsewhere than
    // chosen.
    return {ownMaterialFolder / chosen.filename(), true};
}
