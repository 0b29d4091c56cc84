// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profilename.h"

#include <algorithm>
#include <QList>

namespace
{

// Decides whether a name typed by the teacher can be given to a child. The checks go from the name
// alone to the names in use and stop at the first problem, whose French message is returned. Two
// names clash when their folded forms are equal; that form serves the comparison only, and a clash
// is reported with the other child's name as it was typed.
QString comparable(const QString& name)
{
    QString folded;
    for (const QChar c : name.simplified().normalized(QString::NormalizationForm_KD)) {
        // Decomposition has made each accent a mark of its own, so dropping the marks turns " LÉA
        // " into "LEA", and case folding then gives "lea".
        if (c.category() != QChar::Mark_NonSpacing) {
            folded.append(c);
        }
    }
    return folded.toCaseFolded();
}

bool breaksTheLine(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

bool sameProfileName(const QString& first, const QString& second)
{
    return comparable(first) == comparable(second);
}

QString profileNameProblem(const QString& name, const std::vector<QString>& namesInUse)
{
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("Écrivez le prénom de l'élève.");
    }
    // Counted in code points, so that a character taking two UTF-16 units counts once against the
    // limit.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() > MaxProfileNameLength) {
        return QStringLiteral("Ce prénom est trop long : %1 caractères au plus.")
            .arg(MaxProfileNameLength);
    }
    if (std::any_of(characters.begin(), characters.end(),
                    [](uint c) { return breaksTheLine(static_cast<char32_t>(c)); })) {
        return QStringLiteral("Ce prénom contient un caractère invisible (retour à la ligne, "
                              "tabulation…) : écrivez-le sur une seule ligne.");
    }
    const auto used =
        std::find_if(namesInUse.begin(), namesInUse.end(),
                     [&name](const QString& other) { return sameProfileName(name, other); });
    if (used != namesInUse.end()) {
        return QStringLiteral("Un élève s'appelle déjà « %1 ». Ajoutez par exemple l'initiale du "
                              "nom pour les distinguer.")
            .arg(*used);
    }
    return {};
}
