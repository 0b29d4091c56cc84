// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/puzzlemode.h"

#include "app/program.h"
#include "view/commandicons.h"
#include "view/draworder.h"
#include "view/scenerenderer.h"

std::string PuzzleMode::hoverText(QPoint point) const
{
    return hoverTextAt(program.state(), point);
}

void PuzzleMode::drawFrame(QPainter& target, const ScenePictures& pictures) const
{
    renderScene(target, program.state(), pictures);
}

void PuzzleMode::prepareFrame()
{
    // Finished pieces lie under loose ones; the grabbed piece (or the newest) goes on top.
    TileSet& tileSet = program.state().tileSet;
    updateDrawOrder(tileSet, true,
                    tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
}
