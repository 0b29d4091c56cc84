// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progressexport.h"

#include <QStringList>

namespace
{

// Writes the table of activities as CSV text, one line per row under a fixed French header. The
// values of a row must stay in the order of the header's columns, since nothing else ties them
// together.
QString csvField(QString text)
{
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        // Quotes inside the field are doubled before the outer ones are added: a"b becomes "a""b".
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

QString frenchMean(int total, int count)
{
    if (count <= 0) {
        return {};
    }
    // Tenths rounded half up, on integers, so that no locale and no float spelling is involved.
    const long long tenths = (static_cast<long long>(total) * 20 + count) / (2LL * count);
    // For a total of 25 over 2, (500 + 2) / 4 is 125 tenths, written "12,5"; 1 over 20 gives 1
    // tenth, "0,1".
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

std::string progressCsv(const std::vector<ActivityRow>& rows)
{
    QStringList lines = {QStringLiteral("Élève;Séance;Activité;Éléments;Du premier coup;Lettres "
                                        "fausses;Aides;Solutions;Secondes en moyenne")};
    for (const ActivityRow& row : rows) {
        lines.push_back(
            QStringList{csvField(row.child), csvField(row.session), csvField(row.activity),
                        QString::number(row.items), QString::number(row.rightFirstTime),
                        QString::number(row.wrongLetters), QString::number(row.helps),
                        QString::number(row.solutions), frenchMean(row.seconds, row.items)}
                .join(QLatin1Char(';')));
    }
    // The join puts line ends between the lines only, so the last one is added here.
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8().toStdString() + "\r\n";
}
