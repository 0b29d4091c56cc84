// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/bubbleplacement.h"

#include <memory>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

// The pink bubble that names the icon under the pointer. It takes no input at all, neither the
// focus nor a click: a click where it stands reaches the window below, so the child's next
// click on an icon always counts.
class TooltipBubble : public QWidget
{
public:
    TooltipBubble();

    // The text, with the bubble sized to it.
    void setText(const QString& text);
    QString shownText() const { return text; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    QFont font;
    QRect textRect;
};

// Shows `text` in the bubble near the pointer of the owner's client area (where bubbleTopLeft
// puts it), creating the bubble on first use; an empty text hides it. `bubble` is owned by the
// application and lives for the whole run.
void showBubble(std::unique_ptr<TooltipBubble>& bubble, QWidget* owner, const BubbleSpot& spot,
                const QString& text);
