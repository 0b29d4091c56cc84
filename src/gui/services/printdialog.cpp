// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/printdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace platform
{

// Adds a tab with one check box to Qt's print dialog and runs it modally. The dialog works on the
// caller's `printer` directly, whereas the box is copied into `choices` only after acceptance, so
// cancelling leaves them as they were.
bool choosePrinter(QPrinter& printer, PrintChoices& choices, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer l'écran"));
    // The dialog takes the tab's window title as its caption.
    auto* tab = new QWidget(&dialog);
    tab->setWindowTitle(QStringLiteral("Lexi-Bloc"));
    auto* background = new QCheckBox(QStringLiteral("Imprimer la couleur du fond de l'écran"), tab);
    background->setObjectName(QStringLiteral("screenBackgroundCheck"));
    // The box opens on the caller's present choice, so printing without visiting the tab keeps it.
    background->setChecked(choices.screenBackground);
    auto* note = new QLabel(QStringLiteral("Sans cette case, le fond reste blanc : la page "
                                           "demande beaucoup moins d'encre."),
                            tab);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(background);
    layout->addWidget(note);
    layout->addStretch();
    dialog.setOptionTabs({tab});
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Read here while `dialog` is alive: it owns the tab, and the box goes with it on return.
    choices.screenBackground = background->isChecked();
    return true;
}

} // namespace platform
