// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/aboutdialog.h"

#include "ui_vocalsetupabout.h"

namespace vocalsetup
{

// Fills the generated form, freezes the window at the form's size and takes its picture from the
// window icon.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->iconLabel->setPixmap(windowIcon().pixmap(ui->iconLabel->size()));
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because unique_ptr needs the complete Ui::AboutDialog to delete it.
AboutDialog::~AboutDialog() = default;

} // namespace vocalsetup
