/*
 * Paints the boxes, texts and pictures of a report and estimates how many lines a text will need.
 * The estimate adds up word widths and the unused rest of each line, then divides by the line
 * width; it is separate from the wrapping QPainter does when the text is drawn. Several functions
 * leave their font or pen set on the painter, so each drawing step sets what it depends on. Only
 * the footer can start a new page here.
 */
#include "ReportDrawing.h"

#include "CReportPainter.h"
#include "ReportLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace ReportDrawing
{
using namespace ReportLayout;

namespace
{
QFont::Weight FontWeight(int weight)
{
    return weight == kBoldWeight ? QFont::Bold : QFont::Normal;
}

QFont BodyFont(int weight)
{
    QFont font;
    font.setPointSize(kBodyPointSize);
    font.setWeight(FontWeight(weight));
    return font;
}
} // namespace

int LineHeight(QPainter& painter)
{
    // Works on a copy, so the painter's own font size stays as it is; the weight set on the
    // painter does count.
    QFont font = painter.font();
    font.setPointSize(kBodyPointSize);
    return QFontMetrics(font, painter.device()).height();
}

// Walks through the words with the space left in the current line; a word that does not fit first
// adds that rest to the total. With a line of 100, a space of 5 and words of 60 and 50: the first
// adds 65 and leaves 35, the second adds the rest of 35 and then 55, giving 155.
int EstimateWrappedWidth(const QString& paragraph, int lineWidth, int weight)
{
    const QFontMetrics metrics(BodyFont(weight));
    const QStringList words = paragraph.split(QLatin1Char(' '));
    const QString& lastWord = words.last();
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    int remaining = lineWidth;
    int total = 0;
    for (const QString& word : words) {
        const int w = metrics.horizontalAdvance(word);
        const bool last = word == lastWord;
        if (remaining >= w) {
            if (last || remaining == w) {
                remaining -= w;
                total += w + space;
            } else {
                total += w + space;
                if (remaining >= w + space)
                    remaining -= w + space;
            }
        } else {
            total += remaining;
            remaining = lineWidth;
            if (last || lineWidth == w) {
                remaining = lineWidth - w;
                total += w + space;
            } else {
                total += w + space;
                if (lineWidth >= w + space)
                    remaining = lineWidth - w - space;
            }
        }
    }
    return total;
}

int CountTextLines(const QString& text, int lineWidth, int weight)
{
    if (lineWidth == 0 || text.isEmpty())
        return 1;
    const int usable = lineWidth - kWrapReserve;
    int lines = 0;
    // The wrapping is estimated for the full width but divided by the usable one: an estimate of
    // 400 over 180 usable pixels gives 400 / 180 + 1 = 3 lines. Where the reserve uses up the
    // whole width, each paragraph counts as one line, which also avoids dividing by zero.
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines += (usable > 0 ? EstimateWrappedWidth(paragraph, lineWidth, weight) / usable : 0) + 1;
    return lines;
}

void DrawCellBox(QPainter& painter, int x, int y, int w, int h, const QBrush& brush, bool highlighted)
{
    painter.drawRect(QRect(x, y, w, h));
    // Starts one pixel inside to leave the outline visible. A default QBrush has no pattern and
    // fills nothing.
    painter.fillRect(QRectF(x + 1, y + 1, w - 2, h - 2), brush);
    if (highlighted)
        painter.fillRect(QRectF(x + 1, y + 1, w, h - 1), brush);
}

void DrawTitleText(QPainter& painter, const QPoint& point, const QString& text, bool bold)
{
    if (bold) {
        QFont font = painter.font();
        font.setWeight(QFont::Bold);
        font.setPointSize(kTitlePointSize);
        painter.setFont(font);
        painter.setPen(Qt::white);
    }
    painter.drawText(point, text);
    QFont font = painter.font();
    font.setWeight(QFont::Normal);
    font.setPointSize(kBodyPointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
}

void DrawCellIcon(QPainter& painter, const QIcon& icon, const QRect& rectangle)
{
    icon.paint(&painter, rectangle, Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
}

void DrawTextBlock(QPainter& painter, const STextBlock& block, const QStringList& paragraphs)
{
    DrawCellBox(painter, block.x, block.y, block.width, block.height, block.brush, false);
    const int lines = CountTextLines(paragraphs.join(QLatin1Char('\n')), block.width, block.weight);
    const int blockHeight = lines * kLineUnit;
    int left = block.x;
    int textWidth = block.width;
    if (!block.icon.isNull()) {
        DrawCellIcon(painter, block.icon, QRect(block.x + block.marginX, block.y, block.width, block.height));
        // With a width of 200, an icon of 20 and a margin of 5, 170 remain here and 160 after the
        // text's own margins below; without an icon the text gets 190.
        textWidth -= block.iconWidth + 2 * block.marginX;
        left += block.iconWidth;
    }
    QFont font = painter.font();
    font.setWeight(FontWeight(block.weight));
    // Set before LineHeight, which measures the painter's current font.
    painter.setFont(font);
    const int lineHeight = LineHeight(painter);
    int top = block.y + block.marginY - 5;
    for (const QString& paragraph : paragraphs) {
        // Each paragraph gets the height of the whole block, so a wrapped one has room beyond its
        // first line.
        const QRect area(left + block.marginX, top, textWidth - 2 * block.marginX, blockHeight);
        QRect bounds;
        painter.drawText(area, block.alignment | Qt::TextWordWrap, paragraph, &bounds);
        const int b = bounds.height();
        // The next paragraph starts below the height really drawn: one of three line units moves
        // it down by 3 + 1 line heights, one of a single unit by just one.
        if (b > kLineUnit)
            top += lineHeight * (b / kLineUnit);
        top += lineHeight;
    }
}

void DrawReportHeader(QPainter& painter)
{
    const QImage image(QStringLiteral(":/Header.png"));
    if (image.isNull())
        return;
    // Source and target have the same size, so the picture is not scaled; a larger one is cut off
    // at the right and bottom.
    painter.drawImage(QRect(kLeftEdge, kHeaderTop, kHeaderWidth, kHeaderHeight), image,
                      QRect(0, 0, kHeaderWidth, kHeaderHeight));
}

void DrawReportFooter(CReportPainter& painter, int y)
{
    // The whole picture, gap included, must fit on the page.
    if (y + kFooterGap + kFooterHeight > painter.PageHeight()) {
        // y is a copy, so the caller does not see the move to the new page.
        painter.NewPage();
        y = kNewPageTop;
    }
    const QImage image(QStringLiteral(":/Footer.png"));
    if (image.isNull())
        return;
    painter.drawImage(QRect(kLeftEdge, y + kFooterGap, kFooterWidth, kFooterHeight), image,
                      QRect(0, 0, kFooterWidth, kFooterHeight));
}
} // namespace ReportDrawing
