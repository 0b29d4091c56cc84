// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/picturefit.h"

#include <gtest/gtest.h>

namespace
{

TEST(PictureFit, OneFactorFitsThePictureAndTheSceneCoversTheWindow)
{
    const struct {
        QSize window;
        QSize picture;
        bool mayShrink;
        double factor;
        QSize scene;
    } cases[] = {
        {{1200, 840}, {1200, 840}, false, 1.0, {1200, 840}},
        {{1200, 850}, {1200, 840}, false, 1.0, {1200, 850}},
        // Smaller than the picture: cut as before, unless kept within the screen.
        {{1000, 700}, {1200, 840}, false, 1.0, {1000, 700}},
        {{1000, 700}, {1200, 840}, true, 1000.0 / 1200.0, {1200, 840}},
        // Height limits: the scene is the picture's height, wider than the picture.
        {{1920, 1080}, {1200, 840}, false, 1080.0 / 840.0, {1493, 840}},
        {{3840, 2160}, {1200, 840}, false, 2160.0 / 840.0, {1493, 840}},
        // Width limits.
        {{1600, 1200}, {1960, 1240}, true, 1600.0 / 1960.0, {1960, 1470}},
        {{2400, 2400}, {1200, 840}, false, 2.0, {1200, 1200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const PictureFit fit = fitPicture(c.window, c.picture, c.mayShrink);
        EXPECT_DOUBLE_EQ(fit.factor, c.factor);
        EXPECT_EQ(fit.sceneSize, c.scene);
        // Centred, and never past the window's edges.
        const QSizeF shown = QSizeF(fit.sceneSize) * fit.factor;
        EXPECT_LE(shown.width(), c.window.width() + 1e-6);
        EXPECT_LE(shown.height(), c.window.height() + 1e-6);
        EXPECT_NEAR(fit.offset.x() * 2 + shown.width(), c.window.width(), 1e-6);
        EXPECT_NEAR(fit.offset.y() * 2 + shown.height(), c.window.height(), 1e-6);
        EXPECT_LT(fit.offset.x(), fit.factor);
        EXPECT_LT(fit.offset.y(), fit.factor);
    }
}

TEST(PictureFit, WindowPositionsMapBackToTheSceneTheyShow)
{
    const PictureFit fit = fitPicture({1920, 1080}, {1200, 840}, false);
    for (const QPoint scene :
         {QPoint(0, 0), QPoint(100, 90), QPoint(1492, 839), QPoint(733, 412)}) {
        EXPECT_EQ(fit.scenePosition(QPointF(fit.windowPosition(scene)) + QPointF(0.5, 0.5)), scene);
    }
    // A scene area's window region covers every window pixel it is drawn on, and little more.
    const QRect cell(420, 110, 40, 55);
    const QRect drawn = fit.windowRegion(cell).boundingRect();
    for (const QPoint corner : {drawn.topLeft(), drawn.bottomRight()}) {
        const QPoint back = fit.scenePosition(corner);
        EXPECT_TRUE(cell.adjusted(-2, -2, 2, 2).contains(back)) << back.x() << "," << back.y();
    }
    EXPECT_TRUE(drawn.contains(
        QRectF(fit.offset + QPointF(cell.topLeft()) * fit.factor, QSizeF(cell.size()) * fit.factor)
            .toAlignedRect()));
}

} // namespace
