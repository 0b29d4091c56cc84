// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/clexiblocview.h"

#include "app/hovertick.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtsoundplayer.h"
#include "platform/qttimerhost.h"
#include "platform/tracefile.h"
#include "view/soundeffects.h"

#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

namespace {

QColor toQColor(ColorRef colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace

CLexiBlocView::CLexiBlocView(ViewSetup setup, QWidget* parent)
    : QWidget(parent), timers(std::move(setup.timers)), messages(std::move(setup.messages)),
      sounds(std::move(setup.sounds))
{
    if (!timers) {
        timers = std::make_unique<platform::QtTimerHost>();
    }
    if (!messages) {
        messages = std::make_unique<platform::QtMessageBoxes>();
    }
    if (!sounds) {
        sounds = std::make_unique<platform::QtSoundPlayer>();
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
    programState.tileSet.keyCount = 41;
    programState.tileSet.tileCount = programState.tileSet.keyCount;
    trace(programState, "ChangeFontZ\n");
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
}

void CLexiBlocView::playSound(int number)
{
    ::playSound(programState, *sounds, number);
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
    if (backBuffer.size() != size()) {
        backBuffer = QImage(size(), QImage::Format_RGB32);
    }
    {
        QPainter scene(&backBuffer);
        scene.fillRect(backBuffer.rect(), toQColor(programState.palette.backgroundColour));
    }
    QPainter screen(this);
    screen.drawImage(event->rect(), backBuffer, event->rect());
}

void CLexiBlocView::resizeEvent(QResizeEvent* event)
{
    backBuffer = QImage();
    QWidget::resizeEvent(event);
}
