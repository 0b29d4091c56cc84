// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/qtsoundplayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform
{

namespace
{

QtMessageHandler previousHandler = nullptr;

// Qt reports a missing sound server as a warning on the console; for this program having no
// sound is an ordinary state, so those lines would only alarm whoever reads the console.
void dropAudioServerWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("PulseAudioService"))) {
        return;
    }
    previousHandler(type, context, message);
}

bool findAudioOutput()
{
    previousHandler = qInstallMessageHandler(dropAudioServerWarnings);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previousHandler);
    return found;
}

} // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

// The outputs are asked again at each sound: after the sound server restarted they come back.
void QtSoundPlayer::play(const std::filesystem::path& file)
{
    std::error_code error;
    if (!findAudioOutput() || !std::filesystem::is_regular_file(file, error)) {
        return;
    }
    auto& effect = effects[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    }
    if (playing != nullptr && playing != effect.get()) {
        playing->stop();
    }
    playing = effect.get();
    // Restarting the same effect starts it from the beginning, as a new sound would.
    effect->stop();
    effect->play();
}

} // namespace platform
