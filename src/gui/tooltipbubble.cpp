// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tooltipbubble.h"

#include <QFontMetrics>
#include <QPainter>

namespace
{

// Shows a short text in a small window of its own: showBubble converts the owner's coordinates to
// screen ones and creates the widget once, then setTextAndPlace measures the text and stores the
// rectangle that paintEvent draws it in.
const QColor bubbleColour(255, 204, 255);

} // namespace

TooltipBubble::TooltipBubble()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      // Liberation Sans has Arial's metrics: texts keep the width they were designed for.
      font(QStringLiteral("Liberation Sans"), 10)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    font.setStyleHint(QFont::SansSerif);
    resize(100, 100);
}

void TooltipBubble::setTextAndPlace(int x, int y, const QString& newText)
{
    text = QLatin1Char(' ') + newText + QLatin1Char(' ');
    // The font and tab flag must match those in paintEvent, or the text would not fit its
    // rectangle.
    const QSize measured =
        QFontMetrics(font).boundingRect(QRect(), Qt::TextExpandTabs, text).size();
    // A text of 80 by 16 placed at (200, 100) gives a window of 110 by 36 at (200, 118).
    setGeometry(x, y + 18, measured.width() + 30, measured.height() + 20);
    textRect = QRect(10, 10, measured.width(), measured.height());
    update();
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

void TooltipBubble::mousePressEvent(QMouseEvent*)
{
    hide();
}

void showBubble(std::unique_ptr<TooltipBubble>& bubble, QWidget* owner, int x, int y,
                const QString& text)
{
    const QPoint screen = owner ? owner->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
    if (!bubble) {
        // Parentless, so that its owner here is the only one that deletes it.
        bubble = std::make_unique<TooltipBubble>();
        bubble->move(screen);
    }
    // Checked after the creation, so `bubble` is set on return even for an empty text.
    if (text.isEmpty()) {
        bubble->hide();
        return;
    }
    bubble->setTextAndPlace(screen.x(), screen.y(), text);
    bubble->show();
}
