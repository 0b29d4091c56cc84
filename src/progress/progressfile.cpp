// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progressfile.h"

#include "platform/messageboxes.h"
#include "platform/regularfile.h"
#include "progress/progressline.h"

#include <system_error>

namespace
{

// Thousands of events a year make a few hundred kilobytes; far beyond that it is no record.
constexpr std::size_t MaxProgressFileBytes = std::size_t{64} << 20;

// Reads a progress file into events, keeping what can be read and counting what cannot. The path
// is checked and the bytes loaded first, then parsed apart from any file. The header settles which
// column holds what, and each later line is read by that layout. An empty list of events means a
// record with nothing in it, while no list at all comes with an error message.
QString named(const QString& fileName)
{
    return platform::shortenedForMessage(fileName);
}

QString foreignFile(const QString& fileName)
{
    return QStringLiteral("Le fichier %1 n'est pas un relevé de progrès de Lexi-Bloc : il n'est "
                          "pas lu.")
        .arg(named(fileName));
}

std::string_view withoutCarriageReturn(std::string_view line)
{
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

} // namespace

ProgressRead readProgressBytes(std::string_view bytes, const QString& fileName)
{
    ProgressRead read;
    // The mark is taken off first, since the header is recognised by its very first bytes.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    if (bytes.empty()) {
        read.events.emplace();
        return read;
    }
    const std::size_t headerEnd = bytes.find('\n');
    // A header still being written by the first event's writer is the file's start only.
    const std::string_view header = withoutCarriageReturn(
        bytes.substr(0, headerEnd == std::string_view::npos ? bytes.size() : headerEnd));
    const std::optional<ProgressColumns> columns = progressColumns(header);
    if (!columns) {
        read.error = foreignFile(fileName);
        return read;
    }
    std::vector<ProgressEvent>& events = read.events.emplace();
    // A recognised header without its line end has no events after it yet, so this is an empty
    // record, not an error.
    if (headerEnd == std::string_view::npos) {
        return read;
    }
    std::size_t start = headerEnd + 1;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        // Without a line end nothing tells a whole line from a cut one: "12" may be the start of
        // "125". The line is therefore left out even if it could be parsed.
        if (end == std::string_view::npos) {
            read.lastLineCut = true;
            break;
        }
        const std::string_view line = withoutCarriageReturn(bytes.substr(start, end - start));
        start = end + 1;
        // Blank lines are passed over without counting as skipped.
        if (line.empty()) {
            continue;
        }
        if (std::optional<ProgressEvent> event = parseProgressLine(line, *columns)) {
            events.push_back(std::move(*event));
        } else {
            ++read.skippedLines;
        }
    }
    return read;
}

ProgressRead readProgressFile(const std::filesystem::path& path)
{
    const QString fileName = QString::fromStdString(path.string());
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing file is told apart here, because the read below gives the same empty answer for
    // every failure, and a child without a record yet is no error.
    if (status.type() == std::filesystem::file_type::not_found) {
        ProgressRead read;
        read.events.emplace();
        return read;
    }
    const std::optional<std::string> bytes = platform::readRegularFile(path, MaxProgressFileBytes);
    if (!bytes) {
        ProgressRead read;
        read.error = QStringLiteral("Le relevé de progrès %1 ne peut pas être lu : ce n'est pas "
                                    "un fichier ordinaire lisible de moins de 64 Mo.")
                         .arg(named(fileName));
        return read;
    }
    return readProgressBytes(*bytes, fileName);
}
