// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programstate.h"
#include "board/tileplacement.h"
#include "platform/messageboxes.h"
#include "platform/soundplayer.h"
#include "platform/timerhost.h"
#include "speech/speechworker.h"
#include "view/commandicons.h"
#include "view/viewpictures.h"

#include <QColor>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <QImage>
#include <QWidget>
#include <vector>

class QPainter;

// What the view needs from outside; the product passes real services, tests their fakes.
struct ViewSetup {
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;
    std::unique_ptr<platform::TimerHost> timers; // null: real Qt timers
    // The application's hover bubble: (x, y) in the owner's client pixels, empty text hides it.
    std::function<void(QWidget* owner, int x, int y, const QString& text)> showBubble;
    // The colour dialog: the chosen colour, nothing when cancelled. Null: the desktop's dialog.
    std::function<std::optional<QColor>(const QColor& initial)> chooseColour;
    // Ends the program with an exit status. Null: leave the application's event loop.
    std::function<void(int status)> quit;
    // null: real message boxes, which block until answered; a test with a program folder
    // lacking "resb" passes a counting one (twelve messages).
    std::unique_ptr<platform::MessageBoxes> messages{};
    std::unique_ptr<platform::SoundPlayer> sounds{}; // null: Qt Multimedia
    // null: espeak-ng on the default audio output.
    std::unique_ptr<SpeechEngine> speechEngine{};
};

// The one view: it owns the program state and the whole screen, draws everything itself and
// takes every mouse action.
class CLexiBlocView : public QWidget
{
public:
    // Timer ids, kept from the program's history: settings and traces refer to them.
    enum TimerId {
        AnimationTimer = 1,
        HoverTimer = 2,
        AutoAdvanceTimer = 3,
        WordPickupTimer = 25,
        DeferredStartupTimer = 222,
        HiddenWordEffectTimer = 997,
        FixedExerciseEffectTimer = 998,
        DictationEffectTimer = 999,
    };

    explicit CLexiBlocView(ViewSetup setup, QWidget* parent = nullptr);
    ~CLexiBlocView() override;

    // Window creation: starts the animation, hover and deferred start-up timers.
    void OnCreate();
    void OnTimer(int id);
    void OnMouseMove(QPoint point);
    void OnLButtonDown(QPoint point, int buttons = Qt::LeftButton);
    void OnLButtonUp(QPoint point);

    ProgramState& state() { return programState; }
    const ProgramState& state() const { return programState; }
    bool deferredStartupDone() const { return startupDone; }
    const ViewPictures& pictures() const { return viewPictures; }

    // Resizes the frame to show the whole board and keyboard, unless it is maximised.
    void fitFrameToContent();
    // Repaints what model operations changed since the last repaint.
    void repaintDamage();
    // A numbered effect of the "sons" folder, subject to the sound switches.
    void playSound(int number);

    SpeechWorker& speech() { return speechWorker; }
    // Speak board content, as a placed tile and the read-aloud command do.
    void SpeakWordAt(int col, int line);
    void SpeakBoard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the whole scene into the back buffer and copies `area` of it to the screen.
    void OnDraw(const QRegion& area);
    void runDeferredStartup();
    void showBubble(int x, int y, const std::string& text);
    void iconPressFeedback(QPoint point);
    void endIconFeedback();
    void paintIconFeedback(QPainter& screen) const;
    void carryOutCommand(CommandIcon icon);
    void saveActiveBoard();
    PlacementServices placementServices();
    void chooseBackgroundColour();
    void runEveryTickSteps();
    bool anyDialogVisible() const;

    SpeechWorker speechWorker; // first: every later part of the view may speak
    ProgramState programState;
    std::unique_ptr<platform::TimerHost> timers;
    std::unique_ptr<platform::MessageBoxes> messages;
    std::function<void(QWidget*, int, int, const QString&)> bubbleHost;
    std::function<std::optional<QColor>(const QColor&)> colourChooser;
    std::function<void(int)> quitProgram;
    std::unique_ptr<platform::SoundPlayer> sounds;
    ViewPictures viewPictures;
    QImage backBuffer; // client size; dropped on resize, recreated by the next paint
    std::vector<QWidget*> modelessDialogs; // shown and hidden, never destroyed before the view
    bool startupDone = false;
    // Icons drawn pressed (one pixel in) over the screen until the feedback ends.
    std::vector<CommandIcon> pressedIcons;
    int feedbackTicksLeft = 0; // ticks of the 50 ms animation timer
    HiddenIcons hiddenIcons;   // set by the list manager and the puzzle panel
    int pointerButtons = 0;    // Qt::MouseButtons held now
};
