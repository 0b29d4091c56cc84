// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardsheetdrawing.h"

#include "view/keyboardsheetgrid.h"
#include "view/letterfonts.h"

#include <array>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <vector>

namespace keyboardsheet
{

namespace
{

constexpr double SheetZoom = 2.0; // the files are drawn at 80 px per key
constexpr int KeyLetterSize = 50; // pixel size of a character key's letter in Liberation Sans

const QColor CapFace(0xFB, 0xFA, 0xF4);
const QColor CapLight(0xFF, 0xFF, 0xFF);
const QColor CapShade(0xC9, 0xC6, 0xBA);
const QColor CapOutline(0x8A, 0x87, 0x7C);
const QColor Blue(0x1A, 0x4B, 0xD6);
const QColor Red(0xD3, 0x1F, 0x26);
const QColor Black(0x14, 0x14, 0x14);
const QColor SymbolInk(0x3A, 0x40, 0x4A);

// Variant: 0 lower case page 1, 1 upper case page 1, 2 lower case page 2, 3 upper case page 2.
// A space is a special key, "§" a position without a key.
const std::array<std::array<const char16_t*, 4>, 4> LetterPages = {{
    {u"azertyuiop ", u"qsdfghjklm ", u" wxcvbnéàèê", u" !? .,;'   "},
    {u"AZERTYUIOP ", u"QSDFGHJKLM ", u" WXCVBNÉÀÈÊ", u" !? .,;'   "},
    {u"âêîôû§123+ ", u"çëïüùœ456- ", u" @€&:§789* ", u" () 0./=   "},
    {u"ÂÊÎÔÛ§123+ ", u"ÇËÏÜÙŒ456- ", u" @€&:§789* ", u" () 0./=   "},
}};
const std::array<const char16_t*, 4> KeypadCharacters = {u"123§+", u"456§-", u"789§*", u"0.=§/"};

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
    painter.setBrush(SheetFill);
    painter.drawRoundedRect(well, 8, 8);
}

// The height of the capitals the baseline is placed by. OpenDyslexic declares a cap height of a
// whole em (its capitals are three quarters of one), so a declared height more than a pixel
// taller than the outline of "H" gives way to that outline.
double capitalHeight(const QFont& font)
{
    QPainterPath capital;
    capital.addText(0, 0, font, QStringLiteral("H"));
    const double outline = -capital.boundingRect().top();
    const double declared = QFontMetricsF(font).capHeight();
    return declared > outline + 1.0 ? outline : declared;
}

// Where the text's pen starts: one baseline for every key, with the capital height centred, so
// lower-case letters sit on the same line as capitals and descenders hang below it as in a book.
QPointF textOrigin(const QRectF& cell, const QString& text, const QFont& font)
{
    const double baseline = cell.top() + (cell.height() + capitalHeight(font)) / 2.0 - 1.0;
    const double x =
        cell.left() + (cell.width() - QFontMetricsF(font).horizontalAdvance(text)) / 2.0;
    return {x, baseline};
}

void drawCharacter(QPainter& painter, const QRectF& cell, const QString& text, QColor colour,
                   LetterTypeface typeface, int pixelSize)
{
    const QFont font = letterFont(pixelSize, typeface);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(textOrigin(cell, text, font), text);
}

// Texts drawn together on a key at one size, given for Liberation Sans: each `shift` pixels
// below the key's centre line at `liberationSize`, in proportion at another size, so that the
// lines of a label keep their spacing in proportion to its letters.
struct KeyTexts {
    struct Line {
        QString text;
        double shift = 0;
    };
    std::vector<Line> lines;
    int liberationSize = KeyLetterSize;

    double shiftAt(const Line& line, int pixelSize) const
    {
        return line.shift * pixelSize / liberationSize;
    }
};

// The page key's labels: the page it leads to.
const KeyTexts FirstPageLabels{{{QStringLiteral("àé"), -17}, {QStringLiteral("123"), 15}}, 28};
const KeyTexts SecondPageLabels{{{QStringLiteral("abc"), 0}}, 34};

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

void drawKeyTexts(QPainter& painter, const QRectF& cell, const KeyTexts& texts,
                  LetterTypeface typeface, int pixelSize)
{
    for (const KeyTexts::Line& line : texts.lines) {
        const double shift = texts.shiftAt(line, pixelSize);
        drawCharacter(painter, cell.adjusted(0, shift, 0, shift), line.text, SymbolInk, typeface,
                      pixelSize);
    }
}

void drawPageSymbol(QPainter& painter, const QRectF& cell, bool secondPage,
                    const Lettering& lettering)
{
    if (secondPage) {
        drawKeyTexts(painter, cell, SecondPageLabels, lettering.typeface,
                     lettering.secondPageLabelSize);
        return;
    }
    drawKeyTexts(painter, cell, FirstPageLabels, lettering.typeface, lettering.firstPageLabelSize);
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

// The box the texts' outlines fill, drawn at `pixelSize` in the key face as the keys draw them.
QRectF textInk(const KeyTexts& texts, const QRectF& face, LetterTypeface typeface, int pixelSize)
{
    const QFont font = letterFont(pixelSize, typeface);
    QRectF ink;
    for (const KeyTexts::Line& line : texts.lines) {
        const double shift = texts.shiftAt(line, pixelSize);
        QPainterPath outline;
        outline.addText(textOrigin(face.adjusted(0, shift, 0, shift), line.text, font), font,
                        line.text);
        ink |= outline.boundingRect();
    }
    return ink;
}

// Liberation Sans's keys are the measure: another typeface's texts must keep inside the box that
// Liberation Sans's same texts fill (from the top of its accented capitals to the foot of its
// descenders, across its widest letter), so that they keep its margins to the cap's edge. A
// typeface whose accents or descenders reach further (Andika's accented capitals stand a whole em
// high, OpenDyslexic's lower-case accents nearly so) is drawn at the largest whole pixel size up
// to `startSize` that keeps inside that box, placed by the same baseline rule.
std::optional<int> fittedSize(const KeyTexts& texts, const QRectF& face, LetterTypeface typeface,
                              int startSize)
{
    const QRectF band = textInk(texts, face, LetterTypeface::LiberationSans, texts.liberationSize);
    for (int size = startSize; size >= startSize / 2; --size) {
        if (band.contains(textInk(texts, face, typeface, size))) {
            return size;
        }
    }
    return std::nullopt;
}

// Every character the keys show, as their faces show it.
template <typename Visit> void forEachKeyCharacter(const Visit& visit)
{
    auto visitRow = [&](const char16_t* row) {
        for (const QChar key : QStringView(row)) {
            if (key != u' ' && key != u'§') { // a symbol key or no key
                visit(faceText(key));
            }
        }
    };
    for (const auto& page : LetterPages) {
        for (const char16_t* row : page) {
            visitRow(row);
        }
    }
    for (const char16_t* row : KeypadCharacters) {
        visitRow(row);
    }
}

QRectF letterKeyCell(int key)
{
    return letterKeyRect(key, SheetZoom);
}

QRectF keyFace(const QRectF& cell)
{
    return cell.adjusted(0, 0, -3, -3); // the raised edge is bottom-right
}

} // namespace

std::optional<QChar> missingKeyCharacter(LetterTypeface typeface)
{
    const QRawFont font = QRawFont::fromFont(letterFont(KeyLetterSize, typeface));
    std::optional<QChar> missing;
    forEachKeyCharacter([&](const QString& text) {
        for (const QChar character : text) {
            if (!missing && !font.supportsCharacter(character)) {
                missing = character;
            }
        }
    });
    return missing;
}

// The character keys are fitted together, so that the letters of a word built from tiles keep
// one size. The page key's labels start from the same ratio to Liberation Sans's and are fitted
// on their own: OpenDyslexic's tall grave accent on "à" would otherwise shrink every key.
std::optional<Lettering> fittedLettering(LetterTypeface typeface)
{
    if (typeface == LetterTypeface::LiberationSans) {
        return Lettering{};
    }
    KeyTexts characters;
    forEachKeyCharacter([&](const QString& text) { characters.lines.push_back({text}); });
    const QRectF pageFace = keyFace(letterKeyCell(3 * LetterColumns + 0));

    Lettering lettering{typeface};
    const std::optional<int> characterSize =
        fittedSize(characters, keyFace(letterKeyCell(0)), typeface, KeyLetterSize);
    if (!characterSize) {
        return std::nullopt;
    }
    lettering.characterSize = *characterSize;
    auto sameRatio = [&](const KeyTexts& texts) {
        return qRound(texts.liberationSize * lettering.characterSize /
                      static_cast<double>(KeyLetterSize));
    };
    const std::optional<int> firstPage =
        fittedSize(FirstPageLabels, pageFace, typeface, sameRatio(FirstPageLabels));
    const std::optional<int> secondPage =
        fittedSize(SecondPageLabels, pageFace, typeface, sameRatio(SecondPageLabels));
    if (!firstPage || !secondPage) {
        return std::nullopt;
    }
    lettering.firstPageLabelSize = *firstPage;
    lettering.secondPageLabelSize = *secondPage;
    return lettering;
}

void drawLetterKey(QPainter& painter, int key, int colourScheme, int variant,
                   const Lettering& lettering)
{
    if (key < 0 || key >= LetterKeyCount || variant < 0 || variant >= 4) {
        return;
    }
    const QRectF cell = letterKeyCell(key);
    const QChar character = LetterPages[variant][key / LetterColumns][key % LetterColumns];
    if (character == u'§') {
        drawEmptySlot(painter, cell);
        return;
    }
    drawKeyCap(painter, cell);
    const QRectF face = keyFace(cell);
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
        drawPageSymbol(painter, face, variant >= 2, lettering);
        break;
    case 3 * LetterColumns + 3:
        drawSpaceSymbol(painter, face);
        break;
    default:
        drawCharacter(painter, face, faceText(character), letterColour(character, colourScheme),
                      lettering.typeface, lettering.characterSize);
    }
}

void drawKeypadKey(QPainter& painter, int key, int colourScheme, const Lettering& lettering)
{
    if (key < 0 || key >= KeypadKeyCount) {
        return;
    }
    const QRectF cell = keypadKeyRect(key, SheetZoom);
    const QChar character = KeypadCharacters[key / KeypadColumns][key % KeypadColumns];
    if (character == u'§') {
        drawEmptySlot(painter, cell);
        return;
    }
    drawKeyCap(painter, cell);
    drawCharacter(painter, keyFace(cell), faceText(character),
                  letterColour(character, colourScheme), lettering.typeface,
                  lettering.characterSize);
}

QImage drawLetterSheet(int colourScheme, int variant, const Lettering& lettering)
{
    QImage sheet(letterSheetSize(), QImage::Format_RGB32);
    sheet.fill(SheetFill);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int key = 0; key < LetterKeyCount; ++key) {
        drawLetterKey(painter, key, colourScheme, variant, lettering);
    }
    return sheet;
}

QImage drawKeypadSheet(int colourScheme, const Lettering& lettering)
{
    QImage sheet(keypadSheetSize(), QImage::Format_RGB32);
    sheet.fill(SheetFill);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int key = 0; key < KeypadKeyCount; ++key) {
        drawKeypadKey(painter, key, colourScheme, lettering);
    }
    return sheet;
}

} // namespace keyboardsheet
