// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cconfigpuzzle.h"

#include "app/program.h"
#include "ui_cconfigpuzzle.h"

#include <QSignalBlocker>

CConfigPuzzle::CConfigPuzzle(Program& program, QWidget* parent)
    : QDialog(parent), program(program), ui(std::make_unique<Ui::CConfigPuzzle>())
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
    for (QCheckBox* box :
         {ui->doubleClickCheck, ui->solutionCheck, ui->soundEffectsCheck, ui->visualEffectsCheck}) {
        connect(box, &QCheckBox::clicked, this, &CConfigPuzzle::onPuzzleOptionChanged);
    }
    showValues();
}

CConfigPuzzle::~CConfigPuzzle() = default;

void CConfigPuzzle::showValues()
{
    const ProgramState& state = program.state();
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ui->pieceCountSpin),    QSignalBlocker(ui->puzzleZoomCombo),
        QSignalBlocker(ui->modelZoomCombo),    QSignalBlocker(ui->doubleClickCheck),
        QSignalBlocker(ui->solutionCheck),     QSignalBlocker(ui->soundEffectsCheck),
        QSignalBlocker(ui->visualEffectsCheck)};
    ui->pieceCountSpin->setValue(state.puzzle.wantedPieces);
    ui->puzzleZoomCombo->setCurrentIndex(state.puzzle.puzzleZoomIndex);
    ui->modelZoomCombo->setCurrentIndex(state.puzzle.modelZoomIndex);
    ui->doubleClickCheck->setChecked(state.puzzle.doubleClickPlacementOff != 0);
    ui->solutionCheck->setChecked(state.commandBar.hidden.puzzleSolution != 0);
    ui->soundEffectsCheck->setChecked(state.display.puzzleEffectsMuted != 0);
    ui->visualEffectsCheck->setChecked(state.puzzle.visualEffectsOff != 0);
}

void CConfigPuzzle::showEvent(QShowEvent* event)
{
    showValues();
    QDialog::showEvent(event);
}

void CConfigPuzzle::onPieceCountChanged(int wantedPieces)
{
    program.choosePieceCount(wantedPieces);
}

void CConfigPuzzle::onPuzzleZoomChanged(int index)
{
    program.choosePuzzleZoom(index);
}

void CConfigPuzzle::onModelZoomChanged(int index)
{
    program.chooseModelZoom(index);
}

void CConfigPuzzle::onPuzzleOptionChanged()
{
    program.setPuzzleOptions(ui->soundEffectsCheck->isChecked(), ui->doubleClickCheck->isChecked(),
                             ui->solutionCheck->isChecked(), ui->visualEffectsCheck->isChecked());
}
