// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform
{

bool installFrenchTranslations(QCoreApplication& application)
{
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    // Owned by the application, which keeps it for the whole run.
    auto* translator = new QTranslator(&application);
    if (!translator->load(french, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace platform
