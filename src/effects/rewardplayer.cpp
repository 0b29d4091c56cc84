// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/rewardplayer.h"

#include "state/timerid.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

// The fire captures this much above its area, for the flames to rise into.
constexpr int FireHeadroom = 100;

// Centred in the area, reduced with its proportions kept when larger, then stretched into that
// place less a pixel on every side.
std::optional<EffectOverlay> fittedOverlay(const QImage& picture, const QRect& area)
{
    // A null picture gives no overlay, so the scene shows through for that frame.
    if (picture.isNull()) {
        return std::nullopt;
    }
    // A 400×200 picture in a 200×200 area at (0, 0) is reduced to 200×100, centred at (0, 50), and
    // ends as 198×98 at (1, 51). A picture that already fits keeps its size, less the same border.
    const QSize fitted = picture.width() > area.width() || picture.height() > area.height()
                             ? picture.size().scaled(area.size(), Qt::KeepAspectRatio)
                             : picture.size();
    const QRect place = QRect(QPoint(0, 0), fitted)
                            .translated(area.center() - QRect(QPoint(0, 0), fitted).center())
                            .adjusted(1, 1, -1, -1);
    // Taking a pixel off every side leaves nothing of a place two pixels wide or high.
    if (place.isEmpty()) {
        return std::nullopt;
    }
    return EffectOverlay{picture.scaled(place.size(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation),
                         place.topLeft()};
}

} // namespace

RewardPlayer::RewardPlayer(Services givenServices) : services(std::move(givenServices))
{
}

// Queued even when nothing is under way, so that startNext is the one way into a sequence and
// requests keep their order.
void RewardPlayer::play(RewardRequest request)
{
    waiting.push_back(std::move(request));
    if (!current) {
        startNext();
    }
}

void RewardPlayer::startNext()
{
    // A request whose area is empty ends inside start without setting current, so the loop goes on
    // to the next one. It stops once a sequence is under way.
    while (!current && !waiting.empty()) {
        RewardRequest request = std::move(waiting.front());
        // Taken off the queue before it starts, because its follow-up may call play, which can
        // come back into this method.
        waiting.pop_front();
        start(std::move(request));
    }
}

// An area outside the window has nothing to play over: it is over at once.
void RewardPlayer::start(RewardRequest request)
{
    // The sound plays even when the area turns out to be empty.
    if (!request.sound.empty()) {
        services.sounds.play(request.sound);
    }
    const bool fire =
        request.sequence == RewardSequence::Fire || request.sequence == RewardSequence::ShortFire;
    QRect area = request.area;
    if (fire) {
        // Moves only the top edge: an area from row 150 starts at row 50 and is 100 rows taller.
        // Clipping to the scene below cuts off headroom that would lie above the window.
        area.setTop(area.top() - FireHeadroom);
    }
    // A sequence of pictures is drawn over the scene, not made from it.
    const bool ownPictures = request.sequence == RewardSequence::Pictures;
    const QImage scene = ownPictures ? QImage() : services.captureScene();
    if (!ownPictures) {
        area &= scene.rect();
    }
    if (area.isEmpty()) {
        if (request.finished) {
            request.finished();
        }
        return;
    }
    // The request is moved from here on, so the rest of the set-up reads playing.request.
    Playing playing{std::move(request), area, EffectImage(services.sources),
                    EffectImage(services.sources)};
    // The capture stays as it was taken, while the frames are worked out in the second copy.
    if (!scene.isNull()) {
        playing.capture.loadFromBitmap(scene.copy(area));
        playing.working.copyFrom(playing.capture);
    }
    // Refers into the local playing, so everything done through it must come before the move into
    // current.
    EffectImage& working = playing.working;
    switch (playing.request.sequence) {
    case RewardSequence::Fire:
        working.initFire();
        playing.frameCount = 50;
        playing.intervalMs = 50;
        playing.waitFirst = true;
        break;
    case RewardSequence::ShortFire:
        working.initFire();
        playing.frameCount = 25;
        playing.intervalMs = 50;
        playing.waitFirst = true;
        break;
    case RewardSequence::Stone:
        working.initWater();
        // The position counts from the corner of the captured copy, not of the window: a 200×100
        // area gets its stone at (100, 50).
        working.dropStone(static_cast<int>(area.width() * 0.5),
                          static_cast<int>(area.height() * 0.5), 20, 500);
        playing.frameCount = 20;
        playing.intervalMs = 50;
        playing.waitFirst = true;
        break;
    case RewardSequence::Mist:
        working.initMist();
        playing.frameCount = 40;
        playing.intervalMs = 20;
        playing.waitFirst = true;
        break;
    case RewardSequence::Emboss:
    case RewardSequence::Diffuse:
        playing.frameCount = 8;
        playing.intervalMs = 200;
        break;
    case RewardSequence::Flash:
        // A count of zero or less gives no frames; the first tick then ends the sequence.
        playing.frameCount = std::max(playing.request.count, 0);
        playing.intervalMs = 300;
        break;
    case RewardSequence::Pictures:
        // Two passes over three pictures make six frames. An empty list makes none, which keeps
        // showFrame from taking a remainder by zero.
        playing.frameCount =
            std::max(playing.request.count, 0) * static_cast<int>(playing.request.pictures.size());
        playing.intervalMs = 300;
        break;
    }
    // Must be set before showFrame, which works on current.
    current = std::move(playing);
    // Without the wait, the first frame appears now and each tick brings the next. Eight frames of
    // 200 ms then end on the eighth tick, after 1600 ms, so the last one also stays for its
    // interval.
    if (!current->waitFirst && current->frameCount > 0) {
        showFrame();
    }
    services.timers.start(EffectFrameTimer, current->intervalMs);
}

void RewardPlayer::tick()
{
    if (!current) {
        services.timers.kill(EffectFrameTimer);
        return;
    }
    // Reached by sequences that show a frame before waiting, once the last has had its interval,
    // and by those with no frames at all.
    if (current->framesShown >= current->frameCount) {
        finish();
        return;
    }
    showFrame();
    // A frame that comes after its wait is followed by the restored picture at once.
    if (current->waitFirst && current->framesShown >= current->frameCount) {
        finish();
    }
}

// Needs a sequence under way. It works out one frame, counts it, puts it in shown and asks for the
// captured area to be painted again.
void RewardPlayer::showFrame()
{
    Playing& playing = *current;
    EffectImage& working = playing.working;
    const int height = playing.captured.height();
    switch (playing.request.sequence) {
    case RewardSequence::Fire:
        working.stepFire(true, 10, height);
        break;
    case RewardSequence::ShortFire:
        working.stepFire(true, 5, height);
        break;
    case RewardSequence::Stone:
        // Five passes for each frame, so 100 over the sequence. The water bends the background
        // kept by initWater, not the previous frame, so the distortion does not pile up.
        working.stepWater(5);
        break;
    case RewardSequence::Mist:
        working.stepMist(1, 1, 1);
        break;
    case RewardSequence::Emboss:
        // Applied to the working picture as the previous frame left it, so the effect builds up.
        working.emboss();
        break;
    case RewardSequence::Diffuse:
        // Each frame trembles from the still picture, not from the frame before.
        working.copyFrom(playing.capture);
        working.diffuse(8, 8);
        break;
    case RewardSequence::Flash:
        working.invertColours();
        break;
    case RewardSequence::Pictures: {
        const std::vector<QImage>& pictures = playing.request.pictures;
        // Frame 4 of three pictures shows index 1, in the second pass. A picture that cannot be
        // fitted clears the overlay. This case returns early because the working picture was never
        // loaded.
        shown = fittedOverlay(pictures[static_cast<size_t>(playing.framesShown) % pictures.size()],
                              playing.captured);
        ++playing.framesShown;
        services.repaint(playing.captured);
        return;
    }
    }
    ++playing.framesShown;
    shown = EffectOverlay{working.toImage(), playing.captured.topLeft()};
    services.repaint(playing.captured);
}

// Everything is put away before the follow-up runs, since that may call play and start another
// sequence, timer included. In that case the closing startNext finds current set and does nothing.
void RewardPlayer::finish()
{
    services.timers.kill(EffectFrameTimer);
    Playing ended = std::move(*current);
    current.reset();
    shown.reset();
    services.repaint(ended.captured);
    if (ended.request.finished) {
        ended.request.finished();
    }
    startNext();
}

// The follow-ups of the current and the waiting requests are dropped uncalled. The area to repaint
// is read before current is reset.
void RewardPlayer::cancel()
{
    services.timers.kill(EffectFrameTimer);
    waiting.clear();
    if (current) {
        services.repaint(current->captured);
    }
    current.reset();
    shown.reset();
}

void RewardPlayer::cutShort()
{
    // The follow-ups are moved out first, the current one ahead of the waiting ones, because
    // cancel empties both places. They run only after it, so a sequence that one of them starts is
    // not cancelled along with the old ones.
    std::vector<std::function<void()>> followUps;
    if (current && current->request.finished) {
        followUps.push_back(std::move(current->request.finished));
    }
    for (RewardRequest& request : waiting) {
        if (request.finished) {
            followUps.push_back(std::move(request.finished));
        }
    }
    cancel();
    for (const std::function<void()>& followUp : followUps) {
        followUp();
    }
}
