// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"

#include <array>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

namespace platform
{

namespace
{

// Qt 6 names the file dialog's kinds of entry in a context its French translation does not
// have yet, so a folder would be a "Folder" in a French dialog.
class FileKindTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int count) const override
    {
        (void)disambiguation;
        (void)count;
        if (context == nullptr || sourceText == nullptr ||
            std::string_view(context) != "QAbstractFileIconProvider") {
            return {};
        }
        struct Word {
            std::string_view english;
            const char* french;
        };
        static constexpr std::array<Word, 6> Words{{{"Drive", "Lecteur"},
                                                    {"File", "Fichier"},
                                                    {"Folder", "Dossier"},
                                                    {"File Folder", "Dossier de fichiers"},
                                                    {"Shortcut", "Raccourci"},
                                                    {"Unknown", "Inconnu"}}};
        for (const Word& word : Words) {
            if (word.english == sourceText) {
                return QString::fromUtf8(word.french);
            }
        }
        return {};
    }
};

} // namespace

void makeSystemLocaleFrench()
{
    // Qt takes the system locale from these variables, LC_ALL first; it is read at once and kept.
    const QByteArray variable("LC_ALL");
    const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
    const QByteArray was = qgetenv(variable.constData());
    qputenv(variable.constData(), QByteArrayLiteral("fr_FR.UTF-8"));
    (void)QLocale::system();
    if (wasSet) {
        qputenv(variable.constData(), was);
    } else {
        qunsetenv(variable.constData());
    }
}

bool installFrenchTranslations(QCoreApplication& application)
{
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    // Both owned by the application, which keeps them for the whole run.
    QCoreApplication::installTranslator(new FileKindTranslator(&application));
    auto* translator = new QTranslator(&application);
    if (!translator->load(french, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace platform
