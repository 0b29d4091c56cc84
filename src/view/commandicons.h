// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/colour.h"
#include "state/commandbar.h"
#include "state/module.h"
#include "state/palette.h"
#include "view/iconpictures.h"

#include <QPoint>
#include <QSize>
#include <string>
#include <vector>

struct DisplayToggles;
struct ProgramState;

// Sets `iconSize` (72 * iconScale, truncated) and every icon's rectangle. The right-anchored
// icons follow the client area's right edge and bottom edge (client pixels).
// An icon comes no closer than 5 px to the next one, moved left of its place if need be.
void layoutCommandIcons(CommandBar& bar, float iconScale, int clientRight, int clientBottom);

// The smallest client area in which no two icons of a screen overlap, on any screen.
QSize commandBarMinimumSize(float iconScale);

// Whether the icon belongs to the screen of a module (French, mathematics, list or puzzle).
bool isIconShown(CommandIcon icon, Module module, const HiddenIcons& hidden);

// Icons under the point that react to a press, in the order their feedback is given.
std::vector<CommandIcon> iconsPressedAt(const ProgramState& state, QPoint point);

// Icons in the order they are drawn, limited to those shown on the screen of a module.
std::vector<CommandIcon> iconsInDrawingOrder(Module module, const HiddenIcons& hidden);

// Windows-1252 text of the icon under the point, empty off the icons. Where rectangles overlap
// the icon tested last wins (the list module's repeat icon lies on the French one).
std::string hoverTextAt(const ProgramState& state, QPoint point);

// The picture the icon shows now (the switches show their state).
IconPicture iconPicture(CommandIcon icon, const DisplayToggles& display);

// The background chosen by the user darkens into the cell and keyboard panel colours.
Palette paletteForBackground(ColorRef background);
// The puzzle screen's: cells 10 darker than the background on each channel, the panel 10
// darker again (0 at the bottom).
Palette puzzlePaletteForBackground(ColorRef background);
