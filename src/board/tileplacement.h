// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timerhost.h"

#include <functional>
#include <QPoint>
#include <QRect>

struct ProgramState;

// What the child does with the pointer on the letter screens: typing by pressing keys, dragging
// tiles, words and linked groups onto the board, throwing them away off the board, and the two
// animation steps of every timer tick. Everything that changes on screen is added to
// `state.damage`; the functions that return a rectangle also return their own repaint area.
struct PlacementServices {
    platform::TimerHost& timers; // word pickup and the exercise and dictation rewards
    std::function<void(int col, int line)>
        speakWordAt; // the word around a landed tile; may be null
};

// A press that no command icon took: a key makes a tile, a placed tile is picked up, an empty
// cell takes the cursor. `buttons` are the pointer's button flags.
void onBoardPress(ProgramState& state, PlacementServices& services, int buttons, QPoint point);

// Timer 25, 700 ms after a placed tile was pressed: unless it has already moved away, the whole
// word around its cell is lifted with it.
void pickUpWord(ProgramState& state);

// The grabbed tile (and its word or group) follows the pointer.
QRect onBoardDrag(ProgramState& state, int buttons, QPoint point);

// Drops the grabbed tile: on the nearest cell when its centre is over the board, thrown away
// otherwise.
void onBoardRelease(ProgramState& state, PlacementServices& services, QPoint point);

// One step of the tiles flying back to their keys (puzzle pieces to their slots), spinning ones
// turning a quarter; completes a pending clear once all are home.
QRect animateReturns(ProgramState& state);

// One step of the freshly typed tiles flying to the cursor (automatic placement).
QRect animatePlacement(ProgramState& state, PlacementServices& services);

// True while one of the two steps above can still change something: a tile on its way home or
// to the cursor, or a clear waiting for the tiles to be home.
bool tilesInMotion(const ProgramState& state);
