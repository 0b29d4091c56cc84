// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cconfigabc.h"
#include "gui/dialogs/cprofilechooser.h"
#include "gui/dialogs/cprofiles.h"
#include "gui/dialogs/profileeditor.h"
#include "profiles/profilelock.h"
#include "support/countingmessageboxes.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <functional>
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <vector>

namespace
{

// The "Élèves" window over a scratch account; each form it opens is filled in by the next of
// `fillForms`, as the teacher would, instead of waiting for a person.
struct ProfilesWindow {
    // The order of these members matters. The store is built from the account's path, and the
    // window uses the store and the messages; destruction runs in reverse, so the window goes
    // first and the folder last.
    TempFolder account;
    ProfileStore store{account.path()};
    CountingMessageBoxes messages;
    std::vector<std::function<void(ProfileEditor&)>> fillForms;
    std::unique_ptr<CProfiles> window;

    ProfilesWindow()
    {
        // The callback captures `this`, so the object must stay where it was built.
        window = std::make_unique<CProfiles>(
            store, CProfiles::Services{LEXIBLOC_APP_DIR, messages, [this](QDialog& form) {
                                           // A form with no answer left fails the test and returns
                                           // at once, instead of calling `front` on an empty
                                           // vector.
                                           ASSERT_FALSE(fillForms.empty()) << "an unexpected form";
                                           // Copied out and taken off the queue before it runs, so
                                           // the function being called does not live in the vector
                                           // while that changes.
                                           auto fill = fillForms.front();
                                           fillForms.erase(fillForms.begin());
                                           // Casting to a reference throws std::bad_cast if the
                                           // window opens any other kind of form.
                                           fill(dynamic_cast<ProfileEditor&>(form));
                                       }});
        window->show();
    }
    template <typename Control> Control* find(QWidget* in, const char* name)
    {
        auto* control = in->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void click(const char* button) { find<QPushButton>(window.get(), button)->click(); }
    // Reads the rows from the widget itself, so the order shown is checked along with the names.
    QStringList listed()
    {
        QStringList names;
        auto* list = find<QListWidget>(window.get(), "profileList");
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
        }
        return names;
    }
};

void okButton(ProfileEditor& form)
{
    // The button is found by its text, with or without the "&" that marks a keyboard mnemonic. A
    // translated label would end in the failure below.
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK") || button->text() == QStringLiteral("&OK")) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no OK button";
}

// Types the name, clicks the picture (when given) and OK.
std::function<void(ProfileEditor&)> typed(const QString& name, const char* picture = nullptr,
                                          QString* refusal = nullptr)
{
    // Everything is captured by value because this runs later, when the form opens, after `typed`
    // has returned. `refusal` is copied as a pointer, so the string it points to must still exist
    // at that time.
    return [=](ProfileEditor& form) {
        // A form without a name field is passed over here, so one helper serves both the name
        // forms and the picture form.
        if (auto* edit = form.findChild<QLineEdit*>(QStringLiteral("nameEdit"))) {
            edit->setText(name);
        }
        if (picture) {
            auto* tile = form.findChild<QToolButton*>(QStringLiteral("picture-") +
                                                      QString::fromLatin1(picture));
            ASSERT_NE(tile, nullptr) << picture;
            tile->click();
        }
        okButton(form);
        // Read only after OK was clicked: an accepted form gives an empty string, a refused one
        // the text of its problem label.
        if (refusal) {
            auto* problem = form.findChild<QLabel*>(QStringLiteral("problemLabel"));
            *refusal = form.result() == QDialog::Accepted ? QString() : problem->text();
        }
    };
}

TEST(ProfilesWindow, TheTeacherAddsRenamesAndRepicturesChildren)
{
    ProfilesWindow open;
    EXPECT_EQ(open.window->windowTitle(), QStringLiteral("Élèves"));
    EXPECT_FALSE(open.find<QPushButton>(open.window.get(), "renameButton")->isEnabled())
        << "nothing selected yet";

    // One entry for each click, used in order: the first "addButton" makes Léa, the second Tom.
    open.fillForms = {typed(QStringLiteral("Léa"), "lapin"), typed(QStringLiteral("Tom"), "fusee")};
    open.click("addButton");
    open.click("addButton");
    EXPECT_EQ(open.listed(), (QStringList{QStringLiteral("Léa"), QStringLiteral("Tom")}));
    ASSERT_EQ(open.window->shownProfiles().size(), 2U);
    EXPECT_EQ(open.window->shownProfiles()[0].pictureId, "lapin");
    EXPECT_EQ(open.window->shownProfiles()[1].pictureId, "fusee");

    // Selected once for both changes: the picture button below acts on the same child, so the
    // selection has to survive the renaming.
    open.window->select(open.window->shownProfiles()[1].folder);
    open.fillForms = {typed(QStringLiteral("Thomas"))};
    open.click("renameButton");
    // The name is left empty because only the picture is to change.
    open.fillForms = {typed({}, "tortue")};
    open.click("pictureButton");
    EXPECT_EQ(open.listed(), (QStringList{QStringLiteral("Léa"), QStringLiteral("Thomas")}));
    // Read from the store and not from the window, to show that the change was saved.
    EXPECT_EQ(open.store.profiles()[1].pictureId, "tortue");
    EXPECT_TRUE(open.messages.shown->isEmpty());
}

// A refused name is said in the form, which stays open for the teacher to correct it.
TEST(ProfilesWindow, ARefusedNameIsSaidInTheFormAndNothingIsMade)
{
    ProfilesWindow open;
    // Léa has to exist first, for the second refusal below to have a name to clash with.
    open.fillForms = {typed(QStringLiteral("Léa"), "chat")};
    open.click("addButton");

    QString emptyRefusal;
    QString sameRefusal;
    QString renameRefusal;
    // Two spaces count as no name, and "LEA" clashes with "Léa", so the comparison ignores both
    // case and accents.
    open.fillForms = {typed(QStringLiteral("  "), "chat", &emptyRefusal),
                      typed(QStringLiteral("LEA"), "chien", &sameRefusal)};
    open.click("addButton");
    open.click("addButton");
    EXPECT_EQ(emptyRefusal, QStringLiteral("Écrivez le prénom de l'élève."));
    EXPECT_TRUE(sameRefusal.startsWith(QStringLiteral("Un élève s'appelle déjà « Léa »")));
    EXPECT_EQ(open.listed(), QStringList{QStringLiteral("Léa")});

    open.window->select(open.store.profiles()[0].folder);
    // One character too many: the chooser test below creates a name of 200, and 201 is refused.
    open.fillForms = {typed(QString(201, QLatin1Char('x')), nullptr, &renameRefusal)};
    open.click("renameButton");
    EXPECT_TRUE(renameRefusal.startsWith(QStringLiteral("Ce prénom est trop long")));
    EXPECT_EQ(open.listed(), QStringList{QStringLiteral("Léa")});
}

TEST(ProfilesWindow, ARemovalIsAskedFirstAndRefusedForAChildAtWork)
{
    ProfilesWindow open;
    open.fillForms = {typed(QStringLiteral("Léa"), "chat"), typed(QStringLiteral("Tom"), "chien")};
    open.click("addButton");
    open.click("addButton");
    // Copies, so that the folders can still be used for selecting once the list has changed.
    const Profile lea = open.store.profiles()[0];
    const Profile tom = open.store.profiles()[1];

    open.window->select(lea.folder);
    *open.messages.answer = false;
    open.click("removeButton");
    ASSERT_EQ(open.messages.asked->size(), 1);
    EXPECT_TRUE(open.messages.asked->front().startsWith(
        QStringLiteral("Retirer un élève: Retirer « Léa » de la liste des élèves ?")));
    EXPECT_EQ(open.listed().size(), 2) << "No keeps the child";

    *open.messages.answer = true;
    {
        // Holding the lock makes Tom look open elsewhere. The answer is already yes, so only the
        // lock can explain why he stays. The block limits the lock to this case.
        ProfileLock atWork(tom.folder);
        ASSERT_EQ(atWork.claim(), ProfileLock::Claim::Claimed);
        open.window->select(tom.folder);
        open.click("removeButton");
        ASSERT_EQ(open.messages.shown->size(), 1);
        EXPECT_TRUE(open.messages.shown->front().startsWith(
            QStringLiteral("« Tom » est ouvert en ce moment")));
        EXPECT_EQ(open.listed().size(), 2);
    }

    open.window->select(lea.folder);
    open.click("removeButton");
    EXPECT_EQ(open.listed(), QStringList{QStringLiteral("Tom")});
    // Removal takes the child off the list, but the files are moved to this folder and not erased.
    EXPECT_FALSE(std::filesystem::is_empty(open.account.path() / "eleves-supprimes"))
        << "Léa's files are kept aside";
}

TEST(ProfileChooser, OneClickOnATileChoosesThatChild)
{
    TempFolder account;
    ProfileStore store(account.path());
    // Created out of alphabetical order on purpose: the tiles come as Inès, Léa, Tom, so tile 1 is
    // Léa and tile 2 is Tom, though Tom was made second.
    for (const char* name : {"Léa", "Tom", "Inès"}) {
        ASSERT_TRUE(store.create(QString::fromUtf8(name), "chat").profile);
    }
    CProfileChooser chooser(store.profiles(), LEXIBLOC_APP_DIR);
    chooser.show();
    ASSERT_EQ(chooser.tiles().size(), 3U);
    EXPECT_EQ(chooser.tiles()[1]->text(), QStringLiteral("Léa")) << "in the order of the names";
    EXPECT_FALSE(chooser.tiles()[1]->icon().isNull());
    EXPECT_GE(chooser.tiles()[1]->width(), 200) << "a tile a child hits at once";
    chooser.tiles()[2]->click();
    // Must hold before `chosen()` is dereferenced below.
    ASSERT_TRUE(chooser.chosen());
    EXPECT_EQ(chooser.chosen()->name, QStringLiteral("Tom"));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);

    // The longest name keeps its tile's size; the whole name is in the tooltip.
    const QString longest(200, QLatin1Char('w'));
    ASSERT_TRUE(store.create(longest, "soleil").profile);
    // A new chooser, built from the list as it is now. The name made of "w" sorts after Tom, which
    // makes it tile 3.
    CProfileChooser crowded(store.profiles(), LEXIBLOC_APP_DIR);
    crowded.show();
    ASSERT_EQ(crowded.tiles().size(), 4U);
    EXPECT_EQ(crowded.tiles()[3]->size(), chooser.tiles()[0]->size());
    // 0x2026 is the ellipsis that marks a shortened text.
    EXPECT_TRUE(crowded.tiles()[3]->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(crowded.tiles()[3]->toolTip(), longest);

    CProfileChooser closed(store.profiles(), LEXIBLOC_APP_DIR);
    closed.show();
    // Closing without a click must leave no child chosen.
    closed.reject();
    EXPECT_FALSE(closed.chosen());
}

TEST(ConfigurationPanel, TheProfileButtonsCallTheApplicationOrStayGreyed)
{
    TempFolder data;
    TestProgram test(data.path());
    CConfigABC panel(test.program->settingsChoices());
    panel.show();
    auto* manage = panel.findChild<QPushButton*>(QStringLiteral("profilesButton"));
    auto* change = panel.findChild<QPushButton*>(QStringLiteral("changeProfileButton"));
    ASSERT_TRUE(manage && change);
    EXPECT_EQ(manage->text(), QStringLiteral("Élèves…"));
    EXPECT_EQ(change->text(), QStringLiteral("Changer d'élève"));
    // The first button ends at 420 + 165 = 585 and the second starts at 595, which leaves a gap of
    // 10 pixels between them.
    EXPECT_EQ(manage->geometry(), QRect(420, 400, 165, 34));
    EXPECT_EQ(change->geometry(), QRect(595, 400, 165, 34));
    // Greyed as long as no actions are attached, so a click cannot reach an empty callback.
    EXPECT_FALSE(manage->isEnabled());
    EXPECT_FALSE(change->isEnabled());

    int managed = 0;
    int changed = 0;
    panel.attachProfileActions([&managed] { ++managed; }, [&changed] { ++changed; });
    manage->click();
    // Clicked twice against once for the other, so that swapped actions would show up as 2 and 1
    // instead of 1 and 2.
    change->click();
    change->click();
    EXPECT_EQ(managed, 1);
    EXPECT_EQ(changed, 2);
}

} // namespace
