// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/exercisemarking.h"

#include <gtest/gtest.h>

namespace
{

// Puts hidden "[ ]" or linked "( )" marks around a selection of exercise text, or takes them away,
// and compares the outcome with an expected string. A table of cases drives one parameterized
// test, where the action picks markSelection or unmarkSelection; both take and return the text
// with its selection. An empty selection stands for the whole text, which is then marked word by
// word.
enum class Action { Mark, Unmark };

struct Case {
    const char* what;
    const char* text; // UTF-8
    // Counts QString characters, not UTF-8 bytes: in "\"Écris\" élève" the second word runs from 8
    // to 13.
    int start;
    int end;
    Action action;
    Mark mark;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

class ExerciseMarking : public testing::TestWithParam<Case>
{
};

TEST_P(ExerciseMarking, GivesTheExpectedText)
{
    const Case& c = GetParam();
    const MarkedText edit{QString::fromUtf8(c.text), c.start, c.end};
    const MarkedText done =
        c.action == Action::Mark ? markSelection(edit, c.mark) : unmarkSelection(edit, c.mark);
    EXPECT_EQ(done.text.toStdString(), c.expected);
    // Marks added or removed shift the positions. With "\t(" the text shrinks to one character, so
    // a caret at 2 has to move back.
    EXPECT_LE(done.selectionStart, done.selectionEnd);
    EXPECT_LE(done.selectionEnd, done.text.size());
}

// Old marks of the same kind are replaced rather than nested, and the other kind is kept.
// Unmarking a part of a run removes both its marks, but leaves the neighbouring runs alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExerciseMarking,
    testing::Values(
        Case{"HideAWordAndItsSpace", "chat ", 0, 5, Action::Mark, Mark::Hidden, "[chat] "},
        Case{"HideAPartOfAWord", "chat", 1, 3, Action::Mark, Mark::Hidden, "c[ha]t"},
        Case{"HideOverOldMarks", "[ch]at", 0, 6, Action::Mark, Mark::Hidden, "[chat]"},
        Case{"LinkEveryWord", "le chat\tboit\n  lait", 3, 3, Action::Mark, Mark::Linked,
             "(le) (chat)\t(boit)\n  (lait)"},
        Case{"HideEveryWordKeepsTheOtherMarks", "(le) c[h]at", 0, 0, Action::Mark, Mark::Hidden,
             "[(le)] [chat]"},
        Case{"AccentsAndAnInstruction", "\"Écris\" élève", 8, 13, Action::Mark, Mark::Hidden,
             "\"Écris\" [élève]"},
        Case{"ShowAPartOfAHiddenRun", "le [chat] boit", 5, 6, Action::Unmark, Mark::Hidden,
             "le chat boit"},
        Case{"ShowOnlyTheEnclosingRun", "[le] [chat] [boit]", 6, 8, Action::Unmark,
             Mark::Hidden, "[le] chat [boit]"},
        Case{"UnlinkEverything", "(le) (ch)at", 0, 0, Action::Unmark, Mark::Linked, "le chat"},
        Case{"UnlinkKeepsHiddenMarks", "[(le)]", 0, 0, Action::Unmark, Mark::Linked, "[le]"},
        Case{"ShowStopsAtTheEndsOfTheText", "cha]t [x", 1, 2, Action::Unmark, Mark::Hidden,
             "chat [x"},
        Case{"SeveralBlanksStayOutside", "mot  \t", 0, 6, Action::Mark, Mark::Hidden,
             "[mot]  \t"},
        Case{"TheCaretStaysInATextMadeShorter", "\t(", 2, 2, Action::Mark, Mark::Linked, "\t"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

} // namespace
