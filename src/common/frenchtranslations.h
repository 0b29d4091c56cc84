// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace platform
{

// Makes French the system locale as Qt sees it, whatever the desktop's language: the file
// dialogs write sizes and dates in the system locale ("140 octets", "15 déc."), not in the
// default one. Qt reads the system locale once, on its first use, and the application object
// already uses it, so this is called before the application object exists. The C library's
// locale and the environment that programs started later inherit are left as they were.
void makeSystemLocaleFrench();

// The desktop's own dialogs and buttons speak French whatever the system's language: Qt's French
// translations are installed into the application, with the few file dialog words they lack,
// and French becomes the default locale. Where no translation file is installed the program goes
// on in Qt's own words (but for those few); returns whether the translations were found.
bool installFrenchTranslations(QCoreApplication& application);

} // namespace platform
