// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "effects/effectimage.h"
#include "platform/soundplayer.h"
#include "platform/timerhost.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

// The reward animations played over a part of the window.
enum class RewardSequence {
    Fire,      // 50 frames of 50 ms, flames rising from the area's bottom edge
    ShortFire, // 25 frames of 50 ms
    Stone,     // 20 frames of 50 ms, a stone dropped in the middle of the area
    Mist,      // 40 frames of 20 ms
    Emboss,    // 8 frames of 200 ms
    Diffuse,   // 8 frames of 200 ms, the picture trembling
    Flash,     // `count` frames of 300 ms, colours inverted and back
    Pictures,  // `count` passes over `pictures`, 300 ms each, fitted into the area
};

struct RewardRequest {
    RewardSequence sequence = RewardSequence::Flash;
    QRect area;                     // client pixels
    int count = 1;                  // flashes, or passes over the pictures
    std::filesystem::path sound;    // played as the sequence starts; empty for none
    std::function<void()> finished; // after the last frame; not called when cancelled
    std::vector<QImage> pictures;   // the frames of a Pictures sequence; a null one shows nothing
};

// A frame of a sequence, shown over the scene at `topLeft` until the next one.
struct EffectOverlay {
    QImage picture;
    QPoint topLeft;
};

// Plays reward sequences frame by frame on a timer of its own, so that the window goes on
// painting and taking clicks meanwhile. Each sequence works on a picture of the scene as it is
// drawn (never of the screen, where a bubble or a dialog may lie), shows its frames as an
// overlay and, at its end, removes it: the scene shows again. Requests made during a sequence
// play after it, in order.
class RewardPlayer
{
public:
    struct Services {
        platform::TimerHost& timers;
        platform::SoundPlayer& sounds;
        std::function<QImage()> captureScene; // the whole client area as drawn
        std::function<void(const QRect& area)> repaint;
        EffectSources sources; // empty: the product's
    };

    explicit RewardPlayer(Services services);

    void play(RewardRequest request);
    // The frame timer's tick.
    void tick();
    // Ends the sequence at once, and drops those waiting with what was to follow them (a
    // module switch).
    void cancel();
    // Ends the sequence and those waiting at once, but what was to follow each of them still
    // comes (a resize: the pictures no longer match the window).
    void cutShort();

    bool playing() const { return current.has_value(); }
    // The sequence under way, if any.
    std::optional<RewardSequence> sequence() const
    {
        return current ? std::optional(current->request.sequence) : std::nullopt;
    }
    const std::optional<EffectOverlay>& overlay() const { return shown; }

private:
    struct Playing {
        RewardRequest request;
        QRect captured;
        EffectImage capture;
        EffectImage working;
        int framesShown = 0;
        int frameCount = 0;
        int intervalMs = 0;
        bool waitFirst = false; // the wait comes before each frame rather than after it
    };

    void startNext();
    void start(RewardRequest request);
    void showFrame();
    void finish();

    Services services;
    std::deque<RewardRequest> waiting;
    std::optional<Playing> current;
    std::optional<EffectOverlay> shown;
};
