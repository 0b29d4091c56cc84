// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/cmainframe.h"
#include "gui/singleinstance.h"
#include "gui/tooltipbubble.h"
#include "platform/programfolders.h"
#include "profiles/profilelock.h"
#include "profiles/profilestore.h"
#include "state/schoolsetup.h"

#include <QApplication>
#include <memory>
#include <optional>

class CLexiBlocApp : public QApplication {
public:
    CLexiBlocApp(int& argc, char** argv);
    ~CLexiBlocApp() override;

    // Creates and shows the frame and its view; the view's construction does the program's set-up.
    // When the account has children, the child is chosen first, and the frame opens on their
    // folder. An exit status instead when the program must end at once: it already runs on the
    // same data folder, which is then asked to come forward, or no child was chosen.
    std::optional<int> InitInstance();

    // Near the pointer of the owner's client area; an empty text hides the bubble.
    void showBubble(QWidget* owner, const BubbleSpot& spot, const QString& text);

private:
    void bringFrameForward();
    // Until a child is chosen whose folder could be locked; nothing when the chooser is closed.
    std::optional<Profile> chooseLockedProfile(QWidget* parent, std::unique_ptr<ProfileLock>& lock);
    // The lock of the child's folder, or nothing once the teacher was told why not.
    std::unique_ptr<ProfileLock> lockProfile(const Profile& profile, QWidget* parent);
    // The frame on the child's folder (the account's own without a child).
    void openFrame(const std::optional<Profile>& profile);
    void showFrame(bool fullScreen);
    void showOpenProfileInTitle();
    void manageProfiles();
    // The child's work is kept, the chooser shown, and the frame opened again on the chosen
    // child's files, in this same process.
    void changeProfile();
    void reopenOnChosenProfile();

    platform::ProgramFolders folders;
    SchoolSetup school; // the defaults files, read once at start
    std::unique_ptr<ProfileStore> profiles; // the account's children
    std::optional<Profile> openProfile;     // none: the account's own files are open
    std::unique_ptr<TooltipBubble> bubble;  // created on the first hover text, kept for the run
    // Before the frame, so that the lock is held until the frame's last save is done.
    std::unique_ptr<SingleInstance> instance;
    // The open child's; before the frame for the same reason.
    std::unique_ptr<ProfileLock> profileLock;
    std::unique_ptr<CMainFrame> mainFrame;
    // Chosen in the chooser, opened once the frame whose panel asked for it is gone.
    std::optional<Profile> chosenProfile;
    std::unique_ptr<ProfileLock> chosenLock;
};
