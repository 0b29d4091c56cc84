// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ownfolder.h"

#include "platform/atomicfile.h"
#include "platform/regularfile.h"

#include <cstddef>

// Works out where the user's material lives and fills those places without replacing a file
// already there. `ownFolder` returns the shipped folder when data and assets share one place;
// otherwise it tops up a copy in the data folder, and returns that path even if the copying
// failed. `ownAndSharedFolders` builds its search order on that result, while
// `adoptEarlierOwnFiles` separately brings single files over from a former data folder.
std::filesystem::path ownFolder(const Paths& paths, const char* name)
{
    const std::filesystem::path shipped = paths.assetFolder / name;
    if (paths.dataFolder == paths.assetFolder) {
        return shipped;
    }
    // The teacher's own files go beside copies of the shipped ones, which are never overwritten.
    const std::filesystem::path own = paths.dataFolder / name;
    std::error_code ignored;
    std::filesystem::create_directories(own, ignored);
    std::filesystem::copy(shipped, own,
                          std::filesystem::copy_options::skip_existing |
                              std::filesystem::copy_options::recursive,
                          ignored);
    return own;
}

MaterialFolders ownAndSharedFolders(const Paths& paths, Material material,
                                    const std::vector<std::filesystem::path>& shared)
{
    const std::string name(materialFolderName(material));
    // Exercises sit directly in the data folder, so nothing shipped is copied for them.
    std::vector<std::filesystem::path> own{
        material == Material::Exercises ? paths.dataFolder : ownFolder(paths, name.c_str())};
    // A child's own material first, then what the teacher keeps in the account's folder, which
    // every child of the account finds.
    if (paths.accountFolder != paths.dataFolder && !paths.accountFolder.empty()) {
        // Reached only when the account's folder differs from the data folder; otherwise the same
        // place would be listed twice.
        own.push_back(material == Material::Exercises ? paths.accountFolder
                                                      : paths.accountFolder / name);
    }
    return materialFolders(material, own, shared);
}

std::vector<std::string> adoptEarlierOwnFiles(const std::filesystem::path& earlierFolder,
                                              const Paths& paths)
{
    std::vector<std::string> notCopied;
    if (earlierFolder.empty() || earlierFolder == paths.dataFolder) {
        return notCopied;
    }
    // Far above anything the program writes, so that nothing it wrote is left behind.
    constexpr std::size_t largestOwnFile = std::size_t{256} << 20;
    // Each file is handled separately: one that fails is named in the result and the others are
    // still tried.
    for (const std::filesystem::path* own :
         {&paths.settingsFilePath, &paths.letterBoardFilePath, &paths.mathBoardFilePath,
          &paths.puzzleStateFilePath, &paths.voicePromptMarkerPath, &paths.readingAidsFilePath,
          &paths.chosenSettingsFilePath}) {
        const std::filesystem::path earlier = earlierFolder / own->filename();
        std::error_code ignored;
        // `symlink_status` looks at the link itself, so even a link whose target is gone counts as
        // a file already there and is not replaced.
        if (std::filesystem::exists(std::filesystem::symlink_status(*own, ignored)) ||
            !std::filesystem::exists(std::filesystem::symlink_status(earlier, ignored))) {
            continue;
        }
        const std::optional<std::string> bytes = platform::readRegularFile(earlier, largestOwnFile);
        // The bytes are read in full before anything is written, so a failed read leaves the data
        // folder without that file, not with part of it.
        if (!bytes || !platform::writeFileAtomically(*own, *bytes).ok) {
            notCopied.push_back(own->filename().string());
        }
    }
    return notCopied;
}
