// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/clexiblocview.h"

#include "app/hovertick.h"
#include "board/keyboard.h"
#include "board/keyboardchanges.h"
#include "platform/qtmessageboxes.h"
#include "platform/qttimerhost.h"
#include "platform/tracefile.h"
#include "view/draworder.h"
#include "view/keyboardscenepictures.h"
#include "view/layout.h"
#include "view/scenerenderer.h"

#include <algorithm>
#include <QPainter>
#include <QPaintEvent>

CLexiBlocView::CLexiBlocView(ViewSetup setup, QWidget* parent)
    : QWidget(parent), timers(std::move(setup.timers)), messages(std::move(setup.messages))
{
    if (!timers) {
        timers = std::make_unique<platform::QtTimerHost>();
    }
    if (!messages) {
        messages = std::make_unique<platform::QtMessageBoxes>();
    }
    timers->setTickHandler([this](int id) { OnTimer(id); });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    // Asset paths are built from the program folder rather than by changing the current
    // directory, so nothing depends on where the program was started from.
    programState.paths = makePaths(setup.programFolder, setup.dataFolder);
    if (programState.display.traceEnabled) {
        platform::beginTraceFile(programState.paths.traceFilePath, "Start test \n");
    }

    trace(programState, "dlgopenlist2\n");
    trace(programState, "InitBitmapBack\n");
    viewPictures.fireworkFrames = loadFireworkFrames(programState.paths.programFolder);
    trace(programState, "dlgEdit\n");
    trace(programState, "dlgconfigABC\n");
    trace(programState, "InitDS\n");
    trace(programState, "dlgconfigP\n");
    trace(programState, "InitBitmap\n");
    viewPictures.keyboard = loadKeyboardSheets(programState.paths.programFolder, *messages);
    trace(programState, "OpenB\n");
    loadCommandIcons(viewPictures.commandIcons, programState.commandBar,
                     programState.paths.programFolder, programState.keyboard.iconScale);
    trace(programState, "InitialiseKey\n");
    buildKeyboard(programState);
    trace(programState, "ChangeFontZ\n");
    changeKeyboardZoom(programState, programState.panel.zoomIndex, programState.panel.colourIndex,
                       BoardOnScreen::Restore);
    trace(programState, "OnReadDefaut\n");
}

CLexiBlocView::~CLexiBlocView() = default;

void CLexiBlocView::OnCreate()
{
    timers->start(AnimationTimer, 50);
    timers->start(DeferredStartupTimer, 600);
    timers->start(HoverTimer, 500);
}

void CLexiBlocView::OnTimer(int id)
{
    switch (id) {
    case DeferredStartupTimer:
        timers->kill(DeferredStartupTimer);
        runDeferredStartup();
        break;
    case HoverTimer:
        hoverTick(programState.pointer, anyDialogVisible());
        break;
    default:
        break;
    }
    runEveryTickSteps();
    repaintDamage();
}

void CLexiBlocView::runDeferredStartup()
{
    // A tick already queued when the timer was killed must not run the start-up again.
    if (startupDone) {
        return;
    }
    startupDone = true;
    trace(programState, "Init populate voice\n");
    trace(programState, "End populate voice\n");
    fitFrameToContent();
}

void CLexiBlocView::fitFrameToContent()
{
    QWidget* frame = window();
    if (frame == this || frame->isMaximized() || frame->isFullScreen()) {
        return;
    }
    // The view fills the frame, so the frame takes the size the content needs; its top-left
    // corner stays where it is.
    frame->resize(frame->size() - size() + fittedFrameSize(programState));
    programState.board.clientSize = size();
    computeLayout(programState, isVisible());
    repaintDamage();
}

void CLexiBlocView::repaintDamage()
{
    if (!programState.damage.isEmpty()) {
        update(programState.damage);
        programState.damage = QRegion();
    }
}

void CLexiBlocView::runEveryTickSteps()
{
}

bool CLexiBlocView::anyDialogVisible() const
{
    return std::any_of(modelessDialogs.begin(), modelessDialogs.end(),
                       [](const QWidget* dialog) { return dialog->isVisible(); });
}

void CLexiBlocView::paintEvent(QPaintEvent* event)
{
    OnDraw(event->region());
}

void CLexiBlocView::OnDraw(const QRegion& area)
{
    TileSet& tileSet = programState.tileSet;
    updateDrawOrder(tileSet, programState.module.puzzleMode != 0,
                    tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
    programState.board.clientSize = size();
    if (backBuffer.size() != size()) {
        backBuffer = QImage(size(), QImage::Format_RGB32);
    }
    const KeyboardScenePictures pictures(viewPictures.keyboard);
    QPainter screen(this);
    if (backBuffer.isNull()) {
        renderScene(screen, programState, pictures); // no memory for the back buffer
    } else {
        {
            QPainter scene(&backBuffer);
            renderScene(scene, programState, pictures);
        }
        for (const QRect& rect : area) {
            screen.drawImage(rect, backBuffer, rect);
        }
    }
    // What the drawing itself changed (a restored board) and this paint did not show.
    const QRegion rest = programState.damage - area;
    programState.damage = QRegion();
    if (!rest.isEmpty()) {
        update(rest);
    }
}

void CLexiBlocView::resizeEvent(QResizeEvent* event)
{
    backBuffer = QImage();
    programState.board.clientSize = size();
    if (!programState.module.puzzleMode) {
        computeLayout(programState, isVisible());
    }
    QWidget::resizeEvent(event);
}
