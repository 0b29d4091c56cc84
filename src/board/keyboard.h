// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <string_view>
#include <vector>

struct KeyboardState;
struct ProgramState;
struct TileSet;

enum KeyType : int {
    CharacterKey = 0,
    InertKey = 1, // mathematics column 3
    ShiftKey = 10,
    BackspaceKey = 11,
    NewLineKey = 12,
    PageSwitchKey = 13,
    SpaceKey = 14,
};

enum TileKind : int {
    LowerFirstPage = 0,
    UpperFirstPage = 1,
    LowerSecondPage = 2,
    UpperSecondPage = 3,
    MathematicsKind = 4,
};

// Marks a key position that holds no key (Windows-1252 "§").
constexpr char NoKeyMark = '\xA7';

constexpr int FrenchColumns = 11;
constexpr int FrenchRows = 4;
constexpr int FrenchKeyCount = 41;
constexpr int MathColumns = 5;
constexpr int MathRows = 4;
constexpr int MathKeyCount = 20;

// The 44 characters of a French variant (TileKind 0..3), row by row; key k is character k.
// A space marks a special key or an empty position.
std::string_view frenchCharacters(int variant);
// The 20 keypad characters, row by row.
std::string_view mathCharacters();

// Zoom of the "Zoom du clavier" entries 0..4.
float keyboardZoom(int zoomIndex);

// One key's place relative to the keyboard origin and its place in the keyboard picture.
struct KeySlot {
    QPoint position;
    int width = 0;
    int type = CharacterKey;
    int sourceX = 0; // sum of the widths of the keys before it in its row
    int row = 0;
};

// Every key of a keyboard at a zoom, in key order (41 French or 20 mathematics keys).
std::vector<KeySlot> frenchKeySlots(float zoom);
std::vector<KeySlot> mathKeySlots(float zoom);

// Width the layout centres: 517 x zoom (French) or 235 x zoom (mathematics), truncated.
int keyboardWidth(bool mathematics, float zoom);

// Takes the board size from the configuration panel's choices, recomputes the layout and
// builds the key records of the active module's keyboard; all placed tiles are dropped.
void buildKeyboard(ProgramState& state);

// Writes a French variant's characters into the 41 keys and selects its keyboard picture.
void setFrenchCharacters(TileSet& tileSet, KeyboardState& keys, int shift, int page);
void setMathCharacters(TileSet& tileSet, KeyboardState& keys);
// The characters and picture of the active module's keyboard, in its current case and page.
// The puzzle has no keyboard: its records are pieces.
void writeKeyCharacters(ProgramState& state);

// Moves every key to a new keyboard origin, keeping characters and types.
void placeKeys(ProgramState& state, QPoint origin);

// Smallest rectangle around the keys (the French keyboard grown by 30 px on every side).
QRect keyboardRect(const TileSet& tileSet, bool mathematics);

// A press on key k: the special keys act on the keyboard and the board cursor; character keys,
// inert keys and positions without a key do nothing here. Adds what changed to `state.damage`.
void pressSpecialKey(ProgramState& state, int key);
