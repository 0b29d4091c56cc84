// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tooltipbubble.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWindow>

namespace
{

// Shows a short text in a small window of its own: showBubble converts the owner's coordinates to
// screen ones and creates the widget once, then setTextAndPlace measures the text and stores the
// rectangle that paintEvent draws it in.
const QColor bubbleColour(255, 204, 255);

} // namespace

TooltipBubble::TooltipBubble()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      // Liberation Sans has Arial's metrics: texts keep the width they were designed for.
      font(QStringLiteral("Liberation Sans"), 10)
{
    // The window flag gives the X11 window an empty input shape, so the X server hands a click
    // at its place to the window below; the attribute makes Qt itself look through it too.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    font.setStyleHint(QFont::SansSerif);
    resize(100, 100);
}

void TooltipBubble::setText(const QString& newText)
{
    text = QLatin1Char(' ') + newText + QLatin1Char(' ');
    const QSize measured =
        QFontMetrics(font).boundingRect(QRect(), Qt::TextExpandTabs, text).size();
    resize(measured.width() + 30, measured.height() + 20);
    textRect = QRect(10, 10, measured.width(), measured.height());
    update();
}

void TooltipBubble::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible) {
        // Qt 6.4's X11 plugin leaves a new bubble window taking clicks despite the flag, and
        // the window is made anew at each show: passing the flag again gives it its empty
        // input shape.
        QWindow* window = windowHandle();
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
}

void TooltipBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), bubbleColour);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1)); // the thin popup border
    painter.setFont(font);
    painter.drawText(textRect, Qt::TextExpandTabs, text);
}

void showBubble(std::unique_ptr<TooltipBubble>& bubble, QWidget* owner, const BubbleSpot& spot,
                const QString& text)
{
    if (text.isEmpty()) {
        if (bubble) {
            bubble->hide();
        }
        return;
    }
    if (!bubble) {
        // Parentless, so that its owner here is the only one that deletes it.
        bubble = std::make_unique<TooltipBubble>();
    }
    bubble->setText(text);
    const QPoint topLeft = bubbleTopLeft(spot, bubble->size());
    bubble->move(owner ? owner->mapToGlobal(topLeft) : topLeft);
    bubble->show();
}
