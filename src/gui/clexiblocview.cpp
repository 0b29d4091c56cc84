// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clexiblocview.h"

#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "gui/dialogs/cavert2.h"
#include "gui/dialogs/puzzledialogs.h"
#include "gui/services/deviceaudiosink.h"
#include "gui/services/printdialog.h"
#include "gui/services/qtmessageboxes.h"
#include "gui/services/qtsoundplayer.h"
#include "gui/windowplacement.h"
#include "platform/qttimerhost.h"
#include "platform/textencoding.h"
#include "speech/espeakengine.h"
#include "view/commandicons.h"
#include "view/drawinghelpers.h"

#include <algorithm>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QTouchEvent>

CLexiBlocView::CLexiBlocView(ViewSetup setup, QWidget* parent)
    : QWidget(parent), bubbleHost(std::move(setup.showBubble)), lexiBloc(programSetup(setup)),
      touch(lexiBloc, [this](QPointF viewPosition) { return scenePosition(viewPosition); }),
      exerciseFiles(setup.exerciseFiles.chooseFileToOpen ? std::move(setup.exerciseFiles)
                                                         : desktopExerciseFileDialogs()),
      wordListFiles(setup.wordListFiles.chooseFileToOpen ? std::move(setup.wordListFiles)
                                                         : desktopWordListFileDialogs()),
      puzzleFiles(setup.puzzleFiles.chooseFileToOpen ? std::move(setup.puzzleFiles)
                                                     : desktopPuzzleFileDialogs()),
      printerSetUp(std::move(setup.setUpPrinter)), showModal(std::move(setup.showModal))
{
    if (!showModal) {
        showModal = [](QDialog& dialog) { dialog.exec(); };
    }
    manageProfiles = std::move(setup.manageProfiles);
    changeProfile = std::move(setup.changeProfile);
    progressDialogs = std::move(setup.progressDialogs);
    if (!printerSetUp) {
        // Over the window where Ctrl+P was typed, which stays in front afterwards.
        printerSetUp = [this](QPrinter& printer, PrintChoices& choices) {
            QWidget* typedIn = QApplication::activeWindow();
            return platform::choosePrinter(printer, choices, typedIn ? typedIn : this);
        };
    }
    // The puzzle's file dialogs open over the view, the panel (once it exists) showing its values
    // again after a puzzle file brought others.
    lexiBloc.puzzlePanelChoices().attachWindow({
        [this] {
            if (puzzleConfiguration) {
                puzzleConfiguration->showValues();
            }
        },
        [this](const MaterialFolders& folders) {
            return std::filesystem::path(
                puzzleFiles
                    .chooseFileToOpen(this, platform::dialogPath(folders.start),
                                      platform::dialogPaths(folders.searched))
                    .toStdString());
        },
        [this](const std::filesystem::path& proposed, const MaterialFolders& folders) {
            return std::filesystem::path(
                puzzleFiles
                    .chooseFileToSave(this, platform::dialogPath(proposed),
                                      platform::dialogPaths(folders.searched))
                    .toStdString());
        },
    });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
    keepIconsApart();
    // Every window blocked by a modal one hears of it as that one is shown, before it is drawn:
    // the bubble, always on top, goes first (a message box, a file or colour dialog, the voice
    // prompt, opened from the view or from a panel).
    QCoreApplication::instance()->installEventFilter(this);
}

CLexiBlocView::~CLexiBlocView()
{
    // The program goes before the widget does: no blocked window may reach it in between.
    QCoreApplication::instance()->removeEventFilter(this);
    lexiBloc.puzzlePanelChoices().attachWindow({});
}

// The window's side of the program's services; whatever the set-up leaves empty is the
// desktop's own.
ProgramSetup CLexiBlocView::programSetup(ViewSetup& setup)
{
    ProgramSetup program;
    program.folders = setup.folders;
    program.school = std::move(setup.school);
    program.timers =
        setup.timers ? std::move(setup.timers) : std::make_unique<platform::QtTimerHost>();
    program.messages = setup.messages ? std::move(setup.messages)
                                      : std::make_unique<platform::QtMessageBoxes>(this);
    program.sounds =
        setup.sounds ? std::move(setup.sounds) : std::make_unique<platform::QtSoundPlayer>();
    program.speechEngine = setup.speechEngine
                               ? std::move(setup.speechEngine)
                               : EspeakEngine::create(std::make_unique<DeviceAudioSink>());

    ProgramHooks& hooks = program.hooks;
    hooks.repaint = [this](const QRegion& area) { update(fit.windowRegion(area)); };
    // Posted from the audio's thread; a post still queued when the view goes is dropped with it.
    hooks.heardWordChanged = [this] {
        QMetaObject::invokeMethod(
            this, [this] { update(fit.windowRegion(lexiBloc.showHeardWord())); },
            Qt::QueuedConnection);
    };
    hooks.showBubble = [this](const BubbleSpot& spot, const std::string& text) {
        if (bubbleHost) {
            // The bubble keeps its size; only where it points follows the scaled scene.
            BubbleSpot shown{fit.windowPosition(spot.pointer), size(), {}};
            for (const QRect& icon : spot.icons) {
                shown.icons.push_back(
                    QRect(fit.windowPosition(icon.topLeft()),
                          fit.windowPosition(icon.bottomRight() + QPoint(1, 1)) - QPoint(1, 1)));
            }
            bubbleHost(this, shown, platform::fromWindows1252(text));
        }
    };
    hooks.fitFrame = [this](QSize clientSize) { fitFrame(clientSize); };
    hooks.anyDialogVisible = [this] { return anyDialogVisible(); };
    // Hidden first, so that showing it again brings it to the front.
    hooks.showConfigurationPanel = [this] { bringToFront(configuration()); };
    hooks.showExerciseEditor = [this] { openBesideBoard(editor()); };
    hooks.showListManager = [this] { openBesideBoard(wordListManager()); };
    hooks.chooseWordListToOpen = [this] { wordListManager().OnOpenList(); };
    hooks.showVoicePrompt = [this] {
        CAvert2 prompt(lexiBloc.voiceInstallation(), this);
        showModal(prompt);
    };
    hooks.showPuzzlePanel = [this] { bringToFront(puzzlePanel()); };
    auto chooseColour = std::move(setup.chooseColour);
    if (!chooseColour) {
        chooseColour = [](const QColor& initial) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(initial);
            return chosen.isValid() ? std::optional(chosen) : std::nullopt;
        };
    }
    hooks.chooseColour = [chooseColour](ColorRef initial) -> std::optional<ColorRef> {
        const std::optional<QColor> chosen = chooseColour(toQColor(initial));
        if (!chosen) {
            return std::nullopt;
        }
        return rgb(chosen->red(), chosen->green(), chosen->blue());
    };
    hooks.quit =
        setup.quit ? std::move(setup.quit) : [](int status) { QCoreApplication::exit(status); };
    return program;
}

// Each teacher's window is made the first time it is asked for: many runs open none, and making
// all four kept the child waiting at start. Each reads the program's choices as it is made.
CConfigABC& CLexiBlocView::configuration()
{
    if (!configurationPanel) {
        configurationPanel = std::make_unique<CConfigABC>(lexiBloc.settingsChoices());
        configurationPanel->attachProfileActions(manageProfiles, changeProfile);
        configurationPanel->attachProgressWindow([this] { bringToFront(progressView()); });
        adoptDialog(*configurationPanel);
    }
    return *configurationPanel;
}

ProgressWindow& CLexiBlocView::progressView()
{
    if (!progressWindow) {
        progressWindow =
            std::make_unique<ProgressWindow>(lexiBloc.progressViewing(), std::move(progressDialogs));
        adoptDialog(*progressWindow);
    }
    return *progressWindow;
}

CCEdit& CLexiBlocView::editor()
{
    if (!exerciseEditor) {
        exerciseEditor = std::make_unique<CCEdit>(lexiBloc.exerciseEditing(), exerciseFiles);
        adoptDialog(*exerciseEditor);
    }
    return *exerciseEditor;
}

COpenList2& CLexiBlocView::wordListManager()
{
    if (!listManager) {
        listManager = std::make_unique<COpenList2>(lexiBloc.wordListEditing(), wordListFiles);
        adoptDialog(*listManager);
    }
    return *listManager;
}

CConfigPuzzle& CLexiBlocView::puzzlePanel()
{
    if (!puzzleConfiguration) {
        puzzleConfiguration = std::make_unique<CConfigPuzzle>(lexiBloc.puzzlePanelChoices());
        adoptDialog(*puzzleConfiguration);
    }
    return *puzzleConfiguration;
}

void CLexiBlocView::adoptDialog(QDialog& dialog)
{
    modelessDialogs.push_back(&dialog);
    // The teacher types in these windows: Ctrl+P there prints as from the main window.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &dialog), &QShortcut::activated, this,
            &CLexiBlocView::printScreen);
}

void CLexiBlocView::bringToFront(QDialog& dialog)
{
    dialog.hide();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void CLexiBlocView::openBesideBoard(QDialog& dialog)
{
    const QWidget* frame = window();
    if (!dialog.isVisible() && frame != this && frame->isVisible()) {
        // Not shown yet, the dialog has no title bar to measure: it gets the main window's.
        const QSize decorations = frame->frameGeometry().size() - frame->size();
        const QRect board = fit.windowRegion(boardArea(lexiBloc.state().board)).boundingRect();
        const QPoint placed = placeBeside(dialog.size() + decorations, frame->frameGeometry(),
                                          QRect(mapToGlobal(board.topLeft()), board.size()),
                                          frame->screen()->availableGeometry());
        dialog.move(placed);
    }
    bringToFront(dialog);
}

void CLexiBlocView::OnCreate()
{
    // Comes after construction because the program's hooks need the finished dialogs, and fitFrame
    // the frame around the view.
    lexiBloc.start();
}

void CLexiBlocView::fitFrame(QSize clientSize)
{
    keepIconsApart();
    QWidget* frame = window();
    if (frame == this || frame->isMaximized() || frame->isFullScreen()) {
        // The frame keeps its size; the picture of the new zoom or board is scaled to it.
        update(refit());
        return;
    }
    const QSize largest = largestClientOnScreen();
    shrunkToScreen = clientSize.width() > largest.width() || clientSize.height() > largest.height();
    // The view fills the frame, so the frame grows by what the client area lacks; its top-left
    // corner stays where it is unless the frame would then pass the screen's edges.
    frame->resize(frame->size() - size() + clientSize.boundedTo(largest));
    if (const QScreen* screen = frame->screen()) {
        const QRect free = screen->availableGeometry();
        const QRect placed = frame->frameGeometry();
        const int x =
            std::max(free.left(), std::min(placed.left(), free.right() + 1 - placed.width()));
        const int y =
            std::max(free.top(), std::min(placed.top(), free.bottom() + 1 - placed.height()));
        if (QPoint(x, y) != placed.topLeft()) {
            frame->move(x, y);
        }
    }
    // A hidden frame gets its resize event only when shown: the program hears of it now.
    fit = fitToWindow();
    lexiBloc.setDeviceScale(fit.factor * devicePixelRatioF());
    update(fit.windowRegion(lexiBloc.resize(fit.sceneSize, isVisible())));
}

QSize CLexiBlocView::largestClientOnScreen() const
{
    const QWidget* frame = window();
    const QScreen* screen = frame->screen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    // Before the frame is first shown its title bar is not known yet: none is counted then, and
    // the next fit, once shown, counts it.
    const QSize decorations = frame->frameGeometry().size() - frame->size();
    const QSize aroundView = frame->size() - size();
    return (screen->availableGeometry().size() - decorations - aroundView).expandedTo(QSize(1, 1));
}

QSize CLexiBlocView::pictureSize() const
{
    return wholePictureSize(lexiBloc.state());
}

// A maximised or full-screen frame, or one kept within the screen, shows the whole picture
// however small the window; any other window smaller than the picture shows what it has room for.
PictureFit CLexiBlocView::fitToWindow() const
{
    const QWidget* frame = window();
    const bool mayShrink = shrunkToScreen || frame->isMaximized() || frame->isFullScreen();
    return fitPicture(size(), pictureSize(), mayShrink);
}

QRegion CLexiBlocView::refit()
{
    const PictureFit newFit = fitToWindow();
    if (newFit.factor == fit.factor && newFit.offset == fit.offset &&
        newFit.sceneSize == fit.sceneSize && lexiBloc.state().board.clientSize == fit.sceneSize) {
        return {};
    }
    fit = newFit;
    lexiBloc.setDeviceScale(fit.factor * devicePixelRatioF());
    backBuffer = QImage();
    return fit.windowRegion(lexiBloc.resize(fit.sceneSize, isVisible()));
}

void CLexiBlocView::refitFrame()
{
    fitFrame(fittedClientSize(lexiBloc.state()));
}

// The frame is fitted after every change of zoom: the window may not become narrower than the
// icon bar of that zoom needs, nor than the screen allows (the picture then shrinks).
void CLexiBlocView::keepIconsApart()
{
    setMinimumSize(commandBarMinimumSize(lexiBloc.state().keyboard.iconScale)
                       .boundedTo(largestClientOnScreen()));
}

bool CLexiBlocView::anyDialogVisible() const
{
    return QGuiApplication::modalWindow() != nullptr ||
           std::any_of(modelessDialogs.begin(), modelessDialogs.end(),
                       [](const QWidget* dialog) { return dialog->isVisible(); });
}

void CLexiBlocView::OnMouseMove(QPoint point)
{
    update(fit.windowRegion(lexiBloc.move(point, lexiBloc.state().pointer.buttons)));
}

void CLexiBlocView::OnLButtonDown(QPoint point, int buttons)
{
    update(fit.windowRegion(lexiBloc.press(point, buttons)));
}

void CLexiBlocView::OnLButtonUp(QPoint point)
{
    update(fit.windowRegion(lexiBloc.release(point)));
}

void CLexiBlocView::printScreen()
{
    QPrinter printer;
    printer.setDocName(QStringLiteral("Lexi-Bloc"));
    // Only the dialog's default: the teacher may still turn the page there.
    printer.setPageOrientation(bestOrientation(fit.sceneSize));
    PrintChoices choices = printChoices;
    if (!printerSetUp(printer, choices)) {
        return;
    }
    printChoices = choices;
    QImage frame(fit.sceneSize, QImage::Format_RGB32);
    {
        QPainter scene(&frame);
        lexiBloc.drawPrintedFrame(scene, printChoices.screenBackground);
    }
    QPainter page(&printer);
    paintOnPage(page, frame);
}

void CLexiBlocView::saveExercise()
{
    editor().OnSave();
}

// Only the region asked for is drawn again: every change the program makes asks for the area it
// touched, so the rest of the back buffer already holds the current scene. A new buffer (a new
// size) is drawn whole. The scene is drawn through the fit's scale, straight into window pixels,
// so its lines and letters are drawn at the size they are shown rather than stretched.
void CLexiBlocView::paintEvent(QPaintEvent* event)
{
    QPainter screen(this);
    // At device pixels: a buffer at the window's size would be stretched on a high-density
    // screen, blurring every letter and edge.
    const qreal pixelRatio = devicePixelRatioF();
    const bool newBuffer = backBuffer.isNull() ||
                           backBuffer.deviceIndependentSize() != QSizeF(size()) ||
                           backBuffer.devicePixelRatio() != pixelRatio;
    if (newBuffer) {
        backBuffer = QImage((QSizeF(size()) * pixelRatio).toSize(), QImage::Format_RGB32);
        backBuffer.setDevicePixelRatio(pixelRatio);
    }
    const auto drawScaled = [this](QPainter& target) {
        drawFitted(target, fit, rect(), toQColor(lexiBloc.state().palette.backgroundColour),
                   [this](QPainter& scene) { lexiBloc.drawFrame(scene); });
    };
    if (backBuffer.isNull()) {
        drawScaled(screen); // no memory for the back buffer
        return;
    }
    {
        QPainter scene(&backBuffer);
        if (!newBuffer) {
            scene.setClipRegion(event->region());
        }
        drawScaled(scene);
    }
    for (const QRect& rect : event->region()) {
        const QRectF devicePixels(QPointF(rect.topLeft()) * pixelRatio,
                                  QSizeF(rect.size()) * pixelRatio);
        screen.drawImage(QRectF(rect), backBuffer, devicePixels);
    }
}

namespace
{

// The mouse events Qt makes from a touch the view has already taken as touch.
bool fromTouchScreen(const QPointerEvent& event)
{
    return event.pointingDevice() != nullptr &&
           event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

bool CLexiBlocView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto& touchEvent = static_cast<const QTouchEvent&>(*event);
        // A touch pad moves the pointer: its own mouse events do the work.
        if (!fromTouchScreen(touchEvent)) {
            return QWidget::event(event);
        }
        update(fit.windowRegion(touch.handle(touchEvent)));
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void CLexiBlocView::mouseMoveEvent(QMouseEvent* event)
{
    if (fromTouchScreen(*event)) {
        return;
    }
    update(fit.windowRegion(
        lexiBloc.move(scenePosition(event->position()), static_cast<int>(event->buttons()))));
}

void CLexiBlocView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !fromTouchScreen(*event)) {
        OnLButtonDown(scenePosition(event->position()), static_cast<int>(event->buttons()));
    }
}

void CLexiBlocView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !fromTouchScreen(*event)) {
        update(fit.windowRegion(lexiBloc.doubleClick(scenePosition(event->position()),
                                                     static_cast<int>(event->buttons()))));
    }
}

void CLexiBlocView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !fromTouchScreen(*event)) {
        OnLButtonUp(scenePosition(event->position()));
    }
}

void CLexiBlocView::leaveEvent(QEvent* event)
{
    lexiBloc.pointerLeft();
    QWidget::leaveEvent(event);
}

void CLexiBlocView::hideEvent(QHideEvent* event)
{
    lexiBloc.pointerLeft();
    QWidget::hideEvent(event);
}

bool CLexiBlocView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked) {
        lexiBloc.pointerLeft();
    }
    return QWidget::eventFilter(watched, event);
}

void CLexiBlocView::resizeEvent(QResizeEvent* event)
{
    fit = fitToWindow();
    lexiBloc.setDeviceScale(fit.factor * devicePixelRatioF());
    backBuffer = QImage();
    update(fit.windowRegion(lexiBloc.resize(fit.sceneSize, isVisible())));
    QWidget::resizeEvent(event);
}
