// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tempfolder.h"

#include <filesystem>
#include <QByteArray>
#include <QtGlobal>
#include <string>

// For as long as it lives, PATH holds only a folder whose `xdg-mime` runs the given shell
// script body (none: no xdg-mime at all, as on a desktop without xdg-utils), so that the
// desktop's answer to "which application opens this type?" is the test's.
class StandInXdgMime
{
public:
    explicit StandInXdgMime(const char* body) : savedPath(qgetenv("PATH"))
    {
        if (body) {
            bin.write("xdg-mime", std::string("#!/bin/sh\n") + body + "\n");
            std::filesystem::permissions(bin.path() / "xdg-mime",
                                         std::filesystem::perms::owner_all);
        }
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
    }
    StandInXdgMime(const StandInXdgMime&) = delete;
    StandInXdgMime& operator=(const StandInXdgMime&) = delete;
    ~StandInXdgMime() { qputenv("PATH", savedPath); }

private:
    TempFolder bin;
    QByteArray savedPath;
};
