// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profiles/profilestore.h"

#include <filesystem>
#include <optional>
#include <QDialog>
#include <vector>

class QToolButton;

// "Qui es-tu ?": one large tile per child, their picture over their name. One click or tap on a
// tile opens that child; a child who does not read yet finds their own by the picture. Closed
// without a choice, nothing is chosen.
class CProfileChooser : public QDialog
{
public:
    CProfileChooser(std::vector<Profile> profiles, const std::filesystem::path& assetFolder,
                    QWidget* parent = nullptr);

    const std::optional<Profile>& chosen() const { return choice; }
    // The tile of each child, in the order of `profiles`.
    const std::vector<QToolButton*>& tiles() const { return tileButtons; }

private:
    std::vector<Profile> profiles;
    std::vector<QToolButton*> tileButtons;
    std::optional<Profile> choice;
};
