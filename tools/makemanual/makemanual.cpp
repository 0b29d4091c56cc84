// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the user manual from its HTML source into the PDF the manual icon opens, with the
// program's own pictures: an <img src="icon:FILE"> is the command icon FILE of the program
// folder's "resb", an <img src="screen:NAME"> a screen drawn by the program's renderer, an
// <img src="window:NAME"> one of its windows ("configuration", "editor", "lists", "puzzle") as
// the program shows it.
// Usage: makemanual <manual.html> <program folder> <output.pdf>
#include "app/program.h"
#include "app/startstate.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "gui/dialogs/ccedit.h"
#include "gui/dialogs/copenlist2.h"
#include "board/dictation.h"
#include "gui/dialogs/cconfigpuzzle.h"
#include "gui/services/qtsoundplayer.h"
#include "platform/qttimerhost.h"
#include "gui/dialogs/cconfigabc.h"
#include "gui/services/deviceaudiosink.h"
#include "speech/espeakengine.h"
#include "state/timerid.h"
#include "view/draworder.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

namespace
{

// A picture that fails to load fails the build: a manual with holes must not ship.
class FailingMessages final : public platform::MessageBoxes
{
public:
    void showMessage(const QString& text) override
    {
        std::fprintf(stderr, "makemanual: %s\n", text.toLocal8Bit().constData());
        failed = true;
    }
    void showNotice(const QString& text) override { showMessage(text); }
    bool askYesNo(const QString&, const QString&) override { return false; }
    bool failed = false;
};

struct Screen {
    Module module;
    const char* savedBoard; // the module's saved board, as the program restores it at start
    const char* dictatedItem = nullptr; // the list module: the item being written
    int lettersWritten = 0;             // and how many of its letters lie in place
};

// The screens the manual shows, drawn as the program draws them at start with a saved board.
const std::map<QString, Screen> screens = {
    {QStringLiteral("french"), {Module::French, "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat boit\r\n"}},
    {QStringLiteral("maths"), {Module::Mathematics, "$2\r\n$X10\r\n$Y5\r\n#0\r\n2+3=5\r\n"}},
    {QStringLiteral("exercise"),
     {Module::French, "$1\r\n$X10\r\n$Y5\r\n#1\r\n\"Trouve le mot.\"\r\nle [chat] boit\r\n"}},
    {QStringLiteral("dictation"), {Module::List, "", "chat", 2}},
};

// The item laid out as the dictation lays it, its first letters written by the child.
void writeDictation(ProgramState& state, const Screen& screen)
{
    clearForNextItem(state);
    (void)layOutItem(state, screen.dictatedItem); // a four-letter word fits every board
    int written = 0;
    for (int col = 0; col < BoardColumns && written < screen.lettersWritten; ++col) {
        if (state.cells.targetCell[1][col]) {
            const char letter = state.cells.solutionText[1][col];
            addTileForCharacter(state, letter, col, 1);
            state.cells.cellText[1][col] = letter;
            ++written;
        }
    }
    placeCursorOnTargetCells(state);
}

std::optional<QImage> drawScreen(const std::filesystem::path& programFolder, const Screen& screen,
                                 FailingMessages& messages)
{
    const QTemporaryDir data;
    if (!data.isValid()) {
        return std::nullopt;
    }
    const std::filesystem::path dataFolder = data.path().toStdString();
    const char* boardFile = screen.module == Module::Mathematics ? "defautm" : "defautabc";
    std::ofstream(dataFolder / boardFile, std::ios::binary) << screen.savedBoard;
    ViewPictures pictures;
    PictureLoading loading{pictures, messages};
    StartOptions options;
    options.module = screen.module;
    const auto state = buildStartState({programFolder, dataFolder}, options, &loading);
    if (screen.dictatedItem) {
        writeDictation(*state, screen);
    }
    updateDrawOrder(state->tileSet, false, state->tileSet.tileCount - 1);
    QImage image(state->board.clientSize, QImage::Format_RGB32);
    QPainter painter(&image);
    renderScene(painter, *state, LoadedScenePictures(pictures));
    return image;
}

// A window of the program over a program started in a folder of its own, with the exercise of
// the "exercise" screen on its board and the voices of this machine.
std::optional<QImage> drawWindow(const std::filesystem::path& programFolder, const QString& name)
{
    const QTemporaryDir data;
    if (!data.isValid()) {
        return std::nullopt;
    }
    const std::filesystem::path dataFolder = data.path().toStdString();
    std::ofstream(dataFolder / "defautabc", std::ios::binary)
        << "$1\r\n$X10\r\n$Y5\r\n#0\r\n\"Trouve le mot.\"\r\nle [chat] (bo)it\r\n";
    auto messages = std::make_unique<FailingMessages>();
    const FailingMessages& told = *messages;
    ProgramSetup setup;
    setup.folders = {programFolder, dataFolder};
    setup.timers = std::make_unique<platform::QtTimerHost>();
    setup.messages = std::move(messages);
    setup.sounds = std::make_unique<platform::QtSoundPlayer>();
    setup.speechEngine = EspeakEngine::create(std::make_unique<DeviceAudioSink>());
    Program program(std::move(setup));
    program.tick(DeferredStartupTimer); // the voices
    if (told.failed) {
        return std::nullopt;
    }
    if (name == QStringLiteral("configuration")) {
        CConfigABC panel(program.settingsChoices());
        panel.InitPanel();
        return panel.grab().toImage();
    }
    if (name == QStringLiteral("lists")) {
        program.wordListEditing().openWordList(programFolder / "Liste-de-mots" / "mots-simples.txt");
        COpenList2 manager(program.wordListEditing(), desktopWordListFileDialogs());
        manager.showList();
        return manager.grab().toImage();
    }
    if (name == QStringLiteral("editor")) {
        CCEdit editor(program.exerciseEditing(), desktopExerciseFileDialogs());
        editor.showExercise();
        return editor.grab().toImage();
    }
    if (name == QStringLiteral("puzzle")) {
        CConfigPuzzle panel(program.puzzlePanelChoices());
        return panel.grab().toImage();
    }
    return std::nullopt;
}

// The default picture's puzzle, scattered, with half its pieces back in the frame and the
// model shown. Silent: entering the puzzle would play its music.
std::optional<QImage> drawPuzzle(const std::filesystem::path& programFolder)
{
    const QTemporaryDir data;
    if (!data.isValid()) {
        return std::nullopt;
    }
    ProgramSetup setup;
    setup.folders = {programFolder, data.path().toStdString()};
    setup.timers = std::make_unique<platform::QtTimerHost>();
    setup.messages = std::make_unique<FailingMessages>();
    setup.sounds = std::make_unique<platform::QtSoundPlayer>();
    setup.randomSeed = 3;
    Program program(std::move(setup));
    ProgramState& state = program.state();
    state.display.soundOn = 0;
    program.command(CommandIcon::ModulePuzzle);
    program.command(CommandIcon::PuzzleScatter);
    program.command(CommandIcon::PuzzleModel);
    for (int i = 0; i < state.tileSet.keyCount; i += 2) {
        Tile& piece = state.tileSet.tiles[static_cast<size_t>(i)];
        piece.x = piece.homeRelX;
        piece.y = piece.homeRelY;
        piece.pieceDone = 1;
        ++state.puzzle.piecesPlaced;
    }
    if (state.tileSet.keyCount == 0) {
        return std::nullopt;
    }
    program.tick(AnimationTimer); // the draw order for the pieces just put back
    QImage image(state.board.clientSize, QImage::Format_RGB32);
    QPainter painter(&image);
    program.drawFrame(painter);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: makemanual <manual.html> <program folder> <output.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makemanual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(source.readAll());
    const std::filesystem::path programFolder = argv[2];
    FailingMessages messages;
    QTextDocument manual;
    const QRegularExpression pictures(QStringLiteral("src=\"(icon|screen|window):([^\"]+)\""));
    for (const QRegularExpressionMatch& match : pictures.globalMatch(html)) {
        const QString kind = match.captured(1);
        const QString name = match.captured(2);
        std::optional<QImage> picture;
        if (kind == QStringLiteral("icon")) {
            const QImage icon(QString::fromStdString((programFolder / "resb").string()) +
                              QLatin1Char('/') + name);
            picture = icon.isNull() ? std::nullopt : std::optional(icon);
        } else if (kind == QStringLiteral("window")) {
            picture = drawWindow(programFolder, name);
        } else if (name == QStringLiteral("puzzle")) {
            picture = drawPuzzle(programFolder);
        } else if (const auto screen = screens.find(name); screen != screens.end()) {
            picture = drawScreen(programFolder, screen->second, messages);
        }
        if (!picture || messages.failed) {
            std::fprintf(stderr, "makemanual: no picture for %s:%s\n", qPrintable(kind),
                         qPrintable(name));
            return 1;
        }
        manual.addResource(QTextDocument::ImageResource, QUrl(kind + QLatin1Char(':') + name),
                           *picture);
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
    pdf.setTitle(QStringLiteral("Lexi-Bloc : manuel utilisateur"));
    pdf.setCreator(QStringLiteral("Lexi-Bloc"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    manual.setHtml(html);
    manual.print(&pdf);
    return 0;
}
