// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>

// A scratch folder removed with the test.
class TempFolder {
public:
    TempFolder();
    std::filesystem::path path() const;
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;

private:
    QTemporaryDir dir;
};
