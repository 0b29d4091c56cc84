// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempfolder.h"

#include <fstream>
#include <sstream>

// Reads and writes whole files by name inside a temporary folder that QTemporaryDir creates and
// removes.
TempFolder::TempFolder() = default;

std::filesystem::path TempFolder::path() const
{
    return dir.path().toStdString();
}

std::string TempFolder::read(const std::string& name) const
{
    // Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
    // empty string.
    std::ifstream file(path() / name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void TempFolder::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream file(path() / name, std::ios::binary | std::ios::trunc);
    file << bytes;
}
