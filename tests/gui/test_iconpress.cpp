// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/countingmessageboxes.h"
#include "support/faketimerhost.h"
#include "support/tempfolder.h"
#include "support/testviewsetup.h"
#include "view/commandicons.h"

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace
{

// The view on the generated assets, pressed with simulated clicks; questions, colour dialog and
// quitting are captured.
struct PressedView {
    TempFolder program;
    TempFolder data;
    FakeTimerHost* timers = nullptr;
    std::shared_ptr<QStringList> asked;
    std::shared_ptr<bool> answer;
    std::optional<QColor> colourToChoose;
    std::vector<int> quitStatuses;
    std::unique_ptr<CLexiBlocView> view;

    explicit PressedView(std::optional<std::filesystem::path> programFolder = std::nullopt)
    {
        if (!programFolder) {
            paintIconFixtures();
        }
        auto fake = std::make_unique<FakeTimerHost>();
        timers = fake.get();
        ViewSetup setup = testViewSetup(data.path(), std::move(fake));
        setup.programFolder = programFolder.value_or(program.path());
        auto messages = std::make_unique<CountingMessageBoxes>();
        asked = messages->asked;
        answer = messages->answer;
        setup.messages = std::move(messages);
        setup.chooseColour = [this](const QColor&) { return colourToChoose; };
        setup.quit = [this](int status) { quitStatuses.push_back(status); };
        view = std::make_unique<CLexiBlocView>(std::move(setup));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Squares with a white top edge stand for the keyboard switch's two pictures: the edge shows
    // whether the picture lies in its place or one pixel in.
    void paintIconFixtures() const
    {
        std::filesystem::create_directory(program.path() / "resb");
        const std::pair<const char*, QColor> pictures[] = {{"clavieron36.bmp", Qt::darkGreen},
                                                           {"clavieroff36.bmp", Qt::darkRed}};
        for (const auto& [name, colour] : pictures) {
            QImage square(72, 72, QImage::Format_RGB32);
            square.fill(colour);
            for (int x = 0; x < 72; ++x) {
                square.setPixel(x, 0, qRgb(255, 255, 255));
                square.setPixel(x, 1, qRgb(255, 255, 255));
            }
            square.save(QString::fromStdString((program.path() / "resb" / name).string()));
        }
    }

    QRect rectOf(CommandIcon icon) const
    {
        return view->state().commandBar.iconRects[static_cast<size_t>(icon)];
    }

    void press(CommandIcon icon)
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, rectOf(icon).center());
    }

    QImage screen() const { return view->grab().toImage(); }
};

TEST(IconPress, SwitchesToggleAndThePressedIconShowsForTwoHundredMilliseconds)
{
    PressedView pressed;
    const QRect keyboard = pressed.rectOf(CommandIcon::Keyboard);
    const QImage before = pressed.screen().copy(keyboard);

    // The top edge of the picture (two rows at icon scale 0.5: one row) is white in its place.
    const QPoint secondRow = keyboard.topLeft() + QPoint(keyboard.width() / 2, 1);
    const auto shows = [&](QColor colour) { return pressed.screen().pixelColor(secondRow) == colour; };
    EXPECT_EQ(before.pixelColor(keyboard.center() - keyboard.topLeft()), QColor(Qt::darkGreen));

    pressed.press(CommandIcon::Keyboard);
    EXPECT_EQ(pressed.view->state().display.keyboardShown, 0);
    EXPECT_TRUE(shows(Qt::white)) << "the pressed picture is drawn one pixel in";
    pressed.timers->advance(150);
    EXPECT_TRUE(shows(Qt::white)) << "still pressed after 150 ms";
    pressed.timers->advance(50);
    EXPECT_TRUE(shows(Qt::darkRed)) << "released after 200 ms, in its place";
    EXPECT_EQ(pressed.screen().pixelColor(keyboard.center()), QColor(Qt::darkRed))
        << "the switch shows its new state";

    pressed.press(CommandIcon::Sound);
    pressed.press(CommandIcon::Keyboard);
    EXPECT_EQ(pressed.view->state().display.soundOn, 0);
    EXPECT_EQ(pressed.view->state().display.keyboardShown, 1);
}

TEST(IconPress, APressWhereNoIconIsShownGivesNoFeedback)
{
    PressedView pressed;
    // The puzzle's scatter icon has no place on the French screen.
    const QImage before = pressed.screen();
    pressed.press(CommandIcon::PuzzleScatter);
    EXPECT_EQ(pressed.screen(), before);
    QTest::mouseClick(pressed.view.get(), Qt::LeftButton, {}, QPoint(600, 400));
    EXPECT_EQ(pressed.screen(), before);
    EXPECT_EQ(pressed.view->state().pointer.buttonDown, 0);
}

TEST(IconPress, QuitAsksOnceAndEndsOnlyOnYes)
{
    PressedView pressed;
    pressed.press(CommandIcon::Quit);
    ASSERT_EQ(pressed.asked->size(), 1);
    EXPECT_EQ(pressed.asked->front(),
              QStringLiteral("Confirmation: Voulez-vous quitter Lexi-Bloc ?"));
    EXPECT_TRUE(pressed.quitStatuses.empty());

    *pressed.answer = true;
    pressed.press(CommandIcon::Quit);
    EXPECT_EQ(pressed.asked->size(), 2);
    EXPECT_EQ(pressed.quitStatuses, std::vector<int>{0});
}

TEST(IconPress, BackgroundColourDerivesTheOtherColoursOrKeepsThemOnCancel)
{
    PressedView pressed;
    const Palette initial = pressed.view->state().palette;
    pressed.press(CommandIcon::Background);
    EXPECT_EQ(pressed.view->state().palette.backgroundColour, initial.backgroundColour);
    EXPECT_EQ(pressed.view->state().palette.cellColour, initial.cellColour);

    pressed.colourToChoose = QColor(0, 0, 0);
    pressed.press(CommandIcon::Background);
    const Palette& palette = pressed.view->state().palette;
    EXPECT_EQ(palette.backgroundColour, rgb(0, 0, 0));
    EXPECT_EQ(palette.cellColour, rgb(0, 0, 0));
    EXPECT_EQ(palette.keyboardPanelColour, rgb(0, 0, 0));
    EXPECT_EQ(pressed.screen().pixelColor(600, 400), QColor(0, 0, 0));
}

class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

TEST(IconPress, ManualOpensTheUserManualBesideTheProgram)
{
    PressedView pressed(LEXIBLOC_APP_DIR);
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    pressed.press(CommandIcon::Manual);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(opened.urls.size(), 1);
    const std::filesystem::path manual = opened.urls.front().toLocalFile().toStdString();
    EXPECT_EQ(manual, std::filesystem::path(LEXIBLOC_APP_DIR) / "Documentation-Lexi-Bloc.pdf");
    EXPECT_TRUE(std::filesystem::exists(manual));
}

} // namespace

#include "test_iconpress.moc"
