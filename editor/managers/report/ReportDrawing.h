#pragma once

#include <QBrush>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class CReportPainter;
class QPainter;

// The drawing and line-estimate steps shared by the cells and tables.
namespace ReportDrawing
{
// Height of the painter's current font at body size.
int LineHeight(QPainter& painter);

// Estimated width a paragraph takes when wrapped into lines of the given
// width, counting the rest of every line it leaves (body font, bold for 75).
int EstimateWrappedWidth(const QString& paragraph, int lineWidth, int weight);

// Lines a text takes, keeping a reserve at the right of each line.
int CountTextLines(const QString& text, int lineWidth, int weight);

// The box of a cell: outline with the current pen, inside filled with the
// brush; a highlighted box also covers its right and bottom outline.
void DrawCellBox(QPainter& painter, int x, int y, int w, int h, const QBrush& brush, bool highlighted);

// Text at a baseline point; bold draws white title text. The body font and a
// black pen are in force afterwards.
void DrawTitleText(QPainter& painter, const QPoint& point, const QString& text, bool bold);

void DrawCellIcon(QPainter& painter, const QIcon& icon, const QRect& rectangle);

struct STextBlock
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int marginX = 0;
    int marginY = 0;
    int weight = 50;
    int alignment = 0;
    QBrush brush;
    QIcon icon;
    int iconWidth = 0;
};

// The paragraphs of a text cell in their box.
void DrawTextBlock(QPainter& painter, const STextBlock& block, const QStringList& paragraphs);

// The header image at the top of the first page.
void DrawReportHeader(QPainter& painter);
// The footer image below the last row; on a new page when it does not fit.
void DrawReportFooter(CReportPainter& painter, int y);
} // namespace ReportDrawing
