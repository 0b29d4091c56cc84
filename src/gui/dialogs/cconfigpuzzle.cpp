// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cconfigpuzzle.h"

#include "app/puzzlepanelchoices.h"
#include "ui_cconfigpuzzle.h"

#include <QSignalBlocker>

// Links the puzzle panel's controls to PuzzlePanelChoices, which holds the values and must outlive
// the panel. Each change calls the program at once, while showValues copies the values back with
// signals blocked, at construction and at each showing.
CConfigPuzzle::CConfigPuzzle(PuzzlePanelChoices& choices, QWidget* parent)
    : QDialog(parent), choices(choices), ui(std::make_unique<Ui::CConfigPuzzle>())
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::hide);
    // Each number typed is a new puzzle at once, as the child sees the pieces change.
    connect(ui->pieceCountSpin, &QSpinBox::valueChanged, this, &CConfigPuzzle::onPieceCountChanged);
    connect(ui->puzzleZoomCombo, &QComboBox::currentIndexChanged, this,
            &CConfigPuzzle::onPuzzleZoomChanged);
    connect(ui->modelZoomCombo, &QComboBox::currentIndexChanged, this,
            &CConfigPuzzle::onModelZoomChanged);
    // The four boxes share one slot, which reads them all again instead of using the state the
    // signal carries.
    for (QCheckBox* box :
         {ui->doubleClickCheck, ui->solutionCheck, ui->soundEffectsCheck, ui->visualEffectsCheck}) {
        connect(box, &QCheckBox::clicked, this, &CConfigPuzzle::onPuzzleOptionChanged);
    }
    showValues();
}

CConfigPuzzle::~CConfigPuzzle() = default;

void CConfigPuzzle::showValues()
{
    // The spin box and the combos also signal values set by code. Unblocked, merely showing the
    // panel could send a piece count or a zoom as a new choice.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ui->pieceCountSpin),    QSignalBlocker(ui->puzzleZoomCombo),
        QSignalBlocker(ui->modelZoomCombo),    QSignalBlocker(ui->doubleClickCheck),
        QSignalBlocker(ui->solutionCheck),     QSignalBlocker(ui->soundEffectsCheck),
        QSignalBlocker(ui->visualEffectsCheck)};
    ui->pieceCountSpin->setValue(choices.values().wantedPieces);
    ui->puzzleZoomCombo->setCurrentIndex(choices.values().puzzleZoomIndex);
    ui->modelZoomCombo->setCurrentIndex(choices.values().modelZoomIndex);
    // A tick switches something off or hides it, in all four boxes.
    ui->doubleClickCheck->setChecked(choices.values().doubleClickPlacementOff != 0);
    ui->solutionCheck->setChecked(choices.solutionHidden());
    ui->soundEffectsCheck->setChecked(choices.soundEffectsOff());
    ui->visualEffectsCheck->setChecked(choices.values().visualEffectsOff != 0);
}

void CConfigPuzzle::showEvent(QShowEvent* event)
{
    showValues();
    QDialog::showEvent(event);
}

void CConfigPuzzle::onPieceCountChanged(int wantedPieces)
{
    choices.choosePieceCount(wantedPieces);
}

void CConfigPuzzle::onPuzzleZoomChanged(int index)
{
    choices.choosePuzzleZoom(index);
}

void CConfigPuzzle::onModelZoomChanged(int index)
{
    choices.chooseModelZoom(index);
}

void CConfigPuzzle::onPuzzleOptionChanged()
{
    // Four booleans in a row: a swapped pair would still compile. The order is sound, double
    // click, solution, visual effects, which is not the order of the list in the constructor.
    choices.setPuzzleOptions(ui->soundEffectsCheck->isChecked(), ui->doubleClickCheck->isChecked(),
                             ui->solutionCheck->isChecked(), ui->visualEffectsCheck->isChecked());
}
