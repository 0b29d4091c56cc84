// SPDX-License-Identifier: GPL-3.0-or-later
// The French screen as a window of each size shows it, the picture enlarged to fill it, and a
// reward over it on a whiteboard's screen: compared, scaled down to 960 pixels across, with
// committed pictures under tests/data/enlarged/ (LEXIBLOC_REGENERATE_GOLDEN=1 writes them).
#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "support/goldenimage.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"
#include "view/picturefit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>

namespace
{

constexpr const char* Board = "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat boit\r\n";

// Small enough to commit, large enough to show a letter blurred or a key out of place.
QImage forComparison(const QImage& window)
{
    return window.scaledToWidth(960, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

TEST(ScreenGoldens, TheFrenchScreenFillsEachWindowAsCommitted)
{
    for (const QSize window : {QSize(1200, 840), QSize(1920, 1080), QSize(3840, 2160)}) {
        const QString name =
            QStringLiteral("french-%1x%2").arg(window.width()).arg(window.height());
        SCOPED_TRACE(name.toStdString());
        ViewFixture child({.files = {{"defautabc", Board}}, .startupMs = 700});
        child.view->resize(window);
        QApplication::processEvents();
        ASSERT_EQ(boardLine(child.state(), 0).substr(0, 12), "le chat boit");
        const QImage screen = child.screen();
        ASSERT_EQ(screen.size(), window);
        expectGolden(forComparison(screen), QStringLiteral("enlarged"), name);
    }
}

// Random draws and the effect's clock replayed, so that every run shows the same flames.
EffectSources replayedSources()
{
    auto state = std::make_shared<std::uint32_t>(1);
    auto clock = std::make_shared<std::int64_t>(100000);
    return {[state] {
                *state = *state * 1103515245U + 12345U;
                return static_cast<int>((*state >> 16) & 0x7FFFU);
            },
            [clock] { return *clock += 50; }, [state](unsigned seed) { *state = seed; }};
}

// A written dictation item's fire over "chat", its twelfth frame, the scene enlarged to
// 1920 x 1080 as the view shows it.
TEST(ScreenGoldens, ARewardFrameFillsAWhiteboardAsCommitted)
{
    TempFolder data;
    data.write("defautabc", Board);
    TestProgram test(data.path(), nullptr, 7,
                     [](ProgramSetup& setup) { setup.effectSources = replayedSources(); });
    Program& program = *test.program;
    program.start();
    test.timers->advance(600); // the deferred start-up
    const QSize window(1920, 1080);
    const PictureFit fit = fitPicture(window, wholePictureSize(program.state()), false);
    program.resize(fit.sceneSize, true); // the board laid out again, as a shown window does
    ASSERT_EQ(boardLine(program.state(), 0).substr(0, 12), "le chat boit");
    const QRect chat =
        cellRect(program.state().board, 3, 0) | cellRect(program.state().board, 6, 0);
    program.state().celebration.placedBounds = {chat.left(), chat.right(), chat.top(),
                                                chat.bottom()};
    program.rewards().dictationItemWritten([] {});
    ASSERT_TRUE(program.rewardPlayer().playing());
    test.timers->advance(600);

    QImage frame(window, QImage::Format_RGB32);
    {
        QPainter painter(&frame);
        drawFitted(painter, fit, frame.rect(), toQColor(program.state().palette.backgroundColour),
                   [&program](QPainter& scene) { program.drawFrame(scene); });
    }
    expectGolden(forComparison(frame), QStringLiteral("enlarged"),
                 QStringLiteral("reward-1920x1080"));
}

} // namespace
