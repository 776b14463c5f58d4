/*
 * Gives a table widget fixed row heights, a gradient header and its own scroll bar look through
 * one proxy style laid over Fusion. Qt asks the style for metrics and rectangles first and then
 * for painting; header parts and scroll bar parts are drawn here or by the ZELScrollBarStyling
 * helpers, and other elements fall through to Fusion. The constructors create the style before
 * Init hands its raw pointer to the table, the horizontal header and both scroll bars. The table
 * keeps ownership, because QWidget::setStyle takes none. The setters at the end keep row height
 * and style in force when rows or headers change.
 */
#include "ZELGUIControls/CZELTableCtrl.h"

#include "ZELDrawing.h"
#include "ZELGUIControls/ZELScrollBarStyling.h"
#include "ZELRoundedShapes.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>

namespace
{
// Applied to existing rows by AdjustRowHeights and substituted for the caller's value in
// setRowHeight.
constexpr int RowHeight = 18;
constexpr int HeaderHeight = 24;
// DrawScrollBarElement counts its offsets from this thickness, so the two must change together:
// with columns 0 to 16, the track line at x2 - 6 falls on column 10.
constexpr int ScrollBarExtent = 17;
// Used both to scale the arrow pixmaps and to size SE_HeaderArrow, so the image fills its
// rectangle exactly.
constexpr int HeaderMarkSize = 5;

const QColor AlternateRow(230, 239, 249);
const QColor ScrollBarBase(222, 222, 222);
const QColor LineGrey(179, 179, 179); // frame and header lines
const QColor HeaderTop(239, 239, 239);
const QColor HeaderBottom(224, 224, 224);

// Scales once, when the style is built, so that painting a header merely copies the pixmap. The
// aspect ratio is ignored to get exactly 5 by 5 pixels whatever the source measures.
QPixmap HeaderArrow(const QString& strImage)
{
    return QPixmap(strImage).scaled(HeaderMarkSize, HeaderMarkSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}

// QProxyStyle takes ownership of the Fusion style passed to it. Images are loaded here once and
// then shared by the widgets that use this style.
CZELTableCtrl::CZELTableCtrlStyle::CZELTableCtrlStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_leftArrowEnabled(QStringLiteral(":/scrollbar-left-arrow-enabled-676767.png"))
    , m_leftArrowDisabled(QStringLiteral(":/scrollbar-left-arrow-disabled-676767.png"))
    , m_rightArrowEnabled(QStringLiteral(":/scrollbar-right-arrow-enabled-676767.png"))
    , m_rightArrowDisabled(QStringLiteral(":/scrollbar-right-arrow-disabled-676767.png"))
    , m_upArrowEnabled(QStringLiteral(":/scrollbar-up-arrow-enabled-676767.png"))
    , m_upArrowDisabled(QStringLiteral(":/scrollbar-up-arrow-disabled-676767.png"))
    , m_downArrowEnabled(QStringLiteral(":/scrollbar-down-arrow-enabled-676767.png"))
    , m_downArrowDisabled(QStringLiteral(":/scrollbar-down-arrow-disabled-676767.png"))
    , m_headerUpArrow(HeaderArrow(QStringLiteral(":/HeaderView-up-arrow-595959.png")))
    , m_headerDownArrow(HeaderArrow(QStringLiteral(":/HeaderView-down-arrow-595959.png")))
{}

CZELTableCtrl::CZELTableCtrlStyle::~CZELTableCtrlStyle() = default;

int CZELTableCtrl::CZELTableCtrlStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption,
                                                   const QWidget* pWidget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return ScrollBarExtent;
    case PM_HeaderMarkSize: return HeaderMarkSize;
    case PM_DefaultFrameWidth:
        // Room for the outline one pixel inside the table.
        return 2;
    default: return QProxyStyle::pixelMetric(metric, pOption, pWidget);
    }
}

QRect CZELTableCtrl::CZELTableCtrlStyle::subElementRect(SubElement element, const QStyleOption* pOption,
                                                        const QWidget* pWidget) const
{
    switch (element) {
    case SE_HeaderLabel: {
        const int nMargin = proxy()->pixelMetric(PM_HeaderMargin, pOption, pWidget);
        // The margin comes off all four sides and no room is kept for the sort arrow, which lies
        // at the top edge instead of beside the text.
        return pOption->rect.adjusted(nMargin, nMargin, -nMargin, -nMargin);
    }
    case SE_HeaderArrow: {
        const QRect& r = pOption->rect;
        // Centred horizontally: a section 100 pixels wide starting at 0 puts the arrow at (100 -
        // 5) / 2 = 47, covering columns 47 to 51.
        return {r.left() + (r.width() - HeaderMarkSize) / 2, r.top(), HeaderMarkSize, HeaderMarkSize};
    }
    default: return QProxyStyle::subElementRect(element, pOption, pWidget);
    }
}

void CZELTableCtrl::CZELTableCtrlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                                      QPainter* pPainter, const QWidget* pWidget) const
{
    switch (element) {
    case PE_Frame:
        if (qstyleoption_cast<const QStyleOptionFrame*>(pOption)) {
            const QRect& r = pOption->rect;
            pPainter->save();
            pPainter->setPen(LineGrey);
            // drawRect paints one pixel beyond the rectangle's right and bottom. For columns 0 to
            // 99 the rectangle spans 1 to 97 and its right line lands on 98, so the outline lies
            // one pixel inside on every side.
            pPainter->drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)));
            pPainter->restore();
        }
        return;
    // Returning without drawing keeps Fusion's focus rectangle off the cells.
    case PE_FrameFocusRect: return;
    case PE_IndicatorHeaderArrow:
        if (const auto* pHeader = qstyleoption_cast<const QStyleOptionHeader*>(pOption)) {
            // QHeaderView reports ascending order as SortDown, so ascending shows the up arrow and
            // descending the down arrow.
            const QPixmap& arrow = pHeader->sortIndicator == QStyleOptionHeader::SortUp ? m_headerDownArrow
                                                                                        : m_headerUpArrow;
            pPainter->drawPixmap(pOption->rect.topLeft(), arrow);
        }
        return;
    default: QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
    }
}

void CZELTableCtrl::CZELTableCtrlStyle::drawControl(ControlElement element, const QStyleOption* pOption,
                                                    QPainter* pPainter, const QWidget* pWidget) const
{
    // Scroll bar parts are taken out before the switch, so Fusion never draws one of them.
    if (ZELScrollBarStyling::IsScrollBarElement(element)) {
        DrawScrollBarElement(element, pOption, pPainter, pWidget);
        return;
    }
    switch (element) {
    case CE_Header: DrawHeader(pOption, pPainter, pWidget); return;
    case CE_HeaderSection: DrawHeaderSection(pOption, pPainter); return;
    case CE_HeaderLabel: DrawHeaderLabel(pOption, pPainter, pWidget); return;
    default: QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
    }
}

// Paints one header section in layers: background and lines, then the label, then the sort arrow
// over both. The parts are requested through proxy() so that the overrides in this class, or in a
// style wrapped around it, are the ones that run.
void CZELTableCtrl::CZELTableCtrlStyle::DrawHeader(const QStyleOption* pOption, QPainter* pPainter,
                                                   const QWidget* pWidget) const
{
    const auto* pHeader = qstyleoption_cast<const QStyleOptionHeader*>(pOption);
    if (!pHeader)
        return;
    pPainter->save();
    // Intersecting keeps a clip the caller has already set and stops long text or the arrow from
    // reaching into the neighbouring section.
    pPainter->setClipRect(pHeader->rect, Qt::IntersectClip);
    proxy()->drawControl(CE_HeaderSection, pHeader, pPainter, pWidget);
    // The option is const, so a copy carries the changed rectangle while text, icon and alignment
    // stay as they were.
    QStyleOptionHeader part = *pHeader;
    // A narrow section can leave nothing for the label: with a margin of 4, a section 8 pixels
    // wide yields left 4 and right 3, which is invalid, and the label is skipped.
    part.rect = proxy()->subElementRect(SE_HeaderLabel, pHeader, pWidget);
    if (part.rect.isValid())
        proxy()->drawControl(CE_HeaderLabel, &part, pPainter, pWidget);
    if (pHeader->sortIndicator != QStyleOptionHeader::None) {
        part.rect = proxy()->subElementRect(SE_HeaderArrow, pHeader, pWidget);
        proxy()->drawPrimitive(PE_IndicatorHeaderArrow, &part, pPainter, pWidget);
    }
    pPainter->restore();
}

// Neighbouring sections share one separator, since a section draws it on its far side only. The
// edge that faces the cells is drawn for every section, while the separator is dropped for the one
// at the end.
void CZELTableCtrl::CZELTableCtrlStyle::DrawHeaderSection(const QStyleOption* pOption, QPainter* pPainter) const
{
    const auto* pHeader = qstyleoption_cast<const QStyleOptionHeader*>(pOption);
    if (!pHeader)
        return;
    const QRect& r = pHeader->rect;
    const bool bLast = pHeader->position == QStyleOptionHeader::End;
    const bool bHorizontal = pHeader->orientation == Qt::Horizontal;

    pPainter->save();
    pPainter->fillRect(r, ZELDrawing::VerticalGradient(r, HeaderTop, HeaderBottom));
    pPainter->setPen(LineGrey);
    // The bottom line is the cell edge of a horizontal header but the separator of a vertical one;
    // for the right line below it is the other way round.
    if (bHorizontal || !bLast)
        pPainter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (!bHorizontal || !bLast)
        pPainter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    pPainter->restore();
}

// Draws the icon first and then the text in the space left beside it. It expects the rectangle
// already reduced to the label area, as DrawHeader passes it.
void CZELTableCtrl::CZELTableCtrlStyle::DrawHeaderLabel(const QStyleOption* pOption, QPainter* pPainter,
                                                        const QWidget* pWidget) const
{
    const auto* pHeader = qstyleoption_cast<const QStyleOptionHeader*>(pOption);
    if (!pHeader)
        return;
    QRect textRect = pHeader->rect;
    const bool bEnabled = pHeader->state & State_Enabled;
    if (!pHeader->icon.isNull()) {
        const int nExtent = proxy()->pixelMetric(PM_SmallIconSize, pHeader, pWidget);
        const QPixmap icon = pHeader->icon.pixmap(QSize(nExtent, nExtent), pPainter->device()->devicePixelRatio(),
                                                  bEnabled ? QIcon::Normal : QIcon::Disabled);
        // Layout works in logical pixels: a pixmap 32 pixels wide at a device ratio of 2 counts as
        // 16. The real size is read back because an icon may supply less than was requested.
        const QSize shown = icon.deviceIndependentSize().toSize();
        const QRect aligned = alignedRect(pHeader->direction, pHeader->iconAlignment, shown, textRect);
        pPainter->save();
        // Keeps an icon taller than the label area from painting over the header lines.
        pPainter->setClipRect(textRect, Qt::IntersectClip);
        pPainter->drawPixmap(aligned.topLeft(), icon);
        pPainter->restore();
        // The text gives up the icon's width plus a gap of 2 on the side where reading starts, so
        // a 16-pixel icon moves the left edge by 18, or the right edge in right-to-left layouts.
        if (pHeader->direction == Qt::RightToLeft)
            textRect.setRight(textRect.right() - shown.width() - 2);
        else
            textRect.setLeft(textRect.left() + shown.width() + 2);
    }
    proxy()->drawItemText(pPainter, textRect, int(pHeader->textAlignment), pHeader->palette, bEnabled, pHeader->text,
                          QPalette::ButtonText);
}

// Draws one scroll bar part within its own rectangle. The first and last elements, and options
// that are not slider options, draw nothing.
void CZELTableCtrl::CZELTableCtrlStyle::DrawScrollBarElement(ControlElement element, const QStyleOption* pOption,
                                                             QPainter* pPainter, const QWidget* pWidget) const
{
    const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (!pBar || element == CE_ScrollBarFirst || element == CE_ScrollBarLast)
        return;

    using namespace ZELScrollBarStyling;
    const QRect& r = pBar->rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const bool bEnabled = pBar->state & State_Enabled;
    const bool bHorizontal = pBar->orientation == Qt::Horizontal;
    const QColor base = CurrentBase(pBar, pWidget).color();

    // Vertical bars draw their buttons, pages and slider in the first 11 of
    // their 17 columns, between the track lines at x1 and x2 - 6.
    pPainter->save();
    // This pen serves the track lines; several branches replace it later, which the save and
    // restore around the switch keep from the caller.
    pPainter->setPen(LineColour());
    switch (element) {
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine: {
        const bool bAdd = element == CE_ScrollBarAddLine;
        if (bHorizontal) {
            const QPixmap& arrow = bAdd ? (bEnabled ? m_rightArrowEnabled : m_rightArrowDisabled)
                                        : (bEnabled ? m_leftArrowEnabled : m_leftArrowDisabled);
            pPainter->drawPixmap(x1 + 7, y1 + 6, arrow);
            pPainter->drawLine(x1, y1, x2, y1);
        } else {
            const QPixmap& arrow = bAdd ? (bEnabled ? m_downArrowEnabled : m_downArrowDisabled)
                                        : (bEnabled ? m_upArrowEnabled : m_upArrowDisabled);
            pPainter->drawPixmap(x1 + 2, bAdd ? y1 + 5 : y1 + 7, arrow);
            DrawTrackLines(pPainter, r, y1, y2);
        }
        break;
    }
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage: {
        const bool bAdd = element == CE_ScrollBarAddPage;
        if (bHorizontal) {
            // The line leaves three pixels free at one end. At width 4 it is a single pixel, x1 +
            // 3 = x2; any narrower and its start would pass its end and draw outside the gap rule.
            if (r.width() >= 4) {
                if (bAdd)
                    pPainter->drawLine(x1 + 3, y1, x2, y1);
                else
                    pPainter->drawLine(x1, y1, x2 - 3, y1);
            }
            // The slider's body uses these same rows, so page and slider line up: in a bar 17
            // pixels high they are rows 5 to 13.
            const QRect fill(QPoint(x1, y1 + 5), QPoint(x2, y2 - 3));
            pPainter->fillRect(fill, ZELDrawing::VerticalGradient(fill, PageStart(bEnabled), PageEnd(bEnabled)));
            // DrawPageCorners takes no colour argument, so the pen is switched to the bar's base
            // colour beforehand.
            pPainter->setPen(base);
            DrawPageCorners(pPainter, fill, bAdd ? PageEdge::Right : PageEdge::Left);
        } else {
            // Columns x1 + 1 to x2 - 7 are 1 to 9 in a 17-pixel bar, just between the track lines
            // on 0 and 10.
            DrawVerticalPage(pPainter, r, QRect(QPoint(x1 + 1, y1), QPoint(x2 - 7, y2)), bAdd, bEnabled, base);
        }
        break;
    }
    case CE_ScrollBarSlider:
        if (bHorizontal) {
            pPainter->drawLine(x1, y1, x2, y1);
            const QRect body(QPoint(x1, y1 + 5), QPoint(x2, y2 - 3));
            // The fill is inset by one to leave the border to the outline, yet the gradient spans
            // the whole body, so its end colours fall on the outline rows.
            pPainter->fillRect(body.adjusted(1, 1, -1, -1),
                               ZELDrawing::VerticalGradient(body, SliderStart(bEnabled), SliderEnd(bEnabled)));
            pPainter->setPen(SliderOutline(bEnabled));
            // The straight edges stop three pixels short of either end, where DrawCornerArcs
            // completes the outline.
            pPainter->drawLine(x1 + 3, body.top(), x2 - 3, body.top());
            pPainter->drawLine(x1 + 3, body.bottom(), x2 - 3, body.bottom());
            ZELRoundedShapes::DrawCornerArcs(pPainter, body);
        } else {
            DrawTrackLines(pPainter, r, y1, y2);
            DrawVerticalSlider(pPainter, QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 7, y2 - 1)), bEnabled, true);
        }
        break;
    default: break;
    }
    pPainter->restore();
}

void CZELTableCtrl::CZELTableCtrlStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                                                           QPainter* pPainter, const QWidget* pWidget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    // The helper receives proxy(), so whatever it requests through that pointer reaches the
    // overrides in this class.
    ZELScrollBarStyling::DrawScrollBar(proxy(), pOption, pPainter, pWidget);
}

QRect CZELTableCtrl::CZELTableCtrlStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* pOption,
                                                        SubControl subControl, const QWidget* pWidget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::subControlRect(control, pOption, subControl, pWidget);
    // The extent is asked of pixelMetric rather than written here, so the geometry follows the
    // thickness Qt lays the bar out with.
    return ZELScrollBarStyling::SubControlRect(proxy(), pOption, subControl,
                                               proxy()->pixelMetric(PM_ScrollBarExtent, pOption, pWidget), pWidget);
}

CZELTableCtrl::CZELTableCtrl(QWidget* pParent) : QTableWidget(pParent), m_pStyle(std::make_unique<CZELTableCtrlStyle>())
{
    Init();
}

// The base constructor creates these rows without going through setRowCount below, so their
// heights have to be set explicitly.
CZELTableCtrl::CZELTableCtrl(int nRows, int nColumns, QWidget* pParent)
    : QTableWidget(nRows, nColumns, pParent), m_pStyle(std::make_unique<CZELTableCtrlStyle>())
{
    Init();
    AdjustRowHeights();
}

CZELTableCtrl::~CZELTableCtrl() = default;

void CZELTableCtrl::Init()
{
    setLineWidth(0);
    setMidLineWidth(0);
    // A styled panel takes its width and outline from the style, which brings PM_DefaultFrameWidth
    // and PE_Frame above into play.
    setFrameStyle(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoScroll(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);

    QPalette tablePalette = palette();
    tablePalette.setColor(QPalette::All, QPalette::AlternateBase, AlternateRow);
    setPalette(tablePalette);
    // The bars get palettes of their own, so the Base colour behind the table's cells is left
    // alone.
    for (QScrollBar* pBar : {horizontalScrollBar(), verticalScrollBar()}) {
        QPalette barPalette = pBar->palette();
        barPalette.setColor(QPalette::All, QPalette::Base, ScrollBarBase);
        pBar->setPalette(barPalette);
    }

    // Fills the square where the two bars meet. It has no parent at first; setCornerWidget takes
    // ownership of it.
    auto* pCorner = new QLabel;
    QPalette cornerPalette = pCorner->palette();
    cornerPalette.setColor(QPalette::All, QPalette::Window, ScrollBarBase);
    pCorner->setPalette(cornerPalette);
    pCorner->setAutoFillBackground(true);
    pCorner->setGeometry(0, 0, ScrollBarExtent, ScrollBarExtent);
    setCornerWidget(pCorner);

    const QFont font = ZELDrawing::LabelFont();
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    horizontalHeader()->setFixedHeight(HeaderHeight);
    // The vertical header is hidden and keeps its natural height: the view
    // paints only the rows that lie within that header's height.
    verticalHeader()->hide();

    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    // A style set on a widget does not pass to its children, so the header and the bars need it
    // individually.
    horizontalHeader()->setStyle(m_pStyle.get());
    horizontalScrollBar()->setStyle(m_pStyle.get());
    verticalScrollBar()->setStyle(m_pStyle.get());
    setStyle(m_pStyle.get());
}

void CZELTableCtrl::AdjustRowHeights()
{
    for (int nRow = 0; nRow < rowCount(); ++nRow)
        QTableWidget::setRowHeight(nRow, RowHeight);
}

// Hides the base method, which is not virtual, so a call through a QTableWidget pointer bypasses
// the height step. Growing from 3 to 5 rows sets all five to 18 pixels, not just the new ones.
void CZELTableCtrl::setRowCount(int nRows)
{
    QTableWidget::setRowCount(nRows);
    AdjustRowHeights();
}

// The requested height is dropped: setRowHeight(2, 40) still gives row 2 a height of 18.
void CZELTableCtrl::setRowHeight(int nRow, int)
{
    QTableWidget::setRowHeight(nRow, RowHeight);
}

// Styles the new header before the table adopts it; null goes straight to the base method. The
// fixed height from Init stays with the header it was set on.
void CZELTableCtrl::setHorizontalHeader(QHeaderView* pHeader)
{
    if (pHeader)
        pHeader->setStyle(m_pStyle.get());
    QTableWidget::setHorizontalHeader(pHeader);
}

void CZELTableCtrl::setVerticalHeader(QHeaderView* pHeader)
{
    if (pHeader)
        pHeader->setStyle(m_pStyle.get());
    QTableWidget::setVerticalHeader(pHeader);
}

// Ignores the sheet, since Qt would otherwise put its own style sheet style in front of m_pStyle.
void CZELTableCtrl::setStyleSheet(const QString&) {}
