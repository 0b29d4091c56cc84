// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progressevent.h"

#include <filesystem>
#include <optional>
#include <QString>
#include <string_view>
#include <vector>

struct ProgressRead {
    // None when the file is not a progress record (the error says so).
    std::optional<std::vector<ProgressEvent>> events;
    QString error; // French, naming the file
    // Malformed lines (edited by hand, cut by a full disk), which are left out.
    int skippedLines = 0;
    // The last line has no line end yet: it is being written, or a kill cut it. It is left out.
    bool lastLineCut = false;
};

// Reads a progress file (see progressline.h): CR LF line ends and a byte order mark are taken,
// a last line without its line end (one being written, or cut by a kill) is left out, as is
// any malformed line. A missing or empty file is an empty record. A file that does not start
// with the progress header, a folder or a device, or one over 64 MiB, gives a message instead.
ProgressRead readProgressFile(const std::filesystem::path& path);
// The same for the bytes of a file; `fileName` is what its messages call it.
ProgressRead readProgressBytes(std::string_view bytes, const QString& fileName);
