// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messageboxes.h"

#include <gtest/gtest.h>

TEST(MessageText, LongUserTextsAreQuotedByTheirStartAndEnd)
{
    // 48 + 40 + 12 characters make 100. The first 40 and the last 30 are kept with an ellipsis
    // between them, 71 in all, and the end still holds the whole "animaux.txt".
    const QString path = QStringLiteral("/home/enseignant/Documents/Lexi-Bloc/Listes/CE1/") +
                         QString(40, QLatin1Char('x')) + QStringLiteral("/animaux.txt");
    struct Case {
        const char* what;
        QString text;
        QString shown;
    };
    // In the emoji case the 40th unit is the first half of a cat, so the start stops at 39. The
    // last 30 units would begin with the second half of the other cat, so the end takes 31.
    const std::vector<Case> cases = {
        {"a word", QStringLiteral("anticonstitutionnellement"),
         QStringLiteral("anticonstitutionnellement")},
        {"a typed item's 80 characters", QString(80, QLatin1Char('a')),
         QString(80, QLatin1Char('a'))},
        {"a long word",
         QString(40, QLatin1Char('a')) + QString(3'000'000, QLatin1Char('b')) +
             QString(30, QLatin1Char('c')),
         QString(40, QLatin1Char('a')) + QStringLiteral("…") + QString(30, QLatin1Char('c'))},
        {"a long path keeps its file's name", path,
         path.left(40) + QStringLiteral("…") + path.right(30)},
        // An emoji is two UTF-16 units: a cut between them would show a broken character.
        {"no emoji cut in half",
         QString(39, QLatin1Char('a')) + QStringLiteral("🐱") + QString(50, QLatin1Char('b')) +
             QStringLiteral("🐱") + QString(29, QLatin1Char('c')),
         QString(39, QLatin1Char('a')) + QStringLiteral("…🐱") + QString(29, QLatin1Char('c'))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::shortenedForMessage(c.text), c.shown) << c.what;
        // The std::string form holds UTF-8, where the ellipsis and the emoji take several bytes,
        // yet it must cut at the same places.
        EXPECT_EQ(platform::shortenedForMessage(c.text.toStdString()), c.shown.toStdString())
            << c.what;
    }
}
