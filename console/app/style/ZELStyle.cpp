/*
 * Gives the console its look by overriding chosen parts of Qt's Fusion style: menus, header
 * sections, spin boxes and scroll bars are painted here in fixed colours, and what the switches do
 * not name passes on to Fusion through QProxyStyle. The entry points pick a case and hand the
 * larger ones to a drawing routine, which restores the painter when it ends. The sizes and metrics
 * reported to Qt and the pixel offsets in the drawing routines depend on each other, so change
 * them together. Scroll bar layout and shading are left to ZELScrollBarStyling.
 */
#include "ZELStyle.h"

#include "ZELGUIControls/ZELScrollBarStyling.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace
{
// A rectangle from its inclusive corner pixels.
QRect Corners(int x1, int y1, int x2, int y2)
{
    // Both corners count as inside: Corners(2, 3, 5, 7) is 4 wide and 5 high.
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// The inclusive corner pixels of a rectangle: x1, y1 (top left), x2, y2 (bottom right).
struct SCorners
{
    // QRect's right() is left() + width() - 1, so a rectangle 10 wide at 0 gives x2 = 9, the last
    // pixel inside it.
    explicit SCorners(const QRect& r) : x1(r.left()), y1(r.top()), x2(r.right()), y2(r.bottom()) {}
    // The drawing routines unpack this struct by position, so the fields must stay public and in
    // the order x1, y1, x2, y2; swapping two would compile and draw in the wrong place.
    int x1;
    int y1;
    int x2;
    int y2;
};

// Keeps the painter's state for the length of one drawing routine.
class CPainterState
{
public:
    // Restoring in the destructor also covers early returns, such as the one after a menu
    // separator.
    explicit CPainterState(QPainter* painter) : m_pPainter(painter) { m_pPainter->save(); }
    ~CPainterState() { m_pPainter->restore(); }
    // A copy would restore a second time for one save and upset the painter's stack of states.
    CPainterState(const CPainterState&) = delete;
    CPainterState& operator=(const CPainterState&) = delete;

private:
    QPainter* m_pPainter;
};

// Text of menu bar items: centred both ways, one line, unclipped, mnemonic underlined.
constexpr int kMenuBarTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
                                  | Qt::TextShowMnemonic;
// Text and shortcut of menu items: left-aligned, vertically centred, one line, unclipped, mnemonic.
constexpr int kMenuTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
                               | Qt::TextShowMnemonic;

QPalette PaletteOf(const QStyleOption* option, const QWidget* widget)
{
    // A style may be asked to draw without a widget; the option's palette then stands in.
    return widget ? widget->palette() : option->palette;
}
}

ZELStyle::SImages::SImages()
    : leftArrowEnabled(QStringLiteral(":/Images/scrollbar-left-arrow-enabled-676767.png"))
    , leftArrowDisabled(QStringLiteral(":/Images/scrollbar-left-arrow-disabled-676767.png"))
    , rightArrowEnabled(QStringLiteral(":/Images/scrollbar-right-arrow-enabled-676767.png"))
    , rightArrowDisabled(QStringLiteral(":/Images/scrollbar-right-arrow-disabled-676767.png"))
    , upArrowEnabled(QStringLiteral(":/Images/scrollbar-up-arrow-enabled-676767.png"))
    , upArrowDisabled(QStringLiteral(":/Images/scrollbar-up-arrow-disabled-676767.png"))
    , downArrowEnabled(QStringLiteral(":/Images/scrollbar-down-arrow-enabled-676767.png"))
    , downArrowDisabled(QStringLiteral(":/Images/scrollbar-down-arrow-disabled-676767.png"))
    , spinUp(QStringLiteral(":/Images/SpinBox-up-arrow-595959.png"))
    , spinDown(QStringLiteral(":/Images/SpinBox-down-arrow-595959.png"))
{}

const ZELStyle::SImages& ZELStyle::Images() const
{
    // The pictures load at the first drawing that needs them, not in the constructor: a QPixmap
    // needs the application object, while a style may be created before it. Later calls return the
    // same set, which lives as long as the style.
    if (!m_pImages)
        m_pImages = std::make_unique<SImages>();
    return *m_pImages;
}

QFont ZELStyle::ConsoleFont()
{
    // The 8 is a point size, so the height in pixels follows the screen's resolution, while the
    // offsets in the drawing routines are fixed pixels.
    return QFont(QStringLiteral("Arial"), 8);
}

void ZELStyle::Install()
{
    // QApplication takes ownership in setStyle, so nothing here deletes the style. The pointer
    // stays valid for the palette call because the application keeps the style until another
    // replaces it.
    auto* style = new ZELStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(ConsoleFont());
}

// QProxyStyle takes ownership of the Fusion style handed to it and asks it for whatever the
// overrides do not answer.
ZELStyle::ZELStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_menuFont(ConsoleFont())
    , m_menuBarFill(204, 204, 204)
    , m_menuBarItemOutline(153, 152, 152)
    , m_menuBarSunkenTop(165, 165, 165)
    , m_menuBarSunkenBottom(144, 143, 143)
    , m_menuBarSunkenLeft(122, 121, 121)
    , m_menuBarSunkenRight(122, 121, 121)
    , m_menuBarSunkenTopEdge(123, 122, 122)
    , m_menuBarSunkenBottomEdge(121, 120, 120)
    , m_menuFill(241, 241, 241)
    , m_menuFrame(149, 149, 149)
    , m_menuSeparator(128, 128, 128)
    , m_menuSelectedFill(230, 241, 247)
    , m_menuSelectedOutline(173, 223, 244)
    , m_menuIconLine(226, 227, 227)
    , m_menuText(38, 38, 38)
    , m_menuTextDisabled(156, 156, 156)
    , m_headerTop(239, 239, 239)
    , m_headerBottom(224, 224, 224)
    , m_headerLine(179, 179, 179)
    , m_spinFrame(77, 108, 155)
    , m_spinFace(255, 255, 255)
    , m_spinCorner1(126, 147, 179)
    , m_spinCorner2(84, 113, 158)
    , m_spinCorner3(100, 126, 168)
    , m_spinCorner4(128, 149, 180)
    , m_spinSeparator(166, 166, 166)
{}

ZELStyle::~ZELStyle() = default;

// ---------------------------------------------------------------- metrics, sizes, hints

int ZELStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // The offsets in DrawScrollBarPart fit this thickness, and subControlRect passes it on to the
    // layout, so another value means working through those offsets again.
    case PM_ScrollBarExtent: return 17;
    case PM_MenuPanelWidth: return 1;
    // With no margins or spacing the menu bar items touch; the gap seen between two highlighted
    // items comes from the inset face in DrawMenuBarItem.
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarVMargin:
    case PM_MenuBarHMargin: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize ZELStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                 const QWidget* widget) const
{
    // Fusion measures first and the additions come on top: a menu item it makes 120 by 22 becomes
    // 135 by 23. Setting the size before this call would lose the additions.
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_MenuBarItem: result.rwidth() += 2; break;
    case CT_MenuItem:
        result.rwidth() += 15;
        result.rheight() += 1;
        break;
    case CT_Menu: result.rheight() += 3; break;
    default: break;
    }
    return result;
}

int ZELStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_MainWindow_SpaceBelowMenuBar:
    case SH_UnderlineShortcut: return 1;
    // Opacity runs from 0 to 255, so tool tips are fully opaque.
    case SH_ToolTipLabel_Opacity: return 255;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

// ---------------------------------------------------------------- primitives

void ZELStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect: return; // no focus rectangles anywhere
    case PE_FrameMenu: {
        const CPainterState state(painter);
        const QRect& r = option->rect;
        painter->setPen(m_menuFrame);
        painter->setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect paints one pixel beyond the rectangle at the right and
        // bottom. For a menu 100 by 50 at the origin the corners are 0, 0, 98, 48, and the frame
        // lands on column 99 and row 49, the last ones inside.
        painter->drawRect(Corners(r.left(), r.top(), r.right() - 1, r.bottom() - 1));
        return;
    }
    default: QProxyStyle::drawPrimitive(element, option, painter, widget); return;
    }
}

// ---------------------------------------------------------------- controls

void ZELStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    switch (element) {
    case CE_MenuBarEmptyArea:
        if (qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const CPainterState state(painter);
            painter->fillRect(option->rect, m_menuBarFill);
        }
        return;
    case CE_MenuBarItem: DrawMenuBarItem(option, painter, widget); return;
    case CE_MenuItem: DrawMenuItem(option, painter); return;
    case CE_HeaderSection: DrawHeaderSection(option, painter); return;
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSlider:
        // An option of another type draws nothing; it does not fall back to Fusion.
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            DrawScrollBarPart(element, *slider, painter, widget);
        return;
    case CE_ScrollBarFirst:
    case CE_ScrollBarLast: return;
    default: QProxyStyle::drawControl(element, option, painter, widget); return;
    }
}

void ZELStyle::DrawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    const CPainterState state(painter);
    const QRect& r = option->rect;
    const auto [x1, y1, x2, y2] = SCorners(r);
    painter->fillRect(r, m_menuBarFill);

    const bool selected = option->state & State_Selected;
    const bool sunken = option->state & State_Sunken;
    // For an item 60 by 22 at the origin the face runs from 1, 2 to 58, 17. The gradient fills
    // exactly that, while the hover outline, drawn with drawRect, reaches one pixel further, to
    // 59, 18.
    const QRect face = Corners(x1 + 1, y1 + 2, x2 - 1, y2 - 4);
    // An open menu's item can be selected and sunken at once; the sunken look then wins and the
    // plain outline is left out.
    if (selected && !sunken) {
        painter->setPen(m_menuBarItemOutline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(face);
    }
    if (sunken) {
        QLinearGradient gradient(face.topLeft(), face.bottomLeft());
        gradient.setColorAt(0, m_menuBarSunkenTop);
        gradient.setColorAt(1, m_menuBarSunkenBottom);
        painter->fillRect(face, gradient);
        painter->setPen(m_menuBarSunkenLeft);
        painter->drawLine(face.topLeft(), face.bottomLeft());
        painter->setPen(m_menuBarSunkenRight);
        painter->drawLine(face.topRight(), face.bottomRight());
        // The top and bottom edges come after the sides, so the four corner pixels take their
        // colours.
        painter->setPen(m_menuBarSunkenTopEdge);
        painter->drawLine(face.topLeft(), face.topRight());
        painter->setPen(m_menuBarSunkenBottomEdge);
        painter->drawLine(face.bottomLeft(), face.bottomRight());
    }

    painter->setFont(m_menuFont);
    // The ButtonText role takes the text colour from the palette, so the pen left over from the
    // edges has no effect on the text.
    drawItemText(painter, r.translated(-1, -1), kMenuBarTextFlags, PaletteOf(option, widget),
                 option->state & State_Enabled, item->text, QPalette::ButtonText);
}

void ZELStyle::DrawMenuItem(const QStyleOption* option, QPainter* painter) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    const CPainterState state(painter);
    const QRect& r = option->rect;
    const auto [x1, y1, x2, y2] = SCorners(r);
    painter->fillRect(r, m_menuFill);

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // One row below the centre: rows 0 to 8 put the line on row 5. The return that follows
        // also keeps the icon column's line out of separator rows.
        const int middle = (y1 + y2) / 2 + 1;
        painter->setPen(m_menuSeparator);
        painter->drawLine(x1 + 10, middle, x2 - 5, middle);
        return;
    }

    const bool enabled = option->state & State_Enabled;
    const bool selected = option->state & State_Selected;
    if (selected && enabled) {
        // The right and bottom are drawn in because drawRect adds a pixel there: in a row 200 by
        // 22 the face ends at 196, 20 and its outline at 197, 21, still inside the row.
        const QRect face = Corners(x1 + 1, y1, x2 - 3, y2 - 1);
        painter->fillRect(face, m_menuSelectedFill);
        painter->setPen(m_menuSelectedOutline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(face);
    }

    if (!item->icon.isNull()) {
        // A disabled item shows the disabled icon until it is selected, when it takes the active
        // one. A checked item is marked by the icon's On picture.
        QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
        if (selected && !enabled)
            mode = QIcon::Active;
        const QPixmap pixmap = item->icon.pixmap(QSize(16, 16), mode, item->checked ? QIcon::On : QIcon::Off);
        // The icon covers columns 8 to 23, clear of the line at 28. In a row 22 high it starts at
        // row 11 - 7 = 4, one below the exact centre.
        painter->drawPixmap(x1 + 8, y1 + r.height() / 2 - 7, pixmap);
    }

    // Drawn after the highlight, so the line runs on across a selected item.
    painter->setPen(m_menuIconLine);
    painter->drawLine(x1 + 28, y1, x1 + 28, y2);

    // The shortcut column begins where this rectangle ends. In a row 200 wide with 60 reserved the
    // label gets columns 32 to 199 + 4 - 60 = 143, and the shortcut 143 to 199.
    const QRect textRect = Corners(x1 + 32, y1 + 1, x2 + 4 - item->reservedShortcutWidth, y2 - 1);
    const QColor textColour = enabled ? m_menuText : m_menuTextDisabled;
    painter->setFont(m_menuFont);

    QString text = item->text;
    // Qt passes label and shortcut in one string with a tab between them: "Open\tCtrl+O" splits
    // into "Open" and "Ctrl+O". The first tab counts, and the label is cut there so that the
    // shortcut is not drawn twice.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (!text.isEmpty() && tab >= 0) {
        const QString shortcut = text.mid(tab + 1);
        // visualRect mirrors the column within the row for right-to-left layouts: columns 143 to
        // 199 of a row 200 wide become 0 to 56. Left-to-right layouts keep it as it is.
        const QRect shortcutRect = visualRect(option->direction, r,
                                              Corners(textRect.right(), textRect.top(), x2, textRect.bottom()));
        // A disabled shortcut gets a darker copy one pixel down and to the right. It must be drawn
        // first, so that the grey text lies on top of it.
        if (!enabled && !selected) {
            painter->setPen(m_menuText);
            painter->drawText(shortcutRect.translated(1, 1), kMenuTextFlags, shortcut);
        }
        painter->setPen(textColour);
        painter->drawText(shortcutRect, kMenuTextFlags, shortcut);
        text = text.left(tab);
    }

    // The bold weight is set after the shortcut has been drawn, so it marks the label of the
    // default item alone.
    QFont font = m_menuFont;
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setPen(textColour);
    // The label is moved after mirroring and by rows alone, so it sits one pixel lower than the
    // shortcut in either layout direction.
    painter->drawText(visualRect(option->direction, r, textRect).translated(0, 1), kMenuTextFlags, text);
}

void ZELStyle::DrawHeaderSection(const QStyleOption* option, QPainter* painter) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header)
        return;
    const CPainterState state(painter);
    const QRect& r = option->rect;
    // The shading runs from top to bottom for row headers as well as column headers.
    QLinearGradient gradient(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    gradient.setColorAt(0, m_headerTop);
    gradient.setColorAt(1, m_headerBottom);
    painter->fillRect(r, gradient);

    painter->setPen(m_headerLine);
    // Qt reports a lone section as OnlyOneSection, not End, so a header with a single section
    // keeps its dividing line.
    const bool last = header->position == QStyleOptionHeader::End;
    // The line towards the table's cells is drawn for every section, below column headers and to
    // the right of row headers. The line between neighbours is left out after the last one.
    if (header->orientation == Qt::Horizontal) {
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        if (!last)
            painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    } else {
        if (!last)
            painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
}

// The slim scroll bar is the widget library's (ZELScrollBarStyling); the console draws its
// own arrow buttons and, on vertical bars, the track lines under the pages and the slider.
void ZELStyle::DrawScrollBarPart(ControlElement element, const QStyleOptionSlider& option, QPainter* painter,
                                 const QWidget* widget) const
{
    namespace Bar = ZELScrollBarStyling;
    const CPainterState state(painter);
    const QRect& r = option.rect;
    const auto [x1, y1, x2, y2] = SCorners(r);
    const bool horizontal = option.orientation == Qt::Horizontal;
    const bool enabled = option.state & State_Enabled;
    // This pen serves the plain lines along the top of horizontal bars in the cases below.
    painter->setPen(Bar::LineColour());

    switch (element) {
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddLine: {
        const bool sub = element == CE_ScrollBarSubLine;
        const SImages& images = Images();
        if (horizontal) {
            const QPixmap& arrow = sub ? (enabled ? images.leftArrowEnabled : images.leftArrowDisabled)
                                       : (enabled ? images.rightArrowEnabled : images.rightArrowDisabled);
            // This QRect takes a width and height, not corners. In a bar 17 thick the arrow covers
            // rows 6 to 12, centred on the page fill's rows 5 to 13.
            painter->drawPixmap(QRect(x1 + 7, y1 + 6, 7, 7), arrow);
            painter->drawLine(x1, y1, x2, y1);
        } else {
            const QPixmap& arrow = sub ? (enabled ? images.upArrowEnabled : images.upArrowDisabled)
                                       : (enabled ? images.downArrowEnabled : images.downArrowDisabled);
            // Columns 2 to 8 centre the arrow on the page fill's columns 1 to 9. The up arrow sits
            // two pixels lower in its button than the down arrow does.
            painter->drawPixmap(QRect(x1 + 2, sub ? y1 + 7 : y1 + 5, 7, 7), arrow);
            Bar::DrawTrackLines(painter, r, y1, y2);
        }
        return;
    }
    case CE_ScrollBarSubPage:
    case CE_ScrollBarAddPage: {
        // The page shades across the bar; the corners at the end that touches the arrow
        // button are cut off.
        const bool sub = element == CE_ScrollBarSubPage;
        // The track line is shortened by 3 pixels, so a page needs 4 to show one: length 4 leaves
        // the line from 0 to 0, while length 3 would put its end before its start.
        const bool longEnough = (horizontal ? r.width() : r.height()) >= 4;
        const QColor base = Bar::CurrentBase(&option, widget).color();
        if (horizontal) {
            // The shortened end is the one next to the slider: a page before it over columns 0 to
            // 49 gets a line from 0 to 46, and a page after it starts 3 pixels late.
            if (longEnough)
                painter->drawLine(sub ? x1 : x1 + 3, y1, sub ? x2 - 3 : x2, y1);
            // At 17 pixels thick the fill covers rows 5 to 13 here and columns 1 to 9 on a
            // vertical bar, nine pixels either way.
            Bar::DrawPageFill(painter, Corners(x1, y1 + 5, x2, y2 - 3), false,
                              sub ? Bar::PageEdge::Left : Bar::PageEdge::Right, enabled, base);
        } else {
            if (longEnough)
                Bar::DrawTrackLines(painter, r, sub ? y1 : y1 + 3, sub ? y2 - 3 : y2);
            Bar::DrawPageFill(painter, Corners(x1 + 1, y1, x2 - 7, y2), true,
                              sub ? Bar::PageEdge::Top : Bar::PageEdge::Bottom, enabled, base);
        }
        return;
    }
    case CE_ScrollBarSlider:
        if (horizontal) {
            painter->drawLine(x1, y1, x2, y1);
            Bar::DrawSlider(painter, Corners(x1, y1 + 5, x2, y2 - 3), Qt::Horizontal, enabled, true);
        } else {
            Bar::DrawTrackLines(painter, r, y1, y2);
            // A vertical slider stays one pixel short of its rectangle at both ends, while a
            // horizontal one uses the full length. Across the bar both match the page fill.
            Bar::DrawSlider(painter, Corners(x1 + 1, y1 + 1, x2 - 7, y2 - 1), Qt::Vertical, enabled, true);
        }
        return;
    default: return;
    }
}

// ---------------------------------------------------------------- complex controls

void ZELStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    switch (control) {
    case CC_ScrollBar: ZELScrollBarStyling::DrawScrollBar(this, option, painter, widget); return;
    case CC_SpinBox: DrawSpinBox(option, painter); return;
    default: QProxyStyle::drawComplexControl(control, option, painter, widget); return;
    }
}

void ZELStyle::DrawSpinBox(const QStyleOptionComplex* option, QPainter* painter) const
{
    if (!qstyleoption_cast<const QStyleOptionSpinBox*>(option))
        return;
    const CPainterState state(painter);
    const QRect& r = option->rect;
    const auto [x1, y1, x2, y2] = SCorners(r);

    painter->setPen(m_spinFrame);
    // The frame lines stop 3 pixels short of each corner, for example columns 3 to 56 in a box 60
    // wide; the corner points drawn later close the gaps.
    painter->drawLine(x1 + 3, y1, x2 - 3, y1);
    painter->drawLine(x1 + 3, y2, x2 - 3, y2);
    painter->drawLine(x1, y1 + 3, x1, y2 - 3);
    painter->drawLine(x2, y1 + 3, x2, y2 - 3);
    // The face must be filled before the corner points, because two of them, at the right and one
    // pixel in from the top and bottom, lie inside it and would be painted over.
    painter->fillRect(Corners(x1 + 1, y1 + 1, x2 - 1, y2 - 1), m_spinFace);

    // These points round off the frame, with the top half mirrored in the bottom half. The four
    // outermost corner pixels are left unpainted, so the background shows through there.
    const struct
    {
        // A reference is enough because the table lives no longer than this call and the colours
        // belong to the style.
        const QColor& colour;
        QList<QPoint> points;
    } corners[] = {
        {m_spinCorner1, {{x1 + 1, y1}, {x1, y1 + 1}, {x1 + 1, y2}, {x1, y2 - 1}}},
        {m_spinCorner2, {{x1 + 2, y1}, {x1, y1 + 2}, {x1 + 2, y2}, {x1, y2 - 2}}},
        {m_spinCorner3, {{x2 - 2, y1}, {x2, y1 + 2}, {x2 - 1, y1 + 1}, {x2 - 2, y2}, {x2, y2 - 2}, {x2 - 1, y2 - 1}}},
        {m_spinCorner4, {{x2 - 1, y1}, {x2, y1 + 1}, {x2 - 1, y2}, {x2, y2 - 1}}},
    };
    for (const auto& corner : corners) {
        painter->setPen(corner.colour);
        for (const QPoint& point : corner.points)
            painter->drawPoint(point);
    }

    // Rows 0 to 21 put the line between the two buttons on row 0 + 22 / 2 = 11.
    const int middle = y1 + (y2 - y1 + 1) / 2;
    painter->setPen(m_spinSeparator);
    painter->drawLine(x2 - 1, middle, x2 - 15, middle);
    // In a box 60 wide this line is on column 44 and the buttons take 45 to 58. The rectangles Qt
    // uses for the buttons still come from Fusion through subControlRect, so changing the 15 here
    // moves the picture alone.
    painter->drawLine(x2 - 15, y1 + 1, x2 - 15, y2 - 1);

    // Both arrows are placed from the outer edges, not from the middle line, so a taller box moves
    // them further apart.
    painter->drawPixmap(x2 - 11, y1 + 1, Images().spinUp);
    painter->drawPixmap(x2 - 11, y2 - 7, Images().spinDown);
}

QRect ZELStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                               const QWidget* widget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The thickness is asked from pixelMetric and not repeated here, so layout and reported size
    // stay equal.
    return ZELScrollBarStyling::SubControlRect(this, option, subControl,
                                               pixelMetric(PM_ScrollBarExtent, option, widget), widget);
}

#include "moc_ZELStyle.cpp"
