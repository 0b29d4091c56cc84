// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program of Lexi-Bloc's kind can do: a Qt Widgets window of Lexi-Bloc's size drawn
// from a back buffer of its own, and libespeak-ng's French voice loaded, ready to speak. What
// Lexi-Bloc takes beyond it (time to the window, memory, wake-ups) is its own cost.
#include <espeak-ng/speak_lib.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace
{

class BufferedWindow final : public QWidget
{
public:
    BufferedWindow() : buffer(1200, 840, QImage::Format_RGB32)
    {
        buffer.fill(Qt::white);
        setFixedSize(buffer.size());
        setWindowTitle(QStringLiteral("floor"));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, buffer); }

private:
    QImage buffer;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 20, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0 ||
        espeak_SetVoiceByName("fr") != EE_OK) {
        return 1;
    }
    BufferedWindow window;
    window.show();
    return QApplication::exec();
}
