// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progresswriter.h"

#include "platform/messageboxes.h"
#include "progress/progressline.h"

namespace
{

// Longer than any header this program or a later one writes.
constexpr std::size_t HeaderSearchBytes = 4096;

} // namespace

platform::WriteResult ProgressWriter::openFor(const std::filesystem::path& file)
{
    openPath.clear();
    platform::WriteResult opened = output.open(file);
    if (!opened.ok) {
        return opened;
    }
    const std::uint64_t size = output.size();
    headerPending = size == 0;
    lineEndPending = false;
    if (size > 0) {
        std::string start = output.readAt(0, HeaderSearchBytes);
        if (start.starts_with("\xEF\xBB\xBF")) {
            start.erase(0, 3);
        }
        std::string_view header(start);
        header = header.substr(0, header.find('\n'));
        if (header.ends_with('\r')) {
            header.remove_suffix(1);
        }
        if (!progressColumns(header)) {
            output.close();
            return {false, "Le fichier " + platform::shortenedForMessage(file.string()) +
                               " n'est pas un relevé de progrès de Lexi-Bloc : les progrès n'y "
                               "sont pas ajoutés."};
        }
        lineEndPending = output.readAt(size - 1, 1) != "\n";
    }
    openPath = file;
    return {true, {}};
}

platform::WriteResult ProgressWriter::append(const std::filesystem::path& file,
                                             const ProgressEvent& event)
{
    // A file removed or replaced meanwhile (the teacher emptied the record) is started anew
    // rather than written into the old one, which nobody would read any more.
    if (openPath != file || !output.stillNamedBy(file)) {
        if (platform::WriteResult opened = openFor(file); !opened.ok) {
            return opened;
        }
    }
    std::string bytes;
    if (lineEndPending) {
        bytes += '\n';
    }
    if (headerPending) {
        bytes += progressHeader();
    }
    bytes += progressLine(event);
    platform::WriteResult written = output.append(bytes);
    if (written.ok) {
        headerPending = false;
        lineEndPending = false;
    } else {
        // Whatever part of it reached the disk, the next event looks at the file afresh.
        output.close();
        openPath.clear();
    }
    return written;
}
