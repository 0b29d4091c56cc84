// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlist.h"

#include "platform/messageboxes.h"
#include "platform/regularfile.h"
#include "platform/textencoding.h"

#include <algorithm>
#include <QStringDecoder>
#include <system_error>
#include <utility>

namespace
{

// A word list is a few kilobytes; reading stops here whatever the file holds.
constexpr std::size_t MaxListFileBytes = 4 * 1024 * 1024;

constexpr qsizetype MaxBoxCharacters = MaxListBoxCharacters;

char32_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

char32_t codeOf(QChar c)
{
    return c.unicode();
}

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

template <typename View> View slice(View text, qsizetype start, qsizetype length)
{
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

QStringView slice(QStringView text, qsizetype start, qsizetype length)
{
    return text.sliced(start, length);
}

// A line of blanks alone is no item.
template <typename View> View trimmed(View line)
{
    qsizetype first = 0;
    auto size = static_cast<qsizetype>(line.size());
    while (first < size && isBlank(codeOf(line[first]))) {
        ++first;
    }
    while (size > first && isBlank(codeOf(line[size - 1]))) {
        --size;
    }
    return slice(line, first, size - first);
}

// A line of `text` without its line end, and where the following line starts.
template <typename View> struct Line {
    View text;
    qsizetype start;
    qsizetype next;
};

// CR LF (Windows), LF and a lone CR (older Mac editors) all end a line.
template <typename View> std::vector<Line<View>> linesOf(View text)
{
    std::vector<Line<View>> lines;
    const auto size = static_cast<qsizetype>(text.size());
    qsizetype start = 0;
    while (start < size) {
        qsizetype stop = start;
        while (stop < size && codeOf(text[stop]) != '\r' && codeOf(text[stop]) != '\n') {
            ++stop;
        }
        qsizetype next = stop + 1;
        if (stop < size && codeOf(text[stop]) == '\r' && next < size &&
            codeOf(text[next]) == '\n') {
            ++next;
        }
        next = std::min(next, size);
        lines.push_back({slice(text, start, stop - start), start, next});
        start = next;
    }
    return lines;
}

// A picture or a program, opened by mistake, is full of control bytes that text never holds; a
// stray one in a text file (a DOS end-of-file mark, a NUL padding a line) does not count.
bool looksLikeText(std::string_view bytes)
{
    std::size_t controls = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0) {
            controls += i + 1 < bytes.size() && !isBlank(codeOf(bytes[i + 1])) ? 1 : 0;
        } else if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
                    byte != '\v' && byte != 0x1A) ||
                   byte == 0x7F) {
            ++controls;
        }
    }
    return controls * 100 <= bytes.size();
}

// As the program always told them apart: valid UTF-8 is UTF-8, anything else Windows-1252.
QString decodedText(std::string_view bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), std::ssize(bytes)));
    return utf8.hasError() ? platform::fromWindows1252(bytes) : text;
}

// Why `path` could not be read; the reader itself only says that it could not.
QString unreadableCause(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() ==
        std::filesystem::file_type::not_found) {
        return QStringLiteral("le fichier n'existe pas");
    }
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return QStringLiteral("c'est un lien vers un fichier qui n'existe pas");
    }
    if (std::filesystem::is_directory(status)) {
        return QStringLiteral("c'est un dossier");
    }
    if (!std::filesystem::is_regular_file(status)) {
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    }
    return QStringLiteral("vous n'avez pas le droit de le lire");
}

QString cannotRead(const std::filesystem::path& path, const QString& cause)
{
    return QStringLiteral("Impossible d'ouvrir la liste de mots %1 : %2.")
        .arg(platform::shortenedForMessage(QString::fromStdString(path.string())), cause);
}

} // namespace

WordListRead readWordList(const std::filesystem::path& path)
{
    // Anything but a regular file (a folder, a pipe that would block) is no list. One byte past
    // the limit tells a file that goes on.
    std::optional<std::string> bytes = platform::readRegularFileStart(path, MaxListFileBytes + 1);
    if (!bytes) {
        return {std::nullopt, cannotRead(path, unreadableCause(path))};
    }
    WordListFile list;
    if (bytes->size() > MaxListFileBytes) {
        // The partial last line goes too, so that no character is cut in half.
        list.cutShort = true;
        bytes->resize(MaxListFileBytes);
        const std::size_t lineEnd = bytes->find_last_of("\r\n");
        bytes->resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
    }
    if (!looksLikeText(*bytes)) {
        return {std::nullopt, cannotRead(path, QStringLiteral("ce n'est pas un fichier texte"))};
    }

    const QString text = decodedText(*bytes);
    const std::vector<Line<QStringView>> lines = linesOf(QStringView(text));
    // Where the list manager's box stops showing the file: after the last item read, or earlier
    // when the items are too long for the box. The dictation still takes every item read.
    qsizetype unshownFrom = -1;
    for (const Line<QStringView>& line : lines) {
        if (std::ssize(list.items) == MaxListItems) {
            list.itemsLeftOut = !trimmed(QStringView(text).mid(line.start)).isEmpty();
            unshownFrom = unshownFrom < 0 ? line.start : unshownFrom;
            break;
        }
        const QStringView item = trimmed(line.text);
        if (item.isEmpty()) {
            continue;
        }
        list.items.push_back(platform::toWindows1252(item.toString()));
        if (unshownFrom < 0 && list.text.size() + item.size() + 1 > MaxBoxCharacters) {
            unshownFrom = line.start;
        }
        if (unshownFrom < 0) {
            list.text += item;
            list.text += QLatin1Char('\n');
        }
    }
    // Lines of blanks alone after the last item shown are no loss.
    if (unshownFrom >= 0 && !trimmed(QStringView(text).mid(unshownFrom)).isEmpty()) {
        list.rest = text.mid(unshownFrom);
    }
    return {std::move(list), {}};
}

void orderList(WordList& list, bool random, std::mt19937& generator)
{
    list.items = list.fileOrderItems;
    if (!random) {
        return;
    }
    for (size_t i = 1; i <= list.items.size(); ++i) {
        std::uniform_int_distribution<size_t> position(0, i - 1);
        std::swap(list.items[i - 1], list.items[position(generator)]);
    }
}

void rebuildListFromText(WordList& list, std::string_view text)
{
    list.fileOrderItems.clear();
    for (const Line<std::string_view>& line : linesOf(text)) {
        if (line.text.empty() || std::ssize(list.fileOrderItems) == MaxListItems) {
            continue;
        }
        list.fileOrderItems.emplace_back(line.text.substr(0, MaxTypedItemLength));
    }
    list.items = list.fileOrderItems;
}

std::string listText(const WordList& list)
{
    std::string text;
    for (const std::string& item : list.fileOrderItems) {
        text += item;
        text += "\r\n";
    }
    return text;
}

QString pasteThatFits(QStringView before, QStringView pasted, QStringView after)
{
    const auto itemLines = [](QStringView text) {
        const std::vector<Line<QStringView>> lines = linesOf(text);
        return std::count_if(lines.begin(), lines.end(),
                             [](const Line<QStringView>& line) { return !line.text.isEmpty(); });
    };
    const qsizetype characters = before.size() + pasted.size() + after.size();
    const qsizetype aroundItems = itemLines(before) + itemLines(after);
    if (characters <= MaxBoxCharacters && aroundItems + itemLines(pasted) <= MaxListItems) {
        return pasted.toString();
    }
    const qsizetype room = std::max<qsizetype>(0, MaxBoxCharacters - before.size() - after.size());
    qsizetype items = aroundItems;
    qsizetype kept = 0;
    for (const Line<QStringView>& line : linesOf(pasted)) {
        items += line.text.isEmpty() ? 0 : 1;
        if (line.next > room || items > MaxListItems) {
            break;
        }
        kept = line.next;
    }
    return pasted.left(kept).toString();
}

bool fitsWindows1252(const QString& text)
{
    return platform::fromWindows1252(platform::toWindows1252(text)) == text;
}

platform::WriteResult saveList(const std::filesystem::path& path, const QString& text, bool utf8)
{
    return platform::writeFileAtomically(
        path,
        platform::withCrLfLineEnds(utf8 ? text.toStdString() : platform::toWindows1252(text)));
}
