// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"
#include "gui/dialogs/ccedit.h"
#include "gui/dialogs/cconfigabc.h"
#include "gui/dialogs/cconfigpuzzle.h"
#include "gui/dialogs/copenlist2.h"
#include "gui/dialogs/progresswindow.h"
#include "gui/touchinput.h"
#include "view/picturefit.h"
#include "view/printedpage.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

// What the view needs from outside; the product passes real services, tests their fakes.
struct ViewSetup {
    platform::ProgramFolders folders;
    SchoolSetup school; // none: a home computer
    // The configuration panel's "Élèves…" and "Changer d'élève"; each button is greyed while
    // its action is null.
    std::function<void()> manageProfiles{};
    std::function<void()> changeProfile{};
    std::unique_ptr<platform::TimerHost> timers; // null: real Qt timers
    // The application's hover bubble near the pointer of the owner's client area; an empty text
    // hides it.
    std::function<void(QWidget* owner, const BubbleSpot& spot, const QString& text)> showBubble;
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
    // The exercise editor's file dialogs; empty: the desktop's.
    platform::FileDialogs exerciseFiles{};
    // The list manager's file dialogs; empty: the desktop's.
    platform::FileDialogs wordListFiles{};
    // The puzzle's open and save dialogs; empty: the desktop's.
    platform::FileDialogs puzzleFiles{};
    // The "Progrès" window's file and folder dialogs; empty: the desktop's.
    ProgressWindowDialogs progressDialogs{};
    // Shows a modal window until it is closed. Null: QDialog::exec. Tests answer it at once.
    std::function<void(QDialog& dialog)> showModal{};
    // Sets up the printer for Ctrl+P and the choices of this print, kept for the next one; false
    // when the user cancels. Null: the print dialog.
    std::function<bool(QPrinter& printer, PrintChoices& choices)> setUpPrinter{};
};

// The one view: it hands every mouse and touch action and the window's size to the program,
// paints the frame the program prepared through a back buffer, and gives the program the
// window's services (bubble, frame fit, dialogs).
class CLexiBlocView : public QWidget
{
public:
    explicit CLexiBlocView(ViewSetup setup, QWidget* parent = nullptr);
    ~CLexiBlocView() override;

    // Window creation: starts the animation, hover and deferred start-up timers.
    void OnCreate();
    // Scene positions (as the program's state holds them), not window ones.
    void OnMouseMove(QPoint point);
    void OnLButtonDown(QPoint point, int buttons = Qt::LeftButton);
    void OnLButtonUp(QPoint point);

    ProgramState& state() { return lexiBloc.state(); }
    const ProgramState& state() const { return lexiBloc.state(); }
    bool deferredStartupDone() const { return lexiBloc.deferredStartupDone(); }
    const ViewPictures& pictures() const { return lexiBloc.pictures(); }
    FireworkFrameSource& fireworks() { return lexiBloc.fireworks(); }
    // The window as the paints so far have left it, each drawing only the region it was asked.
    const QImage& paintedScene() const { return backBuffer; }
    // The one way from a window position (as pointer events give it) to the scene's.
    QPoint scenePosition(QPointF windowPosition) const { return fit.scenePosition(windowPosition); }
    // How the scene is scaled and placed in the window now.
    const PictureFit& pictureFit() const { return fit; }
    SpeechWorker& speech() { return lexiBloc.speech(); }
    // The teacher's windows, made at their first use.
    CCEdit& editor();
    COpenList2& wordListManager();
    CConfigPuzzle& puzzlePanel();
    ProgressWindow& progressView();

    // Ctrl+P, from the main window or any of the program's windows: the screen as drawn, on a
    // page turned to its shape, as large as fits and centred, on white paper unless the
    // teacher asks for the screen's background.
    void printScreen();
    // Ctrl+S: the exercise saved like the editor's "Enregistrer".
    void saveExercise();
    // The teacher's keys, which work where a kiosk hides the icons: Ctrl+Alt+C opens the
    // configuration panel, Ctrl+Alt+Q asks to quit, as the icons do.
    void teacherCommand(CommandIcon icon) { update(fit.windowRegion(lexiBloc.command(icon))); }
    // The frame's close box: the child's work is kept first; false keeps the window open.
    bool mayClose() { return lexiBloc.closeWindow(); }
    // "Changer d'élève": the same, before another child's files are opened.
    bool mayChangeChild() { return lexiBloc.keepForAnotherChild(); }
    // A numbered effect of the "sons" folder, subject to the sound switches.
    void playSound(int number) { lexiBloc.rewards().playSound(number); }
    // Once the window leaves full screen or maximised: a fit skipped meanwhile is caught up.
    void refitFrame();

protected:
    // Touch screens: one finger acts as the mouse does (see TouchInput).
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Watches the whole application for a modal window opening.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramSetup programSetup(ViewSetup& setup);
    // Resizes the frame so the client area gets `clientSize`, unless it is maximised; on a
    // screen too small for it the frame gets the screen's free area and the picture shrinks.
    void fitFrame(QSize clientSize);
    // The client size the screen's free area leaves room for, title bar and borders aside.
    QSize largestClientOnScreen() const;
    // The picture the scene must show whole: the board, the keyboard and the icon bar.
    QSize pictureSize() const;
    PictureFit fitToWindow() const;
    // Scales the scene to the window again; the program lays out the scene's new size.
    QRegion refit();
    void keepIconsApart();
    CConfigABC& configuration();
    void adoptDialog(QDialog& dialog);
    bool anyDialogVisible() const;
    static void bringToFront(QDialog& dialog);
    // A teacher's window that was closed opens again beside the main window, off the board.
    void openBesideBoard(QDialog& dialog);

    std::function<void(QWidget*, const BubbleSpot&, const QString&)> bubbleHost;
    std::vector<QWidget*> modelessDialogs; // those made so far; never destroyed before the view
    Program lexiBloc;
    TouchInput touch;
    platform::FileDialogs exerciseFiles;
    platform::FileDialogs wordListFiles;
    // Windows of their own (no parent), made hidden at their first use, edited through the
    // program; null until then.
    std::unique_ptr<CConfigABC> configurationPanel;
    std::function<void()> manageProfiles; // given to the configuration panel when it is made
    std::function<void()> changeProfile;
    std::unique_ptr<CCEdit> exerciseEditor;
    std::unique_ptr<COpenList2> listManager;
    std::unique_ptr<CConfigPuzzle> puzzleConfiguration;
    std::unique_ptr<ProgressWindow> progressWindow;
    ProgressWindowDialogs progressDialogs; // given to the "Progrès" window when it is made
    platform::FileDialogs puzzleFiles;
    std::function<bool(QPrinter&, PrintChoices&)> printerSetUp;
    PrintChoices printChoices; // for this run: each start offers white paper again
    std::function<void(QDialog&)> showModal;
    QImage backBuffer; // the client area in device pixels; dropped on resize, recreated by the next
                       // paint
    PictureFit fit;
    // Set by a frame fit that had to stop at the screen's edges.
    bool shrunkToScreen = false;
};
