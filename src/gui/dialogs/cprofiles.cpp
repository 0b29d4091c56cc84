// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cprofiles.h"

#include "gui/dialogs/profileeditor.h"
#include "gui/dialogs/profileicon.h"
#include "platform/messageboxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace
{

// Shows the profiles of the store in a list and turns each button into one change of the store.
// `shown` is a copy of the store's profiles, and row n of the list stands for shown[n];
// showProfiles renews both together. The handlers for an existing child copy the selected profile,
// ask the teacher through a form or a question, call the store and then reload the list. A form
// reaches the store through a callback, whose error text goes back to the form.
constexpr int ListIcon = 56;

QPushButton* addButton(QVBoxLayout* column, const QString& text, const char* name, QWidget* owner)
{
    auto* button = new QPushButton(text, owner);
    button->setObjectName(QString::fromLatin1(name));
    column->addWidget(button);
    return button;
}

} // namespace

// The parameter `services` is moved from and hides the member of the same name, so the body has to
// write this->services until the default for showModal is in place.
CProfiles::CProfiles(ProfileStore& store, Services services, QWidget* parent)
    : QDialog(parent), store(store), services(std::move(services)), list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Élèves"));
    if (!this->services.showModal) {
        this->services.showModal = [](QDialog& form) { form.exec(); };
    }
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* intro = new QLabel(QStringLiteral("Chaque élève retrouve ses tableaux, ses réglages et "
                                            "ses progrès en choisissant son image au démarrage."),
                             this);
    intro->setWordWrap(true);
    left->addWidget(intro);
    list->setObjectName(QStringLiteral("profileList"));
    list->setIconSize(QSize(ListIcon, ListIcon));
    list->setMinimumSize(360, 360);
    left->addWidget(list);
    columns->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    connect(addButton(buttons, QStringLiteral("Ajouter…"), "addButton", this),
            &QPushButton::clicked, this, &CProfiles::OnAdd);
    renameButton = addButton(buttons, QStringLiteral("Renommer…"), "renameButton", this);
    connect(renameButton, &QPushButton::clicked, this, &CProfiles::OnRename);
    pictureButton = addButton(buttons, QStringLiteral("Changer l'image…"), "pictureButton", this);
    connect(pictureButton, &QPushButton::clicked, this, &CProfiles::OnChangePicture);
    removeButton = addButton(buttons, QStringLiteral("Retirer…"), "removeButton", this);
    connect(removeButton, &QPushButton::clicked, this, &CProfiles::OnRemove);
    buttons->addStretch();
    connect(addButton(buttons, QStringLiteral("Fermer"), "closeButton", this),
            &QPushButton::clicked, this, &QDialog::accept);
    columns->addLayout(buttons);

    // Connected once the three buttons exist, because showProfiles below already changes the list
    // and updateButtons uses them.
    connect(list, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(list, &QListWidget::itemDoubleClicked, this, &CProfiles::OnRename);
    showProfiles(std::nullopt);
}

// Reloads the list from the store and selects the child of the folder `selected`. With no folder,
// or one that is not in the store, no child is selected here.
void CProfiles::showProfiles(const std::optional<std::filesystem::path>& selected)
{
    // Renewed in full before the list is touched: each change of the current row calls
    // selectedProfile, which looks the row up in `shown`.
    shown = store.profiles();
    list->clear();
    for (const Profile& profile : shown) {
        auto* item = new QListWidgetItem(profileIcon(services.assetFolder, profile.pictureId),
                                         profile.name, list);
        if (selected && profile.folder == *selected) {
            list->setCurrentItem(item);
        }
    }
    // When no row became current there may have been no signal, so the buttons are brought up to
    // date here in any case.
    updateButtons();
}

// A folder that is not in the list leaves the selection as it was.
void CProfiles::select(const std::filesystem::path& folder)
{
    for (std::size_t row = 0; row < shown.size(); ++row) {
        if (shown[row].folder == folder) {
            list->setCurrentRow(static_cast<int>(row));
        }
    }
}

// The pointer leads into `shown` and holds only until showProfiles replaces that vector, which is
// why the handlers copy the profile. Null when no row is current, as Qt then gives row -1.
const Profile* CProfiles::selectedProfile() const
{
    const int row = list->currentRow();
    return row >= 0 && row < static_cast<int>(shown.size()) ? &shown[static_cast<std::size_t>(row)]
                                                            : nullptr;
}

void CProfiles::updateButtons()
{
    const bool any = selectedProfile() != nullptr;
    renameButton->setEnabled(any);
    pictureButton->setEnabled(any);
    removeButton->setEnabled(any);
}

// showModal must return only once the form is closed: the form and the variables its callback
// refers to are locals of the calling handler.
void CProfiles::showForm(QDialog& form)
{
    services.showModal(form);
}

// `made` is filled by the callback only when the store returns a profile. After a cancel it is
// still empty, and the list and its selection stay as they are.
void CProfiles::OnAdd()
{
    std::optional<std::filesystem::path> made;
    ProfileEditor form(
        QStringLiteral("Ajouter un élève"), ProfileEditor::NameAndPicture, services.assetFolder,
        QString(), std::string(),
        [this, &made](const QString& name, const std::string& pictureId) {
            const ProfileChange change = store.create(name, pictureId);
            if (change.profile) {
                made = change.profile->folder;
            }
            // A text that is not empty keeps the form open, so the callback may run several times
            // before the form closes.
            return change.error;
        },
        this);
    showForm(form);
    if (made) {
        showProfiles(made);
    }
}

// Also reached by a double click in the list, so the case of no selection is checked here and not
// left to the disabled button.
void CProfiles::OnRename()
{
    const Profile* chosen = selectedProfile();
    if (!chosen) {
        return;
    }
    const Profile profile = *chosen;
    ProfileEditor form(
        QStringLiteral("Renommer l'élève"), ProfileEditor::NameOnly, services.assetFolder,
        profile.name, profile.pictureId,
        [this, &profile](const QString& name, const std::string&) {
            return store.rename(profile, name).error;
        },
        this);
    showForm(form);
    // Done after a cancel too. The child is found again by folder, not by row, since the reloaded
    // list may have another order.
    showProfiles(profile.folder);
}

// Works as OnRename does, with the form reduced to the pictures; the callback ignores the name.
void CProfiles::OnChangePicture()
{
    const Profile* chosen = selectedProfile();
    if (!chosen) {
        return;
    }
    const Profile profile = *chosen;
    ProfileEditor form(
        QStringLiteral("Image de « %1 »").arg(profile.name), ProfileEditor::PictureOnly,
        services.assetFolder, profile.name, profile.pictureId,
        [this, &profile](const QString&, const std::string& pictureId) {
            return store.changePicture(profile, pictureId).error;
        },
        this);
    showForm(form);
    showProfiles(profile.folder);
}

void CProfiles::OnRemove()
{
    const Profile* chosen = selectedProfile();
    if (!chosen) {
        return;
    }
    // Copied because the profile is still needed after the question, while the pointer depends on
    // `shown`.
    const Profile profile = *chosen;
    const QString question =
        QStringLiteral("Retirer « %1 » de la liste des élèves ?\n\nSes tableaux, ses réglages et "
                       "ses progrès ne sont pas effacés : ils sont rangés dans le dossier "
                       "« eleves-supprimes » de Lexi-Bloc.")
            .arg(platform::shortenedForMessage(profile.name));
    if (!services.messages.askYesNo(question, QStringLiteral("Retirer un élève"))) {
        return;
    }
    // A result without a profile means the removal failed, and its error is shown. The list is
    // reloaded in both cases, with nothing selected.
    const ProfileChange removed = store.remove(profile);
    if (!removed.profile) {
        services.messages.showMessage(removed.error);
    }
    showProfiles(std::nullopt);
}
