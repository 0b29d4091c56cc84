// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/deviceaudiosink.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace
{

// The device's own buffer: long enough to ride out a late tick of the feeding timer, short
// enough that what is queued behind it can still be dropped by a purge.
constexpr int DeviceBufferMs = 100;
constexpr int FeedIntervalMs = 10;
// Long enough that a child dropping letter after letter keeps the output open, short enough
// that a program left alone soon lets the sound server sleep.
constexpr int IdleCloseMs = 2000;
// A device that stops consuming (suspended, unplugged) must not hang a caller for good.
constexpr auto PlaybackGrace = std::chrono::seconds(1);

} // namespace

DeviceAudioSink::DeviceAudioSink()
{
    outputThread.setObjectName(QStringLiteral("audio output"));
}

DeviceAudioSink::~DeviceAudioSink()
{
    if (outputContext != nullptr) {
        QMetaObject::invokeMethod(
            outputContext,
            [this] {
                closeOutput();
                delete outputContext;
            },
            Qt::BlockingQueuedConnection);
    }
    outputThread.quit();
    outputThread.wait();
}

void DeviceAudioSink::start(int sampleRate)
{
    // Asked on the caller's thread: the multimedia back end is set up with the application.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || outputContext != nullptr) {
        return;
    }
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    bytesPerSecond = format.bytesForDuration(1000000);
    outputThread.start();
    outputContext = new QObject;
    outputContext->moveToThread(&outputThread);
    QMetaObject::invokeMethod(
        outputContext,
        [this] {
            feedTimer = new QTimer(outputContext);
            feedTimer->setInterval(FeedIntervalMs);
            feedTimer->setTimerType(Qt::PreciseTimer);
            QObject::connect(feedTimer, &QTimer::timeout, outputContext, [this] { feedOutput(); });
            idleTimer = new QTimer(outputContext);
            idleTimer->setInterval(IdleCloseMs);
            idleTimer->setSingleShot(true);
            QObject::connect(idleTimer, &QTimer::timeout, outputContext,
                             [this] { closeWhenIdle(); });
            // Opened once now, though it is closed again when nothing is said: the first
            // stream of a process can wait a second for its first sample on a busy machine, and
            // that wait belongs to the start, not to the first word.
            openOutput();
            idleTimer->start();
        },
        Qt::BlockingQueuedConnection);
}

// The default output of the moment: after the sound server restarted, the stream opened before
// is dead for good and a new one takes its place.
void DeviceAudioSink::openOutput()
{
    closeOutput();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull() && device.isFormatSupported(format)) {
        output = new QAudioSink(device, format, outputContext);
        output->setBufferSize(format.bytesForDuration(DeviceBufferMs * 1000));
        outputStream = output->start();
    }
}

void DeviceAudioSink::closeOutput()
{
    if (output != nullptr) {
        output->stop();
        delete output;
        output = nullptr;
        outputStream = nullptr;
    }
}

// Closed, or lost: either way the next text opens the output again.
bool DeviceAudioSink::outputLost() const
{
    return outputStream == nullptr || output->error() == QAudio::FatalError ||
           output->error() == QAudio::OpenError;
}

void DeviceAudioSink::write(std::span<const std::int16_t> samples)
{
    std::lock_guard guard(lock);
    // A sink that never had an output stays silent: the back end does not look for one again.
    if (outputContext == nullptr || samples.empty()) {
        return;
    }
    waiting.append(reinterpret_cast<const char*>(samples.data()),
                   static_cast<qsizetype>(samples.size_bytes()));
    bytesQueued += static_cast<qint64>(samples.size_bytes());
    if (!feeding) {
        feeding = true;
        feedAsked = true;
        QMetaObject::invokeMethod(outputContext, [this] {
            idleTimer->stop();
            if (outputLost()) {
                openOutput();
            }
            feedOutput();
        });
    } else if (!feedAsked) {
        // Handed over now rather than at the next tick: a text's first chunk can be too short
        // for the device to start playing, and the child would wait for the tick.
        feedAsked = true;
        QMetaObject::invokeMethod(outputContext, [this] { feedOutput(); });
    }
}

void DeviceAudioSink::mark(std::function<void()> reached)
{
    std::unique_lock guard(lock);
    if (outputContext != nullptr && feeding) {
        marks.emplace_back(bytesQueued, std::move(reached));
        return;
    }
    guard.unlock();
    reached(); // everything before it has been played, or nothing can play
}

void DeviceAudioSink::reachMarks(qint64 playedBytes)
{
    while (!marks.empty() && marks.front().first <= playedBytes) {
        const std::function<void()> reached = std::move(marks.front().second);
        marks.pop_front();
        reached();
    }
}

void DeviceAudioSink::feedOutput()
{
    std::lock_guard guard(lock);
    feedAsked = false;
    if (outputLost()) {
        // No output now: this text is dropped, and the next one looks for the output again.
        waiting.clear();
        endFeeding();
        return;
    }
    const qsizetype room = std::min<qsizetype>(output->bytesFree(), waiting.size());
    if (room > 0) {
        const qint64 taken = outputStream->write(waiting.constData(), room);
        waiting.remove(0, std::max<qsizetype>(taken, 0));
        bytesHanded += std::max<qint64>(taken, 0);
    }
    const bool deviceEmpty = output->bytesFree() >= output->bufferSize();
    reachMarks(bytesHanded - std::max<qint64>(output->bufferSize() - output->bytesFree(), 0));
    if (waiting.isEmpty() && (deviceEmpty || output->state() == QAudio::StoppedState)) {
        endFeeding();
    } else if (!feedTimer->isActive()) {
        feedTimer->start();
    }
}

void DeviceAudioSink::purge()
{
    {
        std::lock_guard guard(lock);
        if (outputContext == nullptr) {
            return;
        }
        waiting.clear();
        marks.clear();
    }
    // The device's own buffer is dropped too; the caller waits for that, about a millisecond.
    QMetaObject::invokeMethod(
        outputContext, [this] { restartOutput(); }, Qt::BlockingQueuedConnection);
}

void DeviceAudioSink::restartOutput()
{
    if (!outputLost()) {
        output->reset();
        outputStream = output->start();
    }
    std::lock_guard guard(lock);
    bytesQueued = bytesHanded = 0;
    endFeeding();
}

void DeviceAudioSink::endFeeding()
{
    // All played, or dropped with a lost output: what waited for them need not wait longer.
    reachMarks(bytesQueued);
    feeding = false;
    feedTimer->stop();
    idleTimer->start();
    allPlayed.notify_all();
}

// A text written meanwhile has stopped the timer before this could run, except when its
// feeding was queued behind the timeout: `feeding` tells. A stream merely suspended still has
// the sound server wake for it tens of times a second; a closed one costs nothing, and opening
// it again takes a few milliseconds at the next text.
void DeviceAudioSink::closeWhenIdle()
{
    std::lock_guard guard(lock);
    if (!feeding) {
        closeOutput();
    }
}

void DeviceAudioSink::waitUntilPlayed()
{
    std::unique_lock guard(lock);
    if (outputContext == nullptr) {
        return;
    }
    const auto queued = std::chrono::milliseconds((static_cast<long long>(waiting.size()) * 1000) /
                                                      std::max(bytesPerSecond, 1) +
                                                  DeviceBufferMs);
    allPlayed.wait_for(guard, queued + PlaybackGrace, [this] { return !feeding; });
}
