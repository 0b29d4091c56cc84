// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

// The pink bubble that names the icon under the pointer. It never takes the focus, so the
// child's next click still reaches the view; a press on the bubble hides it.
class TooltipBubble : public QWidget
{
public:
    TooltipBubble();

    // (x, y) in screen pixels: the bubble opens 18 px below the pointer.
    void setTextAndPlace(int x, int y, const QString& text);
    QString shownText() const { return text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString text;
    QFont font;
    QRect textRect;
};

// Shows `text` in the bubble at (x, y) of the owner's client area, creating the bubble on first
// use; an empty text hides it. `bubble` is owned by the application and lives for the whole run.
void showBubble(std::unique_ptr<TooltipBubble>& bubble, QWidget* owner, int x, int y,
                const QString& text);
