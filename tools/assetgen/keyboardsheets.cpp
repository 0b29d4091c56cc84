// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard sheets: light key caps with a soft raised edge on the 80 px grid shared with the
// program, letters centred on one baseline so that a word built from tiles reads as a word.
#include "assetgen.h"

#include "view/keyboardpictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace assetgen {

namespace {

using keyboardsheet::LetterColumns;

constexpr double SheetZoom = 2.0; // the files are drawn at 80 px per key

const QColor CapFace(0xFB, 0xFA, 0xF4);
const QColor CapLight(0xFF, 0xFF, 0xFF);
const QColor CapShade(0xC9, 0xC6, 0xBA);
const QColor CapOutline(0x8A, 0x87, 0x7C);
const QColor SlotFace(0xD8, 0xD6, 0xCE);
const QColor Blue(0x1A, 0x4B, 0xD6);
const QColor Red(0xD3, 0x1F, 0x26);
const QColor Black(0x14, 0x14, 0x14);
const QColor SymbolInk(0x3A, 0x40, 0x4A);

// Variant: 0 lower case page 1, 1 upper case page 1, 2 lower case page 2, 3 upper case page 2.
// A space is a special key, "§" a position without a key.
const std::array<std::array<const char16_t*, 4>, 4> LetterPages = {{
    {u"azertyuiop ", u"qsdfghjklm ", u" wxcvbnéàèê", u" !? .,;'   "},
    {u"AZERTYUIOP ", u"QSDFGHJKLM ", u" WXCVBNÉÀÈÊ", u" !? .,;'   "},
    {u"âêîôû§123+ ", u"çëïüù§456- ", u" @€&:§789* ", u" () 0./=   "},
    {u"ÂÊÎÔÛ§123+ ", u"ÇËÏÜÙ§456- ", u" @€&:§789* ", u" () 0./=   "},
}};
const std::array<const char16_t*, 4> KeypadRows = {u"123§+", u"456§-", u"789§*", u"0.=§/"};

bool isVowel(QChar character)
{
    static const QString vowels = QStringLiteral("aeiouyàâäéèêëîïôöùûüÿæœ");
    return vowels.contains(character.toLower());
}

QColor letterColour(QChar character, int colourScheme)
{
    switch (colourScheme) {
    case 1:
        return isVowel(character) ? Red : Blue;
    case 2:
        return Black;
    default:
        return Blue;
    }
}

void drawKeyCap(QPainter& painter, const QRectF& cell)
{
    const QRectF outer = cell.adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CapOutline);
    painter.drawRoundedRect(outer, 9, 9);
    painter.setBrush(CapShade);
    painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    painter.setBrush(CapLight);
    painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -5, -5), 7, 7);
    painter.setBrush(CapFace);
    painter.drawRoundedRect(outer.adjusted(4, 4, -5, -5), 6, 6);
}

// An empty well, a shade darker than a key: clearly not a key, not a hole either.
void drawEmptySlot(QPainter& painter, const QRectF& cell)
{
    const QRectF well = cell.adjusted(3, 3, -3, -3);
    painter.setPen(QPen(CapShade, 2));
    painter.setBrush(SlotFace);
    painter.drawRoundedRect(well, 8, 8);
}

void drawCharacter(QPainter& painter, const QRectF& cell, const QString& text, QColor colour,
                   int pixelSize = 50)
{
    const QFont font = letterFont(pixelSize);
    const QFontMetricsF metrics(font);
    // One baseline for every key: the capital height is centred, so lower-case letters sit on
    // the same line as capitals and descenders hang below it as in a book.
    const double baseline = cell.top() + (cell.height() + metrics.capHeight()) / 2.0 - 1.0;
    const double x = cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2.0;
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(x, baseline), text);
}

QPen symbolPen()
{
    return QPen(SymbolInk, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawShiftSymbol(QPainter& painter, const QRectF& cell, bool upperCase)
{
    const QPointF c = cell.center();
    QPainterPath arrow;
    arrow.moveTo(c.x(), c.y() - 22);
    arrow.lineTo(c.x() + 22, c.y() + 2);
    arrow.lineTo(c.x() + 10, c.y() + 2);
    arrow.lineTo(c.x() + 10, c.y() + 20);
    arrow.lineTo(c.x() - 10, c.y() + 20);
    arrow.lineTo(c.x() - 10, c.y() + 2);
    arrow.lineTo(c.x() - 22, c.y() + 2);
    arrow.closeSubpath();
    painter.setPen(symbolPen());
    // Filled while capitals are shown: the key tells which case is in force.
    painter.setBrush(upperCase ? QBrush(SymbolInk) : QBrush(Qt::NoBrush));
    painter.drawPath(arrow);
}

void drawBackspaceSymbol(QPainter& painter, const QRectF& cell)
{
    const QPointF c = cell.center();
    QPainterPath body;
    body.moveTo(c.x() - 34, c.y());
    body.lineTo(c.x() - 16, c.y() - 18);
    body.lineTo(c.x() + 32, c.y() - 18);
    body.lineTo(c.x() + 32, c.y() + 18);
    body.lineTo(c.x() - 16, c.y() + 18);
    body.closeSubpath();
    painter.setPen(symbolPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    painter.drawLine(QPointF(c.x() - 1, c.y() - 8), QPointF(c.x() + 15, c.y() + 8));
    painter.drawLine(QPointF(c.x() - 1, c.y() + 8), QPointF(c.x() + 15, c.y() - 8));
}

void drawNewLineSymbol(QPainter& painter, const QRectF& cell)
{
    const QPointF c = cell.center();
    QPainterPath path;
    path.moveTo(c.x() + 22, c.y() - 22);
    path.lineTo(c.x() + 22, c.y() + 8);
    path.lineTo(c.x() - 20, c.y() + 8);
    painter.setPen(symbolPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    QPainterPath head;
    head.moveTo(c.x() - 30, c.y() + 8);
    head.lineTo(c.x() - 14, c.y() - 5);
    head.lineTo(c.x() - 14, c.y() + 21);
    head.closeSubpath();
    painter.setBrush(SymbolInk);
    painter.drawPath(head);
}

void drawSpaceSymbol(QPainter& painter, const QRectF& cell)
{
    const QPointF c = cell.center();
    QPainterPath bracket;
    bracket.moveTo(c.x() - 60, c.y() + 2);
    bracket.lineTo(c.x() - 60, c.y() + 16);
    bracket.lineTo(c.x() + 60, c.y() + 16);
    bracket.lineTo(c.x() + 60, c.y() + 2);
    painter.setPen(symbolPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bracket);
}

void drawPageSymbol(QPainter& painter, const QRectF& cell, bool secondPage)
{
    if (secondPage) {
        drawCharacter(painter, cell, QStringLiteral("abc"), SymbolInk, 34);
        return;
    }
    drawCharacter(painter, cell.adjusted(0, -17, 0, -17), QStringLiteral("àé"), SymbolInk, 28);
    drawCharacter(painter, cell.adjusted(0, 15, 0, 15), QStringLiteral("123"), SymbolInk, 28);
}

// What the key face shows for a character: the school's signs for times and minus, which a
// font's "*" and "-" only hint at.
QString faceText(QChar character)
{
    switch (character.unicode()) {
    case u'*':
        return QStringLiteral("×");
    case u'-':
        return QStringLiteral("−");
    default:
        return QString(character);
    }
}

QImage letterSheet(int colourScheme, int variant)
{
    QImage sheet(keyboardsheet::letterSheetSize(), QImage::Format_RGB32);
    sheet.fill(SlotFace);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int key = 0; key < keyboardsheet::LetterKeyCount; ++key) {
        const QRectF cell = keyboardsheet::letterKeyRect(key, SheetZoom);
        const QChar character = LetterPages[variant][key / LetterColumns][key % LetterColumns];
        if (character == u'§') {
            drawEmptySlot(painter, cell);
            continue;
        }
        drawKeyCap(painter, cell);
        const QRectF face = cell.adjusted(0, 0, -3, -3); // the raised edge is bottom-right
        switch (key) {
        case 2 * LetterColumns + 0:
            drawShiftSymbol(painter, face, variant == 1 || variant == 3);
            break;
        case 0 * LetterColumns + 10:
            drawBackspaceSymbol(painter, face);
            break;
        case 1 * LetterColumns + 10:
            drawNewLineSymbol(painter, face);
            break;
        case 3 * LetterColumns + 0:
            drawPageSymbol(painter, face, variant >= 2);
            break;
        case 3 * LetterColumns + 3:
            drawSpaceSymbol(painter, face);
            break;
        default:
            drawCharacter(painter, face, faceText(character),
                          letterColour(character, colourScheme));
        }
    }
    return sheet;
}

QImage keypadSheet(int colourScheme)
{
    QImage sheet(keyboardsheet::keypadSheetSize(), QImage::Format_RGB32);
    sheet.fill(SlotFace);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int key = 0; key < keyboardsheet::KeypadKeyCount; ++key) {
        const QRectF cell = keyboardsheet::keypadKeyRect(key, SheetZoom);
        const QChar character =
            KeypadRows[key / keyboardsheet::KeypadColumns][key % keyboardsheet::KeypadColumns];
        if (character == u'§') {
            drawEmptySlot(painter, cell);
            continue;
        }
        drawKeyCap(painter, cell);
        drawCharacter(painter, cell.adjusted(0, 0, -3, -3), faceText(character),
                      letterColour(character, colourScheme));
    }
    return sheet;
}

} // namespace

void writeKeyboardSheets(const std::filesystem::path& resb)
{
    for (int scheme = 0; scheme < 3; ++scheme) {
        for (int variant = 0; variant < 4; ++variant) {
            savePicture(letterSheet(scheme, variant),
                        resb / KeyboardPictures::letterSheetFileName(scheme, variant), "BMP");
        }
    }
    for (int scheme : {0, 2}) {
        savePicture(keypadSheet(scheme), resb / KeyboardPictures::keypadSheetFileName(scheme),
                    "BMP");
    }
}

} // namespace assetgen
