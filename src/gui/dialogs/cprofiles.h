// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profiles/profilestore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;

namespace platform
{
class MessageBoxes;
}

// The teacher's "Élèves" window: the children of the account with their pictures, and the
// buttons that add one, rename one, change its picture or remove it. Every change is kept at
// once; a removal is asked first.
class CProfiles : public QDialog
{
public:
    struct Services {
        std::filesystem::path assetFolder; // the drawings
        platform::MessageBoxes& messages;
        // Shows the form of one child until it is closed. Null: QDialog::exec.
        std::function<void(QDialog& form)> showModal;
    };

    CProfiles(ProfileStore& store, Services services, QWidget* parent = nullptr);

    void OnAdd();
    void OnRename();
    void OnChangePicture();
    void OnRemove();

    // The children as the list now shows them.
    const std::vector<Profile>& shownProfiles() const { return shown; }
    // Selects the child of `folder` in the list, as a click on it does.
    void select(const std::filesystem::path& folder);

private:
    void showProfiles(const std::optional<std::filesystem::path>& selected);
    const Profile* selectedProfile() const;
    void updateButtons();
    void showForm(QDialog& form);

    ProfileStore& store;
    Services services;
    std::vector<Profile> shown;
    QListWidget* list;
    QPushButton* renameButton;
    QPushButton* pictureButton;
    QPushButton* removeButton;
};
