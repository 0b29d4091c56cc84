// SPDX-License-Identifier: GPL-3.0-or-later
// The whole start of the program over its own files as a child's earlier runs left them, with the
// real assets of this build: the settings record, the reading aids, the board, the kept puzzle and
// the word list the settings name. The program is built, started and its deferred start-up run,
// then each module is visited and drawn once, as a child clicking through them would.
//
// An input is the five files' bytes in that order, separated by StartupFileSeparator; the files
// after the last part present are absent. A settings record that names a word list has the path
// replaced by the fuzzed list's, so that no path of this machine is ever opened.
#include "app/program.h"
#include "fuzzsupport.h"
#include "platform/messageboxes.h"
#include "platform/soundplayer.h"
#include "platform/timerhost.h"
#include "settings/settingsrecord.h"
#include "settings/settingstable.h"
#include "state/timerid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <QImage>
#include <QPainter>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::string_view StartupFileSeparator = "\n--8<--\n";

// Where each part goes in the data folder, in the order of the input.
const std::array<const char*, 5> PartFiles = {"defaut", "aides", "defautabc", "defautpuz",
                                              "liste.txt"};

// Ticks only when the target says: the deferred start-up runs at once, the rest never.
class ManualTimers final : public platform::TimerHost
{
public:
    void setTickHandler(TickHandler handler) override { tick = std::move(handler); }
    void start(int id, int) override { running[id] = true; }
    void kill(int id) override { running.erase(id); }
    bool isRunning(int id) const override { return running.contains(id); }

    void fire(int id)
    {
        if (isRunning(id) && tick) {
            tick(id);
        }
    }

private:
    TickHandler tick;
    std::map<int, bool> running;
};

class SilentMessages final : public platform::MessageBoxes
{
public:
    void showMessage(const QString&) override {}
    void showNotice(const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
};

class SilentSounds final : public platform::SoundPlayer
{
public:
    void play(const std::filesystem::path&) override {}
};

const std::filesystem::path& dataFolder()
{
    // Never destroyed, so that the clean-up at exit still finds it.
    static const std::filesystem::path& folder = *new std::filesystem::path([] {
        std::string name =
            (std::filesystem::temp_directory_path() / "lexibloc-fuzz-startup-XXXXXX").string();
        require(::mkdtemp(name.data()) != nullptr, "a scratch data folder");
        // Gone with the process when it ends normally; a crash leaves it for a look.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder(), ignored);
        });
        return name;
    }());
    return folder;
}

std::vector<std::string_view> splitParts(std::string_view input)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < PartFiles.size()) {
        const std::size_t end = input.find(StartupFileSeparator);
        if (end == std::string_view::npos) {
            break;
        }
        parts.push_back(input.substr(0, end));
        input.remove_prefix(end + StartupFileSeparator.size());
    }
    parts.push_back(input);
    return parts;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(static_cast<bool>(out), "a fuzzed file written");
}

// The list path in the record points at the fuzzed list when the record names one at all.
std::string withListPath(std::string_view settings, const std::filesystem::path& list)
{
    std::string record(settings);
    const std::size_t offset = settingOffset(SettingId::WordListPath);
    const std::string path = list.string();
    if (record.size() >= offset + SettingsPathBytes && record[offset] != '\0' &&
        path.size() < SettingsPathBytes) {
        std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(offset), SettingsPathBytes, '\0');
        std::copy(path.begin(), path.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return record;
}

void drawOnce(const Program& program)
{
    QImage frame(program.state().board.clientSize, QImage::Format_RGB32);
    require(!frame.isNull(), "a frame of the client size");
    QPainter painter(&frame);
    program.drawFrame(painter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& folder = dataFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::vector<std::string_view> parts =
        splitParts(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::filesystem::path list = folder / PartFiles.back();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        writeFile(folder / PartFiles[index],
                  index == 0 ? withListPath(parts[index], list) : std::string(parts[index]));
    }
    // The mathematics board is the same format as the French one: it gets the same bytes.
    if (parts.size() > 2) {
        writeFile(folder / "defautm", parts[2]);
    }

    ProgramSetup setup;
    setup.folders = {LEXIBLOC_APP_DIR, folder};
    auto timers = std::make_unique<ManualTimers>();
    ManualTimers& clock = *timers;
    setup.timers = std::move(timers);
    setup.messages = std::make_unique<SilentMessages>();
    setup.sounds = std::make_unique<SilentSounds>();
    setup.randomSeed = 1;
    // Nothing is started or opened, and the fireworks, drawn only after a whole puzzle, are not
    // decoded on every run.
    setup.startProgram = [](const std::filesystem::path&) { return false; };
    setup.openDocument = [](const std::filesystem::path&, const std::function<void()>&) {};
    setup.decodeFireworks = [](const std::filesystem::path&) { return FireworkFrames{}; };

    Program program(std::move(setup));
    program.start();
    clock.fire(DeferredStartupTimer);
    const ProgramState& state = program.state();
    if (state.module == Module::French || state.module == Module::Mathematics) {
        requireBoardInvariants(state);
    }
    drawOnce(program);
    for (const CommandIcon module : {CommandIcon::ModulePuzzle, CommandIcon::ModuleList,
                                     CommandIcon::ModuleMath, CommandIcon::ModuleFrench}) {
        program.command(module);
        drawOnce(program);
    }
    return 0;
}
