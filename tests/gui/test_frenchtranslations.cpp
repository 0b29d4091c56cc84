// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>

namespace
{

// The system speaks English; the program's dialogs must not.
TEST(FrenchTranslations, StandardDialogsSpeakFrenchOnAnEnglishSystem)
{
    // Set explicitly, so that a machine already running in French cannot make the test pass by
    // itself. The default locale applies to the whole process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The translations must be in place before the dialogs below are built, since these take their
    // button texts and titles when constructed.
    ASSERT_TRUE(platform::installFrenchTranslations(*QApplication::instance()));

    QMessageBox question(QMessageBox::Question, QStringLiteral("Confirmation"),
                         QStringLiteral("Voulez-vous quitter Lexi-Bloc ?"),
                         QMessageBox::Yes | QMessageBox::No);
    // The ampersand marks the button's keyboard shortcut and is part of the translated text.
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(question.button(QMessageBox::No)->text(), QStringLiteral("&Non"));

    const QColorDialog colours;
    EXPECT_EQ(colours.windowTitle(), QStringLiteral("Sélectionner une couleur"));
    QMessageBox ok(QMessageBox::NoIcon, QStringLiteral("Lexi-Bloc"), QStringLiteral("…"),
                   QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(ok.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    // Installing also switches the default locale, which was English above.
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

} // namespace
