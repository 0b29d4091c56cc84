// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QDialog>

class PuzzlePanelChoices;

namespace Ui
{
class CConfigPuzzle;
}

// The puzzle panel: the number of pieces, the two zooms and four boxes. A modeless window of
// its own; every change goes to the program at once, which cuts the puzzle again or keeps the
// choice, so the panel has no Cancel. It shows the puzzle's values each time it appears.
class CConfigPuzzle : public QDialog
{
public:
    explicit CConfigPuzzle(PuzzlePanelChoices& choices, QWidget* parent = nullptr);
    ~CConfigPuzzle() override;

    // The controls set from the puzzle's values, without taking them as changes.
    void showValues();

    void onPieceCountChanged(int wantedPieces);
    void onPuzzleZoomChanged(int index);
    void onModelZoomChanged(int index);
    void onPuzzleOptionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PuzzlePanelChoices& choices;
    std::unique_ptr<Ui::CConfigPuzzle> ui;
};
