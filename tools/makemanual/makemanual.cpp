// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the user manual from its HTML source into the PDF the manual icon opens, with the
// program's own pictures: an <img src="icon:FILE"> is the command icon FILE of the program
// folder's "resb", an <img src="screen:NAME"> a screen (or a part of one) drawn by the program's
// renderer (the whiteboard's through the fit the view paints with), an <img src="window:NAME">
// one of its windows as the program shows it. Any other picture, or a name it cannot draw, fails
// the manual: a frame left empty must not ship.
// Usage: makemanual <manual.html> <program folder> <output.pdf>
#include "app/program.h"
#include "app/startstate.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/dictation.h"
#include "board/keyboard.h"
#include "board/wordreadings.h"
#include "gui/dialogs/cavert2.h"
#include "gui/dialogs/ccedit.h"
#include "gui/dialogs/cconfigabc.h"
#include "gui/dialogs/cconfigpuzzle.h"
#include "gui/dialogs/copenlist2.h"
#include "gui/dialogs/cprofilechooser.h"
#include "gui/dialogs/cprofiles.h"
#include "gui/dialogs/progresswindow.h"
#include "gui/services/deviceaudiosink.h"
#include "gui/services/qtsoundplayer.h"
#include "phonetics/builtinpronunciations.h"
#include "platform/qttimerhost.h"
#include "profiles/profilestore.h"
#include "progress/progressline.h"
#include "speech/espeakengine.h"
#include "state/timerid.h"
#include "view/drawinghelpers.h"
#include "view/draworder.h"
#include "view/loadedscenepictures.h"
#include "view/picturefit.h"
#include "view/scenerenderer.h"
#include "vocalsetup/qtmessageboxes.h"
#include "vocalsetup/vocalsetupdialog.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <vector>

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

// What of a screen the manual shows.
enum class Part {
    Whole,
    Keyboard,    // the keyboard panel alone
    IconsAndTop, // the command bar above the board's first line, without the module column
    Words,       // the first twelve cells of the board's first two lines, and the gaps under them
};

struct Screen {
    Module module;
    const char* savedBoard; // the module's saved board, as the program restores it at start
    const char* dictatedItem = nullptr; // the list module: the item being written
    int lettersWritten = 0;             // and how many of its letters lie in place
    const char* readingAids = "";       // the reading aids' file, as the panel writes it
    bool secondPage = false;            // the French keyboard turned to its second page
    std::vector<QPoint> heardCells = {}; // (column, line): the word being read aloud
    Part part = Part::Whole;
};

constexpr const char* letterBoard = "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat boit\r\n";
// "table" is two syllables written and one heard; "chapeau" holds two sounds of several letters.
constexpr const char* colouredBoard = "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chapeau\r\nla table\r\n";

// The screens the manual shows, drawn as the program draws them at start with a saved board.
const std::map<QString, Screen> screens = {
    {QStringLiteral("french"), {Module::French, letterBoard}},
    {QStringLiteral("maths"), {Module::Mathematics, "$2\r\n$X10\r\n$Y5\r\n#0\r\n2+3=5\r\n"}},
    {QStringLiteral("exercise"),
     {Module::French, "$1\r\n$X10\r\n$Y5\r\n#1\r\n\"Trouve le mot.\"\r\nle [chat] boit\r\n"}},
    {QStringLiteral("dictation"), {Module::List, "", "chat", 2}},
    {QStringLiteral("keyboard-page2"),
     {.module = Module::French, .savedBoard = "", .secondPage = true, .part = Part::Keyboard}},
    {QStringLiteral("keyboard-liberation"),
     {.module = Module::French,
      .savedBoard = "",
      .readingAids = "police=0\n",
      .part = Part::Keyboard}},
    {QStringLiteral("keyboard-andika"),
     {.module = Module::French,
      .savedBoard = "",
      .readingAids = "police=1\n",
      .part = Part::Keyboard}},
    {QStringLiteral("keyboard-opendyslexic"),
     {.module = Module::French,
      .savedBoard = "",
      .readingAids = "police=2\n",
      .part = Part::Keyboard}},
    {QStringLiteral("colours-syllables"),
     {.module = Module::French,
      .savedBoard = colouredBoard,
      .readingAids = "couleurs=1\n",
      .part = Part::Words}},
    {QStringLiteral("colours-oral"),
     {.module = Module::French,
      .savedBoard = colouredBoard,
      .readingAids = "couleurs=2\n",
      .part = Part::Words}},
    {QStringLiteral("colours-sounds"),
     {.module = Module::French,
      .savedBoard = colouredBoard,
      .readingAids = "couleurs=3\n",
      .part = Part::Words}},
    // "chat" (cells 3 to 6) heard while "le chat boit" is read aloud.
    {QStringLiteral("heard-word"),
     {.module = Module::French,
      .savedBoard = letterBoard,
      .heardCells = {{3, 0}, {4, 0}, {5, 0}, {6, 0}},
      .part = Part::IconsAndTop}},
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

void turnToSecondPage(ProgramState& state)
{
    for (int key = 0; key < state.tileSet.keyCount; ++key) {
        if (state.tileSet.tiles[static_cast<size_t>(key)].type == PageSwitchKey) {
            pressSpecialKey(state, key);
            return;
        }
    }
}

QRect shownPart(const ProgramState& state, Part part)
{
    switch (part) {
    case Part::Whole:
        break;
    case Part::Keyboard:
        // keyboardRect leaves 30 px around the keys: the panel's edge and a little background.
        return keyboardRect(state.tileSet, state.module == Module::Mathematics)
            .adjusted(14, 14, -14, -14);
    case Part::IconsAndTop: {
        const QRect firstCell = cellRect(state.board, 0, 0);
        const int left = firstCell.left() - firstCell.width();
        return QRect(left, 0, state.board.clientSize.width() - left,
                     firstCell.bottom() + state.board.lineGap);
    }
    case Part::Words: {
        const QRect first = cellRect(state.board, 0, 0);
        const QRect last = cellRect(state.board, 11, 1);
        return QRect(first.topLeft() - QPoint(6, 6),
                     last.bottomRight() + QPoint(6, state.board.lineGap - 4));
    }
    }
    return QRect(QPoint(0, 0), state.board.clientSize);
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
    std::ofstream(dataFolder / "aides", std::ios::binary) << screen.readingAids;
    ViewPictures pictures;
    PictureLoading loading{pictures, messages};
    StartOptions options;
    options.module = screen.module;
    const auto state = buildStartState({programFolder, dataFolder}, options, &loading);
    if (screen.dictatedItem) {
        writeDictation(*state, screen);
    }
    if (screen.secondPage) {
        turnToSecondPage(*state);
    }
    state->heardWord.cells = screen.heardCells;
    // The colours follow the voice's own corrections, as in the program once it has started.
    state->readings.corrections =
        std::make_shared<const PronunciationTable>(builtInPronunciations());
    followBoardReadings(*state);
    updateDrawOrder(state->tileSet, false, state->tileSet.tileCount - 1);
    QImage image(state->board.clientSize, QImage::Format_RGB32);
    QPainter painter(&image);
    renderScene(painter, *state, LoadedScenePictures(pictures));
    painter.end();
    return image.copy(shownPart(*state, screen.part));
}

// The part of a window around the named controls, with a margin of the window's own background.
QImage controlsOf(QWidget& window, const std::vector<const char*>& controls)
{
    QRect area;
    for (const char* control : controls) {
        if (const QWidget* widget = window.findChild<QWidget*>(QLatin1String(control))) {
            area |= widget->geometry();
        }
    }
    return area.isEmpty() ? QImage() : window.grab(area.adjusted(-12, -10, 12, 10)).toImage();
}

// The voice installer, a program of its own: its window as it opens, before any button is
// pressed (nothing is installed or asked).
QImage drawInstaller()
{
    vocalsetup::VocalSetupDialog::Services services;
    services.voiceCanSpeak = [](vocalsetup::Voice) { return false; };
    services.messages = std::make_unique<vocalsetup::QtMessageBoxes>();
    vocalsetup::VocalSetupDialog installer(std::move(services));
    return installer.grab().toImage();
}

// A class as a teacher finds it after a week: three children, each with a session of dictation
// a day on the shipped list, the long words missed more often at first and less as the days go.
bool enrolClass(const std::filesystem::path& account)
{
    const struct {
        const char* name;
        const char* picture;
        int lag; // how many days behind the first child this child's progress is
    } children[] = {{"Léa", "chat", 0}, {"Nathan", "fusee", 1}, {"Inès", "tortue", 2}};
    // A word's difficulty: the days before a child writes it right first time.
    const struct {
        const char* word;
        int difficulty;
    } words[] = {{"papa", 0},   {"lune", 1},   {"tomate", 2},
                 {"cheval", 3}, {"tulipe", 4}, {"bateau", 5}};
    ProfileStore store(account);
    for (const auto& child : children) {
        const ProfileChange made = store.create(QString::fromUtf8(child.name), child.picture);
        if (!made.profile) {
            return false;
        }
        std::string record = progressHeader();
        for (int day = 0; day < 5; ++day) {
            ProgressEvent event;
            event.session =
                QStringLiteral("2027-01-%1T09:00:00").arg(4 + day, 2, 10, QLatin1Char('0'));
            event.list = QStringLiteral("mots-simples");
            int minute = 0;
            for (const auto& [word, difficulty] : words) {
                const int behind = difficulty + child.lag - day;
                event.date = QStringLiteral("2027-01-%1T09:%2:00")
                                 .arg(4 + day, 2, 10, QLatin1Char('0'))
                                 .arg(minute += 1, 2, 10, QLatin1Char('0'));
                event.item = QString::fromUtf8(word);
                event.rightFirstTime = behind <= 0;
                event.wrongLetters = std::max(0, behind);
                event.helps = behind > 2 ? 1 : 0;
                event.seconds = 8 + 3 * std::max(0, behind) + difficulty;
                record += progressLine(event);
            }
        }
        std::ofstream(made.profile->folder / "progres.tsv", std::ios::binary) << record;
    }
    return true;
}

// The teacher's windows over a scratch account holding the class above.
std::optional<QImage> drawClassWindow(const std::filesystem::path& programFolder,
                                      const QString& name)
{
    const QTemporaryDir data;
    if (!data.isValid()) {
        return std::nullopt;
    }
    const std::filesystem::path account = data.path().toStdString();
    if (!enrolClass(account)) {
        return std::nullopt;
    }
    ProfileStore store(account);
    if (name == QStringLiteral("chooser")) {
        CProfileChooser chooser(store.profiles(), programFolder);
        return chooser.grab().toImage();
    }
    if (name == QStringLiteral("profiles")) {
        FailingMessages messages;
        CProfiles window(store, {programFolder, messages, {}});
        window.select(store.profiles().front().folder);
        return window.grab().toImage();
    }
    ProgramSetup setup;
    setup.folders = {programFolder, account};
    setup.timers = std::make_unique<platform::QtTimerHost>();
    setup.messages = std::make_unique<FailingMessages>();
    setup.sounds = std::make_unique<platform::QtSoundPlayer>();
    Program program(std::move(setup));
    ProgressWindow window(program.progressViewing(), {});
    // Shown, so that its tables and chart are laid out at the window's size.
    window.show();
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    window.hide();
    return image;
}

// A school's machine whose defaults file locks the keyboard's and the board's colours, the
// voice's rate and the typeface.
SchoolSetup lockingSchool()
{
    SchoolSetup school;
    school.defaults = {{"colourScheme", 1}, {"rateSlider", 6}, {"police", 1}};
    school.locked = {"backgroundColour", "cellColour", "keyboardPanelColour",
                     "colourScheme",     "rateSlider", "police"};
    return school;
}

// A window of the program over a program started in a folder of its own, with the exercise of
// the "exercise" screen on its board and the voices of this machine. The reading aids' part of
// the configuration shows the choices the manual explains first.
std::optional<QImage> drawWindow(const std::filesystem::path& programFolder, const QString& name)
{
    if (name == QStringLiteral("vocalsetup")) {
        return drawInstaller();
    }
    if (name == QStringLiteral("chooser") || name == QStringLiteral("profiles") ||
        name == QStringLiteral("progress")) {
        return drawClassWindow(programFolder, name);
    }
    const QTemporaryDir data;
    if (!data.isValid()) {
        return std::nullopt;
    }
    const std::filesystem::path dataFolder = data.path().toStdString();
    std::ofstream(dataFolder / "defautabc", std::ios::binary)
        << "$1\r\n$X10\r\n$Y5\r\n#0\r\n\"Trouve le mot.\"\r\nle [chat] (bo)it\r\n";
    if (name == QStringLiteral("readingaids")) {
        std::ofstream(dataFolder / "aides", std::ios::binary)
            << "echo=1\npolice=1\ncouleurs=1\nsyllabes=1\n";
    }
    auto messages = std::make_unique<FailingMessages>();
    const FailingMessages& told = *messages;
    ProgramSetup setup;
    setup.folders = {programFolder, dataFolder};
    if (name == QStringLiteral("configuration-locked")) {
        setup.school = lockingSchool();
    }
    setup.timers = std::make_unique<platform::QtTimerHost>();
    setup.messages = std::move(messages);
    setup.sounds = std::make_unique<platform::QtSoundPlayer>();
    setup.speechEngine = EspeakEngine::create(std::make_unique<DeviceAudioSink>());
    Program program(std::move(setup));
    program.tick(DeferredStartupTimer); // the voices
    if (told.failed) {
        return std::nullopt;
    }
    if (name == QStringLiteral("configuration") || name == QStringLiteral("configuration-locked")) {
        // As in the program, where the profile and progress buttons work: only locks grey.
        CConfigABC panel(program.settingsChoices());
        panel.attachProfileActions([] {}, [] {});
        panel.attachProgressWindow([] {});
        panel.InitPanel();
        return panel.grab().toImage();
    }
    if (name == QStringLiteral("readingaids")) {
        CConfigABC panel(program.settingsChoices());
        panel.InitPanel();
        const QImage aids =
            controlsOf(panel, {"letterEchoLabel", "letterEchoCombo", "typefaceLabel",
                               "typefaceCombo", "letterColoursLabel", "letterColoursCombo",
                               "syllableReadingCheck"});
        return aids.isNull() ? std::nullopt : std::optional(aids);
    }
    if (name == QStringLiteral("voiceprompt")) {
        CAvert2 prompt(program.voiceInstallation());
        return prompt.grab().toImage();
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

// The French screen full screen on a 1920 x 1080 whiteboard: the picture enlarged to fill it,
// drawn through the fit the view paints with.
std::optional<QImage> drawWhiteboard(const std::filesystem::path& programFolder)
{
    const QTemporaryDir data;
    if (!data.isValid()) {
        return std::nullopt;
    }
    const std::filesystem::path dataFolder = data.path().toStdString();
    std::ofstream(dataFolder / "defautabc", std::ios::binary) << letterBoard;
    auto messages = std::make_unique<FailingMessages>();
    const FailingMessages& told = *messages;
    ProgramSetup setup;
    setup.folders = {programFolder, dataFolder};
    setup.timers = std::make_unique<platform::QtTimerHost>();
    setup.messages = std::move(messages);
    setup.sounds = std::make_unique<platform::QtSoundPlayer>();
    Program program(std::move(setup));
    const QSize window(1920, 1080);
    const PictureFit fit = fitPicture(window, wholePictureSize(program.state()), false);
    program.resize(fit.sceneSize, true);
    if (told.failed) {
        return std::nullopt;
    }
    QImage image(window, QImage::Format_RGB32);
    QPainter painter(&image);
    drawFitted(painter, fit, image.rect(), toQColor(program.state().palette.backgroundColour),
               [&program](QPainter& scene) { program.drawFrame(scene); });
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
    const QRegularExpression images(QStringLiteral("<img\\b[^>]*>"),
                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression ownPicture(QStringLiteral("\\bsrc=\"(icon|screen|window):([^\"]+)\""));
    for (const QRegularExpressionMatch& image : images.globalMatch(html)) {
        const QRegularExpressionMatch match = ownPicture.match(image.captured(0));
        if (!match.hasMatch()) {
            std::fprintf(stderr, "makemanual: not a picture of the program: %s\n",
                         qPrintable(image.captured(0)));
            return 1;
        }
        const QString kind = match.captured(1);
        const QString name = match.captured(2);
        const QUrl address(kind + QLatin1Char(':') + name);
        if (manual.resource(QTextDocument::ImageResource, address).isValid()) {
            continue; // shown twice, drawn once
        }
        std::optional<QImage> picture;
        if (kind == QStringLiteral("icon")) {
            const QImage icon(QString::fromStdString((programFolder / "resb").string()) +
                              QLatin1Char('/') + name);
            picture = icon.isNull() ? std::nullopt : std::optional(icon);
        } else if (kind == QStringLiteral("window")) {
            picture = drawWindow(programFolder, name);
        } else if (name == QStringLiteral("puzzle")) {
            picture = drawPuzzle(programFolder);
        } else if (name == QStringLiteral("whiteboard")) {
            picture = drawWhiteboard(programFolder);
        } else if (const auto screen = screens.find(name); screen != screens.end()) {
            picture = drawScreen(programFolder, screen->second, messages);
        }
        if (!picture || messages.failed) {
            std::fprintf(stderr, "makemanual: no picture for %s:%s\n", qPrintable(kind),
                         qPrintable(name));
            return 1;
        }
        manual.addResource(QTextDocument::ImageResource, address, *picture);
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
