// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace platform
{

// The desktop's own dialogs and buttons speak French whatever the system's language: Qt's French
// translations are installed into the application, and French becomes the default locale. Where
// no translation file is installed the program goes on in Qt's own words; returns whether the
// translations were found.
bool installFrenchTranslations(QCoreApplication& application);

} // namespace platform
