// SPDX-License-Identifier: GPL-3.0-or-later
// The board's words in each colour mode and typeface, drawn by the program from its own pictures
// and read by the real word analysis, compared with committed pictures under
// tests/data/lettercolours/ (LEXIBLOC_REGENERATE_GOLDEN=1 writes them).
#include "board/boardoperations.h"
#include "support/goldenimage.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace
{

// Windows-1252, as board files are: "éléphant" with its two é.
constexpr const char* Board = "$1\r\n$X10\r\n$Y5\r\n#0\r\n"
                              "chapeau\r\n"
                              "\xe9l\xe9phant\r\n"
                              "femme\r\n"
                              "le petit chat dort.\r\n";
// The crop in the test is measured in cells: "le petit chat dort." is the longest line, 19
// characters with its spaces and full stop, and the board text has four lines. Change these two
// numbers together with the board text, or the pictures lose letters or gain empty cells.
constexpr int Columns = 19;
constexpr int Lines = 4;

struct Case {
    LetterTypeface typeface;
    const char* typefaceName;
    LetterColours colours;
    const char* coloursName;
};

// Pairs each typeface with each colour mode, 3 x 3, so nine cases and nine committed pictures.
std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const auto& [typeface, typefaceName] :
         {std::pair{LetterTypeface::LiberationSans, "LiberationSans"},
          std::pair{LetterTypeface::Andika, "Andika"},
          std::pair{LetterTypeface::OpenDyslexic, "OpenDyslexic"}}) {
        for (const auto& [colours, coloursName] :
             {std::pair{LetterColours::WrittenSyllables, "syllabes"},
              std::pair{LetterColours::OralSyllables, "syllabes-orales"},
              std::pair{LetterColours::Sounds, "sons"}}) {
            all.push_back({typeface, typefaceName, colours, coloursName});
        }
    }
    return all;
}

class LetterColourGoldens : public testing::TestWithParam<Case>
{
};

TEST_P(LetterColourGoldens, TheWordsLookAsCommitted)
{
    const Case& c = GetParam();
    TempFolder data;
    data.write("defautabc", Board);
    // The settings file holds the enumerators' numbers, so both files have to be in the folder
    // before the program starts.
    data.write("aides", "police=" + std::to_string(static_cast<int>(c.typeface)) +
                            "\ncouleurs=" + std::to_string(static_cast<int>(c.colours)) + "\n");
    TestProgram test(data.path());
    test.program->start();
    test.timers->advance(600); // the deferred start-up: the voice's corrections are loaded
    const ProgramState& state = test.program->state();
    // Stops here if the setting was not taken up or the corrections are not loaded, since the
    // picture would then differ for a reason other than the drawing.
    ASSERT_EQ(state.readingAids.colours, c.colours);
    ASSERT_TRUE(state.readings.corrections);

    QImage frame(state.board.clientSize, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the frame is copied.
        QPainter scene(&frame);
        test.program->drawFrame(scene);
    }
    const QRect first = cellRect(state.board, 0, 0);
    const QRect last = cellRect(state.board, Columns - 1, Lines - 1);
    // Cuts from the first cell to the last with 4 pixels to spare above, left and right, and one
    // line gap below.
    const QRect words(first.topLeft() - QPoint(4, 4),
                      last.bottomRight() + QPoint(4, state.board.lineGap));
    expectGolden(frame.copy(words), QStringLiteral("lettercolours"),
                 QString::fromLatin1(c.coloursName) + u'-' + QString::fromLatin1(c.typefaceName));
}

INSTANTIATE_TEST_SUITE_P(EachModeAndTypeface, LetterColourGoldens, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = std::string(info.param.coloursName) + "_" +
                                                info.param.typefaceName;
                             // Test names may hold only letters, digits and underscores:
                             // "syllabes-orales_Andika" becomes "syllabes_orales_Andika", while
                             // the picture's own name keeps its hyphens.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
