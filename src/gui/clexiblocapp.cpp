// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/clexiblocapp.h"

#include "app/sharedmaterial.h"
#include "common/frenchtranslations.h"
#include "gui/commandlineoptions.h"
#include "gui/dialogs/cprofilechooser.h"
#include "gui/dialogs/cprofiles.h"
#include "gui/services/qtmessageboxes.h"
#include "platform/picture.h"
#include "platform/programfolders.h"
#include "settings/schooldefaultsfile.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>

CLexiBlocApp::CLexiBlocApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexi-Bloc"));
    setOrganizationName(QStringLiteral("Lexi-Bloc"));
    setDesktopFileName(QStringLiteral("io.github.lexi_bloc.lexibloc"));
    platform::installFrenchTranslations(*this);
}

// Members go in reverse order, the frame before the bubble it uses, and all of them before the
// QApplication base that widgets need.
CLexiBlocApp::~CLexiBlocApp() = default;

std::optional<int> CLexiBlocApp::InitInstance()
{
    folders = platform::resolveProgramFolders(applicationDirPath().toStdString());
    // Before anything is read or written: the trace is started afresh and the board saved at
    // the end, which a second program on the same files would do over the first's.
    instance = std::make_unique<SingleInstance>(
        folders.dataFolder,
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString());
    if (!instance->claim([this] { bringFrameForward(); })) {
        const QString text =
            instance->askFirstToComeForward()
                ? QStringLiteral("Lexi-Bloc est déjà ouvert : sa fenêtre revient au premier plan.")
                : QStringLiteral("Lexi-Bloc est déjà ouvert, mais ne répond pas. Fermez-le avant "
                                 "de le relancer.");
        QMessageBox box(QMessageBox::Information, applicationName(), text, QMessageBox::Ok);
        box.exec();
        return 0;
    }
    school = readSchoolDefaults();
    school.sharedFolders = sharedFolders(school.networkFolder);
    profiles = std::make_unique<ProfileStore>(folders.dataFolder);
    std::optional<Profile> child;
    if (profiles->hasProfiles()) {
        child = chooseLockedProfile(nullptr, profileLock);
        if (!child) {
            return 0;
        }
    }
    openFrame(child);
    showFrame(readCommandLineOptions(arguments()).fullScreen);
    return std::nullopt;
}

std::optional<Profile> CLexiBlocApp::chooseLockedProfile(QWidget* parent,
                                                         std::unique_ptr<ProfileLock>& lock)
{
    for (;;) {
        CProfileChooser chooser(profiles->profiles(), folders.assetFolder, parent);
        chooser.exec();
        if (!chooser.chosen()) {
            return std::nullopt;
        }
        if (openProfile && chooser.chosen()->folder == openProfile->folder) {
            return chooser.chosen();
        }
        if ((lock = lockProfile(*chooser.chosen(), parent))) {
            return chooser.chosen();
        }
    }
}

std::unique_ptr<ProfileLock> CLexiBlocApp::lockProfile(const Profile& profile, QWidget* parent)
{
    auto lock = std::make_unique<ProfileLock>(profile.folder);
    const QString name = platform::shortenedForMessage(profile.name);
    switch (lock->claim()) {
    case ProfileLock::Claim::Claimed:
        return lock;
    case ProfileLock::Claim::HeldHere:
        QMessageBox::information(parent, applicationName(),
                                 QStringLiteral("« %1 » travaille déjà dans un autre Lexi-Bloc "
                                                "ouvert sur cet ordinateur : choisissez un autre "
                                                "élève, ou fermez l'autre Lexi-Bloc.")
                                     .arg(name));
        return nullptr;
    case ProfileLock::Claim::HeldElsewhere: {
        const QString question =
            QStringLiteral("« %1 » travaille déjà dans Lexi-Bloc sur l'ordinateur « %2 ».\n\n"
                           "Si Lexi-Bloc n'y est plus ouvert (l'ordinateur a été éteint sans le "
                           "fermer), voulez-vous ouvrir « %1 » ici quand même ?")
                .arg(name, platform::shortenedForMessage(lock->otherComputer()));
        if (QMessageBox::question(parent, applicationName(), question,
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes &&
            lock->takeOver() == ProfileLock::Claim::Claimed) {
            return lock;
        }
        return nullptr;
    }
    case ProfileLock::Claim::Failed:
        break;
    }
    QMessageBox::warning(parent, applicationName(),
                         QStringLiteral("« %1 » ne peut pas être ouvert : Lexi-Bloc ne peut pas "
                                        "écrire dans son dossier « %2 ».")
                             .arg(name, platform::shortenedForMessage(
                                            QString::fromStdString(profile.folder.string()))));
    return nullptr;
}

void CLexiBlocApp::openFrame(const std::optional<Profile>& profile)
{
    ViewSetup setup;
    setup.folders = folders;
    if (profile) {
        // A child's folder starts empty: what the program folder once kept was the account's.
        setup.folders.dataFolder = profile->folder;
        setup.folders.accountFolder = folders.dataFolder;
        setup.folders.earlierFolder.clear();
    }
    setup.school = school;
    // Said once, at the first start, not again at each change of child.
    school.defaultsProblems.clear();
    setup.showBubble = [this](QWidget* owner, const BubbleSpot& spot, const QString& text) {
        showBubble(owner, spot, text);
    };
    setup.manageProfiles = [this] { manageProfiles(); };
    setup.changeProfile = [this] { changeProfile(); };
    openProfile = profile;
    mainFrame = std::make_unique<CMainFrame>(std::move(setup));
    showOpenProfileInTitle();
}

void CLexiBlocApp::showFrame(bool fullScreen)
{
    if (fullScreen) {
        mainFrame->showFullScreen();
    } else {
        mainFrame->show();
    }
    // For the desktop's task bar, not for the child: decoded and handed to the window manager
    // once the window is on its way, rather than before it. Decoded as the program's other
    // pictures are: a QIcon given the file would load every image format plugin to read it.
    if (windowIcon().isNull()) {
        QTimer::singleShot(0, this, [this, icon = folders.assetFolder / "lexi-bloc.png"] {
            setWindowIcon(QIcon(QPixmap::fromImage(platform::decodePictureFile(icon))));
        });
    }
}

void CLexiBlocApp::showOpenProfileInTitle()
{
    mainFrame->setWindowTitle(openProfile ? QStringLiteral("Lexi-Bloc - ") + openProfile->name
                                          : QStringLiteral("Lexi-Bloc"));
}

void CLexiBlocApp::manageProfiles()
{
    QWidget* over = activeWindow() ? activeWindow() : mainFrame.get();
    platform::QtMessageBoxes messages(over);
    CProfiles window(*profiles, {folders.assetFolder, messages, {}}, over);
    if (openProfile) {
        window.select(openProfile->folder);
    }
    window.exec();
    // The open child may have been renamed, or given another picture.
    if (openProfile) {
        if (std::optional<Profile> now = readProfile(openProfile->folder)) {
            openProfile = std::move(now);
            showOpenProfileInTitle();
        }
    }
}

void CLexiBlocApp::changeProfile()
{
    QWidget* over = activeWindow() ? activeWindow() : mainFrame.get();
    if (!profiles->hasProfiles()) {
        QMessageBox::information(over, applicationName(),
                                 QStringLiteral("Aucun élève n'est encore inscrit : ajoutez-en "
                                                "avec le bouton « Élèves… »."));
        return;
    }
    // As a module switch or the close box would: what the child did is kept before anything
    // else is opened.
    if (!mainFrame->view()->mayChangeChild()) {
        return;
    }
    std::unique_ptr<ProfileLock> lock;
    std::optional<Profile> chosen = chooseLockedProfile(over, lock);
    if (!chosen || !lock) {
        return; // closed, or the child already open: the same files go on
    }
    chosenProfile = std::move(chosen);
    chosenLock = std::move(lock);
    // From the event loop: the panel whose button asked belongs to the frame that goes.
    QMetaObject::invokeMethod(this, &CLexiBlocApp::reopenOnChosenProfile, Qt::QueuedConnection);
}

void CLexiBlocApp::reopenOnChosenProfile()
{
    if (!chosenLock) {
        return;
    }
    if (bubble) {
        bubble->hide(); // it pointed into the frame that goes
    }
    const bool fullScreen = mainFrame->isFullScreen();
    const QPoint where = mainFrame->pos();
    // The frame goes first, then its child's lock: no other program may open that child while
    // this one still has its files.
    mainFrame.reset();
    profileLock = std::move(chosenLock);
    openFrame(std::exchange(chosenProfile, std::nullopt));
    mainFrame->move(where);
    showFrame(fullScreen);
}

void CLexiBlocApp::bringFrameForward()
{
    // The claim is made before the frame is built, so a request can find none yet.
    if (!mainFrame) {
        return;
    }
    // Clears only the minimised flag, so a maximised frame comes back maximised.
    mainFrame->setWindowState(mainFrame->windowState() & ~Qt::WindowMinimized);
    mainFrame->show();
    mainFrame->raise();
    mainFrame->activateWindow();
}

void CLexiBlocApp::showBubble(QWidget* owner, const BubbleSpot& spot, const QString& text)
{
    ::showBubble(bubble, owner, spot, text);
}
