// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/audiosink.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <utility>
#include <memory>
#include <mutex>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QThread>

class QAudioSink;
class QIODevice;
class QTimer;

// The default audio output, fed from a thread of its own: the GUI thread may wait for the end
// of speech without holding up the sound. With no output device (a server, CI) the samples are
// dropped, so speech is silent and nothing waits. An output lost on the way (the sound server
// restarted) is opened again for the next text. An output with nothing to play for a moment is
// closed: a running or even a suspended stream would wake the program or the sound server tens
// of times a second and keep the sound card awake; the next text opens it again.
class DeviceAudioSink final : public AudioSink
{
public:
    DeviceAudioSink();
    ~DeviceAudioSink() override;

    void start(int sampleRate) override;
    void write(std::span<const std::int16_t> samples) override;
    // Reached within a feeding tick (10 ms) of its place leaving the device's buffer.
    void mark(std::function<void()> reached) override;
    void purge() override;
    void waitUntilPlayed() override;

private:
    // These run on the output thread, which owns the Qt audio objects.
    void openOutput();
    void closeOutput();
    bool outputLost() const;
    void feedOutput();
    void restartOutput();
    void endFeeding(); // with `lock` held
    void reachMarks(qint64 playedBytes); // with `lock` held
    void closeWhenIdle();

    QAudioFormat format; // set once by start()

    QThread outputThread;
    QObject* outputContext = nullptr; // lives on the output thread; parent of the objects below
    QAudioSink* output = nullptr;
    QIODevice* outputStream = nullptr;
    QTimer* feedTimer = nullptr;
    QTimer* idleTimer = nullptr; // single shot: closes the output once nothing is fed

    std::mutex lock; // guards the fields below
    std::condition_variable allPlayed;
    bool feeding = false; // samples are waiting or still in the device's own buffer
    bool feedAsked = false; // a feed is queued on the output thread for samples just written
    QByteArray waiting;   // samples not yet handed to the device
    int bytesPerSecond = 0;
    // Byte counts since the last purge: queued here, and handed to the device.
    qint64 bytesQueued = 0;
    qint64 bytesHanded = 0;
    std::deque<std::pair<qint64, std::function<void()>>> marks; // by bytes queued before them
};
