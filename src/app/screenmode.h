// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "state/programstate.h"

#include <optional>
#include <QPoint>
#include <span>
#include <string>

class QPainter;
class ScenePictures;

// One module's screen: coming and going, what it keeps, the pointer, its timers, its own
// commands and how its frame is drawn. The program routes to the active mode only what no
// command icon took; every change lands in the program state and its damage, never on the
// screen directly. The program never asks which module is on screen: the mode answers.
class ScreenMode
{
public:
    virtual ~ScreenMode() = default;

    // The module comes on screen, once the board has been switched to it.
    virtual void enter() {}
    // The module goes, once it has been kept: its timers and pictures end here.
    virtual void leave() {}
    // Saves what the module keeps between visits and runs (a letter module's board, the
    // puzzle); ok when there is nothing to keep.
    [[nodiscard]] virtual platform::WriteResult keep() const = 0;
    // Whether what a failed keep() could not save stays in memory and comes back with the
    // module, so the module may be left at once.
    virtual bool holdsUnsavedWork() const { return false; }

    // The window has another size: the screen is laid out again, and with `reapplyText` the
    // board's text is put again on the moved cells.
    virtual void layOut(bool reapplyText) = 0;
    // The colours of this screen for a background the user chose.
    virtual Palette paletteFor(ColorRef background) const = 0;
    // Whether the screen's colours travel with what it keeps, rather than with the settings.
    virtual bool keepsOwnColours() const { return false; }

    // `buttons` are the pointer's button flags (Qt::MouseButtons).
    virtual void press(QPoint point, int buttons) = 0;
    virtual void move(QPoint point, int buttons) = 0;
    virtual void release(QPoint point) = 0;
    // The desktop's double click arrives as a second press unless a mode wants more of it.
    virtual void doubleClick(QPoint point, int buttons) { press(point, buttons); }

    // Every tick of every timer reaches the mode: its own timers end here, and its animation
    // steps run at each of them.
    virtual void tick(int timerId) = 0;
    // True while the mode has something of its own to do at the next animation tick.
    virtual bool waitsForTicks() const { return false; }

    // Windows-1252 text of the icon under the point on this screen, empty off the icons.
    virtual std::string hoverText(QPoint point) const = 0;

    // The command icons this mode handles itself, and the handler.
    virtual std::span<const CommandIcon> commands() const = 0;
    virtual void command(CommandIcon icon) = 0;

    // Brings what the frame is drawn from up to date after the state changed (drawing order,
    // cursor, bounds); the program runs it after every input and tick, so drawing only reads.
    virtual void prepareFrame() = 0;
    // `paper`, when given, fills what the screen leaves bare instead of its background colour.
    virtual void drawFrame(QPainter& target, const ScenePictures& pictures,
                           std::optional<ColorRef> paper) const = 0;
};
