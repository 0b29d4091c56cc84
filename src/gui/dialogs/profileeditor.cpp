// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/profileeditor.h"

#include "gui/dialogs/profileicon.h"
#include "profiles/profilepictures.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace
{

// Builds a form with a name field, a grid of pictures or both, and closes with success only once
// its callback has kept the values. The widgets of a part left out are never made and their
// pointers stay null, which the other methods check. OK leads to tryToApply, which reads the
// fields through name() and pictureId() and hands them to the callback. A refusal is shown in the
// form, and the teacher can try again or cancel.
constexpr int PicturesPerRow = 6;
constexpr int PictureButtonIcon = 72;

} // namespace

ProfileEditor::ProfileEditor(const QString& title, Part part,
                             const std::filesystem::path& assetFolder, const QString& name,
                             const std::string& pictureId, Apply apply, QWidget* parent)
    : QDialog(parent), apply(std::move(apply))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // The parts are bits: NameAndPicture is 3 and passes this test as well as the one for the
    // pictures.
    if (part & NameOnly) {
        auto* label = new QLabel(QStringLiteral("Prénom :"), this);
        nameEdit = new QLineEdit(name, this);
        nameEdit->setObjectName(QStringLiteral("nameEdit"));
        label->setBuddy(nameEdit);
        layout->addWidget(label);
        layout->addWidget(nameEdit);
    }
    if (part & PictureOnly) {
        layout->addWidget(new QLabel(QStringLiteral("Image de l'élève :"), this));
        auto* grid = new QGridLayout;
        pictures = new QButtonGroup(this);
        pictures->setExclusive(true);
        int index = 0;
        for (const ProfilePicture& picture : profilePictures()) {
            auto* button = new QToolButton(this);
            const QString id =
                QString::fromUtf8(picture.id.data(), static_cast<qsizetype>(picture.id.size()));
            button->setObjectName(QStringLiteral("picture-") + id);
            // The group knows the button only by its index, so the id travels with the button for
            // pictureId() to read back.
            button->setProperty("pictureId", id);
            button->setIcon(profileIcon(assetFolder, picture.id));
            button->setIconSize(QSize(PictureButtonIcon, PictureButtonIcon));
            button->setCheckable(true);
            button->setAutoRaise(true);
            button->setToolTip(QString::fromUtf16(picture.label));
            button->setAccessibleName(QString::fromUtf16(picture.label));
            // An id that is not among the pictures checks the first one, so the form does not
            // start without a picture.
            button->setChecked(picture.id == pictureId ||
                               (index == 0 && !isProfilePicture(pictureId)));
            pictures->addButton(button, index);
            // Six to a row: index 8 goes to row 1, column 2.
            grid->addWidget(button, index / PicturesPerRow, index % PicturesPerRow);
            ++index;
        }
        layout->addLayout(grid);
    }
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("problemLabel"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #b71c1c; font-weight: bold;"));
    problem->hide();
    layout->addWidget(problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    // Not connected to accept() directly, which would close the form before the values are kept.
    connect(buttons, &QDialogButtonBox::accepted, this, &ProfileEditor::tryToApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Empty when the form has no name field, even if a name was given to the constructor.
QString ProfileEditor::name() const
{
    return nameEdit ? nameEdit->text() : QString();
}

// Empty when the form shows no pictures; the id given to the constructor is not handed back.
std::string ProfileEditor::pictureId() const
{
    if (!pictures || !pictures->checkedButton()) {
        return {};
    }
    return pictures->checkedButton()->property("pictureId").toString().toStdString();
}

// May run several times for one form. `apply` must hold a function, since calling an empty
// std::function throws.
void ProfileEditor::tryToApply()
{
    const QString refused = apply(name(), pictureId());
    if (refused.isEmpty()) {
        accept();
        return;
    }
    problem->setText(refused);
    problem->show();
    // Back to the name for the correction; a form of pictures only has no such field.
    if (nameEdit) {
        nameEdit->setFocus();
    }
}
