// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/scenerenderer.h"

#include "board/boardoperations.h"
#include "board/glyphhandle.h"
#include "board/keyboard.h"
#include "state/programstate.h"
#include "view/commandicons.h"
#include "view/drawinghelpers.h"
#include "view/keyboardpictures.h"
#include "view/keyboardsheetgrid.h"
#include "view/letterinks.h"
#include "view/scenepictures.h"
#include "view/shownpictures.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QPainterPath>

namespace
{

const QColor cursorRed(255, 0, 0);
const QColor fixedMagenta(255, 0, 255);
const QColor hiddenBlue(0, 0, 255);
const QColor groupFrame(37, 188, 183);
// Warm and steady, unlike the cursor's red and the group's teal: it follows the voice without
// drawing the eye away from the letters.
const QColor heardWordFrame(250, 190, 20);
constexpr int HeardWordFrameWidth = 4;
// Inside the word's frame, on the tiles themselves, in a colour neither the frame's nor a
// syllable's: the eye finds the sound heard without losing the word.
const QColor heardGroupFrame(0, 150, 60);
constexpr int HeardGroupFrameWidth = 3;
constexpr int HeardGroupFrameInset = 2;

size_t at(int value)
{
    return static_cast<size_t>(value);
}

void drawCell(QPainter& target, const QRect& cell, const QColor& fill)
{
    target.fillRect(cell, fill);
    drawEdge(target, cell, Edge::RaisedInner);
}

// Which cells are drawn and how the cursor looks depend on the module and the exercise.
void drawBoard(QPainter& target, const ProgramState& state)
{
    const BoardGeometry& board = state.board;
    const BoardCells& cells = state.cells;
    const QColor fill = toQColor(state.palette.cellColour);
    const bool list = state.module == Module::List;
    // The list module takes precedence: there `targetCell` decides which cells exist and a fixed
    // exercise has no effect.
    const bool fixed = !list && state.exercise.fixedExercise != 0;
    const bool cursorShown = state.panel.autoPlacement != 0;
    // The clamps keep the loops inside the cell arrays, whatever the geometry says.
    const int columns = std::clamp(board.cellsPerLine, 0, BoardColumns);
    const int lines = std::clamp(board.lineCount, 0, BoardLines);

    for (int col = 0; col < columns; ++col) {
        for (int line = 0; line < lines; ++line) {
            if (list && !cells.targetCell[at(line)][at(col)]) {
                continue;
            }
            // Blanks in a fixed exercise get no cell, so the background shows between words. The
            // cursor is not drawn there either, because this test comes first.
            if (fixed && cells.exerciseText[at(line)][at(col)] == ' ') {
                continue;
            }
            const QRect cell = cellRect(board, col, line);
            const bool isCursor = cursorShown && col == board.cursorCol && line == board.cursorLine;
            if (!isCursor) {
                drawCell(target, cell, fill);
            } else if (list) {
                drawCell(target, cell, fill);
                drawOutline(target, cell, cursorRed);
            } else {
                // Outside the list module the cursor's cell gets no fill, only the outline, 2 wide
                // in a fixed exercise and 1 otherwise.
                drawOutline(target, cell, cursorRed, fixed ? 2 : 1);
            }
        }
    }
}

void drawKeyboardPanel(QPainter& target, const ProgramState& state)
{
    const QPoint origin = state.keyboard.keyboardOrigin;
    // At scale 1 the pitch is 49, so 11 columns put the right edge 539 pixels from the origin.
    // Truncating after the multiplication keeps fractions from being lost at each key.
    const float pitch = state.keyboard.keyScale * 47.0F + 2.0F;
    const int right =
        origin.x() + static_cast<int>(static_cast<float>(state.tileSet.keyColumns) * pitch);
    const int bottom =
        origin.y() + static_cast<int>(static_cast<float>(state.tileSet.keyRows) * pitch);
    const bool mathematics = state.module == Module::Mathematics;
    // Exclusive right and bottom edges, as the panel's measures are given.
    const QRect panel(
        QPoint(origin.x() - 11, origin.y() - 4),
        QPoint(right + (mathematics ? -8 : 7) - 1, bottom + (mathematics ? 2 : 4) - 1));
    target.fillRect(panel, toQColor(state.palette.keyboardPanelColour));
    drawEdge(target, panel, Edge::Raised);
}

class TilePainter
{
public:
    TilePainter(QPainter& target, const ProgramState& state, const ScenePictures& pictures)
        : target(target), state(state), pictures(pictures),
          sheet(pictures.keyboardSheet(state.keys.picture))
    {
    }

    void drawAll()
    {
        const TileSet& tileSet = state.tileSet;
        const int count = std::clamp(tileSet.tileCount, 0, MaxTiles);
        for (int index = 0; index < count; ++index) {
            const Tile& tile = tileSet.tiles[at(index)];
            // The outlines go in a pass of their own, before any tile, so that no outline covers a
            // neighbouring tile. `isBoardCell` must be tested first: a tile off the board can have
            // column -1, which is no valid index.
            if (isBoardCell(tile.col, tile.line) &&
                state.cells.cellFixed[at(tile.line)][at(tile.col)]) {
                drawOutline(target, QRect(QPoint(tile.x, tile.y), state.board.cellSize),
                            fixedMagenta);
            }
        }
        // The first `keyCount` places of `drawOrder` are taken to be the keys: with 41 keys and
        // the keyboard hidden, drawing starts at position 41. An order that mixed keys and tiles
        // would break this.
        const int first = state.display.keyboardShown ? 0 : tileSet.keyCount;
        for (int position = std::max(first, 0); position < count; ++position) {
            const int index = tileSet.drawOrder[at(position)];
            if (index >= 0 && index < count) {
                drawTile(index);
            }
        }
    }

private:
    void drawTile(int index)
    {
        const TileSet& tileSet = state.tileSet;
        const Tile& tile = state.tileSet.tiles[at(index)];
        if (!tile.visible) {
            drawOutline(target, QRect(tile.x, tile.y, tile.width, tile.height), hiddenBlue);
            return;
        }
        const bool grabbed = state.pointer.buttonDown && index == tileSet.grabbedTile;
        if (index < tileSet.keyCount || tile.col == -1) {
            if (grabbed) {
                drawGlyphOrCopy(tile, tile.glyphPressed);
            } else if (!tile.glyph || tile.type != CharacterKey) {
                index < tileSet.keyCount ? drawKey(index) : copyFromSheet(tile);
            } else {
                drawGlyphOrCopy(tile, tile.glyph);
            }
            return;
        }
        const std::vector<int>& group = tileSet.dragGroup;
        const bool dragged =
            group.size() >= 2 && std::find(group.begin(), group.end(), index) != group.end();
        drawGlyphOrCopy(tile, dragged || grabbed ? tile.glyphPressed : tile.glyph, inkOf(tile));
    }

    // The reading aids' colour of a placed tile's letter, from the reading of its cell.
    std::optional<QColor> inkOf(const Tile& tile) const
    {
        if (!isBoardCell(tile.col, tile.line)) {
            return std::nullopt;
        }
        const std::optional<LetterReading>& reading =
            state.readings.letters[at(tile.line)][at(tile.col)];
        return reading ? letterInk(state.readingAids.colours, *reading) : std::nullopt;
    }

    void drawGlyphOrCopy(const Tile& tile, int glyph, std::optional<QColor> ink = std::nullopt)
    {
        const std::optional<GlyphRef> ref = decodeGlyph(glyph);
        if (!ref) {
            copyFromSheet(tile);
            return;
        }
        const QRect cell(QPoint(tile.x, tile.y), state.board.cellSize);
        if (const std::optional<QRect> device = shownElsewhere(cell)) {
            QImage image = pictures.shown()->glyph(*ref, ink, state.readingAids.typeface,
                                                   device->size(), deviceScale());
            if (!image.isNull()) {
                for (int turn = 0; turn < ref->quarterTurns; ++turn) {
                    image = rotateBitmapQuarter(image);
                }
                drawAtDevicePixels(target, device->topLeft(), image);
                return;
            }
        }
        // Without a typeface to draw from, the glyph of the zoom nearest the shown size is drawn
        // down into the cell: the small one stretched would blur the letter more.
        GlyphRef shown = *ref;
        shown.zoomIndex = nearestZoomShown(ref->zoomIndex);
        QImage image = ink ? pictures.inkedGlyph(shown, *ink) : pictures.glyph(shown);
        if (image.isNull() && shown.zoomIndex != ref->zoomIndex) {
            shown = *ref;
            image = ink ? pictures.inkedGlyph(shown, *ink) : pictures.glyph(shown);
        }
        for (int turn = 0; turn < ref->quarterTurns; ++turn) {
            image = rotateBitmapQuarter(image);
        }
        if (shown.zoomIndex == ref->zoomIndex) {
            drawBitmapCentred(target, image, cell);
            return;
        }
        drawDownSmoothly(QRectF(cell), image, image.rect());
    }

    double deviceScale() const { return target.deviceTransform().m11(); }

    // The device pixels of `sceneRect` when the scene is shown at a size of its own (a big
    // window, a dense screen) and its keys can be drawn at that size; none when the picture files
    // are shown one to one.
    std::optional<QRect> shownElsewhere(const QRect& sceneRect) const
    {
        if (!pictures.shown() || deviceScale() == 1.0) {
            return std::nullopt;
        }
        return deviceRect(target, QRectF(sceneRect));
    }

    int nearestZoomShown(int zoomIndex) const
    {
        return zoomStepShown(zoomIndex, deviceScale());
    }

    // Key `key` of the keyboard drawn at its shown size into `tileRect`; false when it cannot be.
    bool drawKeyShown(const QRect& tileRect, int key)
    {
        const std::optional<QRect> device = shownElsewhere(tileRect);
        if (!device) {
            return false;
        }
        const QImage& image = pictures.shown()->key(
            state.keys.picture, key, state.readingAids.typeface, device->size(), deviceScale());
        if (image.isNull()) {
            return false;
        }
        drawAtDevicePixels(target, device->topLeft(), image);
        return true;
    }

    // A key of the keyboard at its shown size (see drawGlyphOrCopy), else copied from the sheet of
    // the zoom nearest it; key `index` of the keyboard is key `index` of its sheets.
    void drawKey(int index)
    {
        const Tile& tile = state.tileSet.tiles[at(index)];
        if (drawKeyShown(QRect(tile.x, tile.y, tile.width, tile.height), index)) {
            return;
        }
        KeyboardPictureChoice shown = state.keys.picture;
        shown.zoomIndex = nearestZoomShown(shown.zoomIndex);
        const QImage* larger = shown.zoomIndex != state.keys.picture.zoomIndex
                                   ? pictures.keyboardSheet(shown)
                                   : nullptr;
        if (!larger || larger->isNull()) {
            copyFromSheet(tile);
            return;
        }
        const double zoom = keyboardZoom(shown.zoomIndex);
        const QRect source = shown.variant == MathematicsKind
                                 ? keyboardsheet::keypadKeyRect(index, zoom)
                                 : keyboardsheet::letterKeyRect(index, zoom);
        drawDownSmoothly(QRectF(tile.x, tile.y, tile.width, tile.height), *larger, source);
    }

    // The key of the sheet in force whose picture starts at `source`; -1 for none.
    int keyAtSource(QPoint source) const
    {
        const KeyboardPictureChoice& choice = state.keys.picture;
        const double zoom = keyboardZoom(choice.zoomIndex);
        const bool keypad = choice.variant == MathematicsKind;
        const int count = keypad ? keyboardsheet::KeypadKeyCount : keyboardsheet::LetterKeyCount;
        for (int key = 0; key < count; ++key) {
            const QRect rect = keypad ? keyboardsheet::keypadKeyRect(key, zoom)
                                      : keyboardsheet::letterKeyRect(key, zoom);
            if (rect.topLeft() == source) {
                return key;
            }
        }
        return -1;
    }

    // A larger picture drawn down into `cell`, filtered so its letter keeps its edges.
    void drawDownSmoothly(const QRectF& cell, const QImage& image, const QRect& source)
    {
        const bool smooth = target.testRenderHint(QPainter::SmoothPixmapTransform);
        target.setRenderHint(QPainter::SmoothPixmapTransform);
        target.drawImage(cell, image, source);
        target.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }

    // A tile without a glyph (a number, a sign) is its key's picture.
    void copyFromSheet(const Tile& tile)
    {
        const QRect tileRect(tile.x, tile.y, tile.width, tile.height);
        if (const int key = keyAtSource(QPoint(tile.sourceX, tile.sourceY));
            key >= 0 && drawKeyShown(tileRect, key)) {
            return;
        }
        if (sheet && !sheet->isNull()) {
            target.drawImage(QPoint(tile.x, tile.y), *sheet,
                             QRect(tile.sourceX, tile.sourceY, tile.width, tile.height));
        }
    }

    QPainter& target;
    const ProgramState& state;
    const ScenePictures& pictures;
    // Null when the sheet is missing; `copyFromSheet` then draws nothing.
    const QImage* sheet;
};

// Each sound of two letters or more joined by an arc under its cells, in the gap between lines:
// from the middle of its first letter to the middle of its last.
void drawSoundArcs(QPainter& target, const ProgramState& state)
{
    if (state.readingAids.colours != LetterColours::Sounds || state.readings.arcs.empty()) {
        return;
    }
    const BoardGeometry& board = state.board;
    const double depth = std::clamp(board.lineGap * 0.45, 4.0, 14.0);
    const double width = std::max(2.0, board.cellSize.width() / 16.0);
    const QPen halo(letterink::SoundArcHalo, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen ink(letterink::SoundArc, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    target.save();
    target.setRenderHint(QPainter::Antialiasing);
    target.setBrush(Qt::NoBrush);
    for (const SoundArc& arc : state.readings.arcs) {
        if (!isBoardCell(arc.firstCol, arc.line) || !isBoardCell(arc.lastCol, arc.line)) {
            continue;
        }
        const QRect first = cellRect(board, arc.firstCol, arc.line);
        const QRect last = cellRect(board, arc.lastCol, arc.line);
        const double top = first.bottom() + 1 + width;
        const QPointF from(first.left() + first.width() / 2.0, top);
        const QPointF to(last.left() + last.width() / 2.0, top);
        QPainterPath path(from);
        path.cubicTo(from + QPointF(0, depth * 4 / 3), to + QPointF(0, depth * 4 / 3), to);
        target.setPen(halo);
        target.drawPath(path);
        target.setPen(ink);
        target.drawPath(path);
    }
    target.restore();
}

void drawDragGroupFrame(QPainter& target, const ProgramState& state)
{
    const TileSet& tileSet = state.tileSet;
    if (tileSet.dragGroup.size() < 2) {
        return;
    }
    QRect corners;
    for (const int member : tileSet.dragGroup) {
        if (member >= 0 && member < tileSet.tileCount) {
            const Tile& tile = tileSet.tiles[at(member)];
            // Each tile adds one pixel at its top left corner, because uniting with a null
            // rectangle would add nothing.
            corners |= QRect(tile.x, tile.y, 1, 1);
        }
    }
    // Still null when no member of the group was a valid tile index.
    if (corners.isNull()) {
        return;
    }
    const QSize cell = state.board.cellSize;
    // The frame lies one pixel outside the cells. Tiles at x 100 and 150 with cells 50 wide give
    // corners 51 wide, so the frame starts at 99 and is 51 - 1 + 50 + 2 = 102 wide, ending at 200.
    const QRect frame(corners.left() - 1, corners.top() - 1, corners.width() - 1 + cell.width() + 2,
                      corners.height() - 1 + cell.height() + 2);
    drawOutline(target, frame, groupFrame);
}

// A command icon drawn at its shown size over `iconRect` (scene pixels), its top-left part at
// `placed` when given; false when the icon is shown at its file's size or cannot be drawn.
bool drawIconShown(QPainter& target, const ScenePictures& pictures, IconPicture icon,
                   const QRect& iconRect, std::optional<QRect> placed = std::nullopt)
{
    if (!pictures.shown() || target.deviceTransform().m11() == 1.0 || iconRect.isEmpty()) {
        return false;
    }
    const std::optional<QRect> whole = deviceRect(target, QRectF(iconRect));
    const std::optional<QRect> part = deviceRect(target, QRectF(placed.value_or(iconRect)));
    if (!whole || !part || whole->isEmpty()) {
        return false;
    }
    const QImage& image =
        pictures.shown()->commandIcon(icon, whole->size(), target.deviceTransform().m11());
    if (image.isNull()) {
        return false;
    }
    drawAtDevicePixels(target, part->topLeft(), image, QRect(QPoint(0, 0), part->size()));
    return true;
}

} // namespace

void drawCommandIcons(QPainter& target, const ProgramState& state, const ScenePictures& pictures)
{
    for (const CommandIcon icon : iconsInDrawingOrder(state.module, state.commandBar.hidden)) {
        const IconPicture picture = iconPicture(icon, state.display);
        const QImage loaded = pictures.commandIcon(picture);
        const QRect rect = state.commandBar.iconRects[static_cast<size_t>(icon)];
        if (!drawIconShown(target, pictures, picture, bitmapCentredRect(loaded.size(), rect))) {
            drawBitmapCentred(target, loaded, rect);
        }
    }
}

// Unites the word's cells into one rectangle, so a word spread over two lines gets a single frame
// round both. The result is empty when there is no heard word.
QRect heardWordOutline(const ProgramState& state)
{
    QRect cells;
    for (const QPoint& cell : state.heardWord.cells) {
        cells |= cellRect(state.board, cell.x(), cell.y());
    }
    if (cells.isEmpty()) {
        return {};
    }
    // Grown by the frame's width on each side: cells from 100 to 249 give 96 to 253.
    return cells.adjusted(-HeardWordFrameWidth, -HeardWordFrameWidth, HeardWordFrameWidth,
                          HeardWordFrameWidth);
}

QRect heardGroupOutline(const ProgramState& state)
{
    QRect cells;
    for (const QPoint& cell : state.heardWord.groupCells) {
        cells |= cellRect(state.board, cell.x(), cell.y());
    }
    if (cells.isEmpty()) {
        return {};
    }
    return cells.adjusted(HeardGroupFrameInset, HeardGroupFrameInset, -HeardGroupFrameInset,
                          -HeardGroupFrameInset);
}

void renderScene(QPainter& target, const ProgramState& state, const ScenePictures& pictures,
                 std::optional<ColorRef> paper)
{
    target.fillRect(QRect(QPoint(0, 0), state.board.clientSize),
                    toQColor(paper.value_or(state.palette.backgroundColour)));
    drawBoard(target, state);
    drawCommandIcons(target, state, pictures);
    if (state.display.keyboardShown) {
        drawKeyboardPanel(target, state);
    }
    drawSoundArcs(target, state);
    TilePainter(target, state, pictures).drawAll();
    drawDragGroupFrame(target, state);
    if (const QRect outline = heardWordOutline(state); !outline.isEmpty()) {
        drawOutline(target, outline, heardWordFrame, HeardWordFrameWidth);
    }
    if (const QRect group = heardGroupOutline(state); !group.isEmpty()) {
        drawOutline(target, group, heardGroupFrame, HeardGroupFrameWidth);
    }
}

void drawPressedIcons(QPainter& target, const ProgramState& state, const ScenePictures& pictures)
{
    for (const CommandIcon icon : state.commandBar.pressedIcons) {
        const IconPicture shown = iconPicture(icon, state.display);
        const QImage picture = pictures.commandIcon(shown);
        if (picture.isNull()) {
            continue;
        }
        const QRect rect = state.commandBar.iconRects[static_cast<size_t>(icon)];
        // The picture fills its icon; moved in by a pixel, its right and bottom edges are cut.
        const QRect moved(rect.topLeft() + QPoint(1, 1), rect.size() - QSize(1, 1));
        if (drawIconShown(target, pictures, shown, rect, moved)) {
            continue;
        }
        target.drawImage(moved.topLeft(), picture, QRect(QPoint(0, 0), moved.size()));
    }
}
