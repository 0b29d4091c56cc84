// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <QString>
#include <span>
#include <string_view>

// One of the drawings a child recognises as theirs. The id is what the profile file keeps and
// the picture's file name under ProfilePictureFolder; the label is said in the teacher's window.
struct ProfilePicture {
    std::string_view id;
    const char16_t* label;
};

// In the order the pictures are offered.
std::span<const ProfilePicture> profilePictures();

// A square picture of ProfilePictureSize pixels per drawing, made by the asset generator.
constexpr const char* ProfilePictureFolder = "resb/eleves";
constexpr int ProfilePictureSize = 256;

// Whether `id` names one of the drawings; a profile with an unknown one shows the first.
bool isProfilePicture(std::string_view id);
std::filesystem::path profilePicturePath(const std::filesystem::path& assetFolder,
                                         std::string_view id);
