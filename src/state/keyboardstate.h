// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard picture the keys (and tiles without a glyph) are copied from.
struct KeyboardPictureChoice {
    bool chosen = false; // false until the key characters were first written
    int zoomIndex = 0;
    int colourScheme = 0;
    int variant = 0; // TileKind: 0..3 a French page and case, 4 the mathematics keypad

    bool operator==(const KeyboardPictureChoice&) const = default;
};

// The keyboard in force.
struct KeyboardState {
    int shiftOn = 0;      // upper-case letters shown (French)
    int secondPage = 0;   // second page shown (French)
    int colourScheme = 0; // 0 "bleu", 1 "voyelles-rouge/consonnes-bleu", 2 "noir"
    int zoomIndex = 0;    // 0..4 for zoom 1, 1.25, 1.5, 1.75, 2
    KeyboardPictureChoice picture;

    bool operator==(const KeyboardState&) const = default;
};

// The configuration panel's choices that the board reads; the panel shows and edits them.
struct PanelChoices {
    int colourIndex = 0;        // "Couleurs du clavier"
    int zoomIndex = 0;          // "Zoom du clavier"
    int lineCountIndex = 5;     // "Nombre de lignes": lineCount - 1
    int cellsPerLineIndex = 10; // "Nombre de cases/lignes": (cellsPerLine - 2) / 2
    int autoPlacement = 0;      // typed tiles fly to the cursor; the cursor is drawn

    bool operator==(const PanelChoices&) const = default;
};
