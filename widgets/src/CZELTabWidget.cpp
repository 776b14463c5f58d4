/*
 * A tab widget with gradient tabs of a fixed height, a single line for a frame, scroll buttons
 * drawn from images and an optional blank margin before the first tab. One style object does the
 * painting; it is set on the tab widget, the tab bar and its scroll buttons separately, because Qt
 * does not pass a widget's style on to its children. The tab padding lives in that style and
 * enters both the tab width and the icon position, so it is changed through
 * CZELTabWidget::SetTabPadding(), which also makes the tab bar measure again.
 */
#include "ZELGUIControls/CZELTabWidget.h"

#include "ZELDrawing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace
{
const QColor FrameColor(115, 115, 115); // frame line and right edge of a tab
const QColor TabLeftEdge(204, 204, 204);
const QColor SelectedTabTop(242, 242, 242);
const QColor SelectedTabBottom(192, 192, 192);
const QColor TabTop(191, 191, 191);
const QColor TabBottom(145, 145, 145);

constexpr int TabHeight = 24;

// Blank space before the first tab: an empty label that asks for exactly its width.
class CLeftMarginLabel : public QLabel
{
public:
    // The geometry is set at once, so the label has its width before a layout has run;
    // GetLeftMargin() reads that width.
    explicit CLeftMarginLabel(int nWidth) : m_size(nWidth, TabHeight) { setGeometry(0, 0, nWidth, TabHeight); }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

private:
    QSize m_size;
};
}

// The button images are pixmaps, so the application object must exist before a style is built.
CZELTabWidget::ZELTabStyle::ZELTabStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_nTabPadding(0)
    , m_leftButtonEnabled(QStringLiteral(":/TabBarLeftButtonEnabled.png"))
    , m_rightButtonEnabled(QStringLiteral(":/TabBarRightButtonEnabled.png"))
    , m_leftButtonDisabled(QStringLiteral(":/TabBarLeftButtonDisabled.png"))
    , m_rightButtonDisabled(QStringLiteral(":/TabBarRightButtonDisabled.png"))
    , m_leftButtonPressed(QStringLiteral(":/TabBarLeftButtonPressed.png"))
    , m_rightButtonPressed(QStringLiteral(":/TabBarRightButtonPressed.png"))
{}

CZELTabWidget::ZELTabStyle::~ZELTabStyle() = default;

int CZELTabWidget::ZELTabStyle::GetTabPadding() const
{
    return m_nTabPadding;
}

// Only stores the number; telling the tab bar is left to the caller.
void CZELTabWidget::ZELTabStyle::SetTabPadding(int nPadding)
{
    m_nTabPadding = nPadding;
}

void CZELTabWidget::ZELTabStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                               QPainter* pPainter, const QWidget* pWidget) const
{
    if (element != PE_FrameTabWidget) {
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    // Just the top line is drawn: the sides and the bottom of the page have no frame.
    const QRect r = pOption->rect;
    pPainter->save();
    pPainter->setPen(FrameColor);
    pPainter->drawLine(r.left(), r.top(), r.right(), r.top());
    pPainter->restore();
}

void CZELTabWidget::ZELTabStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                             const QWidget* pWidget) const
{
    switch (element) {
    case CE_TabBarTab:
        if (qstyleoption_cast<const QStyleOptionTab*>(pOption)) {
            // The shape comes first because its fill would cover the label. Both calls go through
            // proxy(), so a wrapping style can replace either part.
            proxy()->drawControl(CE_TabBarTabShape, pOption, pPainter, pWidget);
            proxy()->drawControl(CE_TabBarTabLabel, pOption, pPainter, pWidget);
        }
        return;
    case CE_TabBarTabShape: DrawTabShape(pOption, pPainter); return;
    case CE_TabBarTabLabel: DrawTabLabel(pOption, pPainter, pWidget); return;
    default: QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
    }
}

void CZELTabWidget::ZELTabStyle::DrawTabShape(const QStyleOption* pOption, QPainter* pPainter) const
{
    const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(pOption);
    if (!pTab)
        return;
    // The bottom pixel row stays unpainted: a tab 24 high is filled over 23 rows.
    const QRect r = pTab->rect.adjusted(0, 0, 0, -1);
    const bool bSelected = pTab->state & State_Selected;

    pPainter->save();
    pPainter->fillRect(r, ZELDrawing::VerticalGradient(r, bSelected ? SelectedTabTop : TabTop,
                                                       bSelected ? SelectedTabBottom : TabBottom));
    // The edges lie on the outermost columns of the filled rect, so they must follow the fill.
    pPainter->setPen(TabLeftEdge);
    pPainter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    pPainter->setPen(FrameColor);
    pPainter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    pPainter->restore();
}

void CZELTabWidget::ZELTabStyle::DrawTabLabel(const QStyleOption* pOption, QPainter* pPainter,
                                              const QWidget* pWidget) const
{
    const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(pOption);
    if (!pTab)
        return;

    QRect textRect = pTab->rect;
    int nAlignment = Qt::AlignCenter;
    // Either flag keeps the mnemonic's ampersand out of the text; the hint decides only whether
    // the letter is underlined.
    nAlignment |= proxy()->styleHint(SH_UnderlineShortcut, pTab, pWidget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const bool bEnabled = pTab->state & State_Enabled;

    if (!pTab->icon.isNull()) {
        QSize iconSize = pTab->iconSize;
        // A tab option without an icon size holds an invalid one; the small icon extent then
        // serves for the icon and for the text shift below.
        if (!iconSize.isValid()) {
            const int nExtent = proxy()->pixelMetric(PM_SmallIconSize, pTab, pWidget);
            iconSize = QSize(nExtent, nExtent);
        }
        const QPixmap icon = pTab->icon.pixmap(iconSize, pPainter->device()->devicePixelRatio(),
                                               bEnabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        // At a pixel ratio of 2 a 16 x 16 icon has a 32 x 32 pixmap; centring needs the 16.
        const QSize shown = icon.deviceIndependentSize().toSize();
        // Padding 0 puts the icon 19 pixels from the tab's left edge and padding 5 puts it at 24;
        // padding 6 is back at 19 (6 + 13), and from there the distance grows again.
        const int nLeft = textRect.left() + m_nTabPadding + (m_nTabPadding >= 6 ? 13 : 19);
        const int nTop = textRect.center().y() - shown.height() / 2;
        pPainter->drawPixmap(nLeft, nTop, icon);
        // The text is centred in what remains: with a 16-pixel icon a tab 100 wide leaves the
        // right 80 pixels.
        textRect.setLeft(textRect.left() + iconSize.width() + 4);
    }
    proxy()->drawItemText(pPainter, textRect, nAlignment, pTab->palette, bEnabled, pTab->text, QPalette::WindowText);
}

void CZELTabWidget::ZELTabStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                                                    QPainter* pPainter, const QWidget* pWidget) const
{
    if (control != CC_ToolButton) {
        QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    const auto* pButton = qstyleoption_cast<const QStyleOptionToolButton*>(pOption);
    if (!pButton)
        return;

    const bool bEnabled = pButton->state & State_Enabled;
    const bool bSunken = pButton->state & State_Sunken;
    const QPixmap* pImage = nullptr;
    // Every arrow type but LeftArrow takes the right-hand images. In both branches disabled wins
    // over pressed.
    if (pButton->arrowType == Qt::LeftArrow)
        pImage = (bEnabled && bSunken) ? &m_leftButtonPressed : bEnabled ? &m_leftButtonEnabled : &m_leftButtonDisabled;
    else
        pImage = !bEnabled ? &m_rightButtonDisabled : bSunken ? &m_rightButtonPressed : &m_rightButtonEnabled;
    // Drawn at the image's own size, not stretched to the button's rect, so the images have to
    // suit the width that pixelMetric() gives the scroll buttons.
    pPainter->drawPixmap(pButton->rect.topLeft(), *pImage);
}

int CZELTabWidget::ZELTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption,
                                            const QWidget* pWidget) const
{
    switch (metric) {
    case PM_TabBarTabOverlap:
    case PM_TabBarBaseOverlap: return 1;
    case PM_TabBarBaseHeight: return TabHeight;
    // Without a shift a selected tab stays level with the others and stands out by its gradient
    // alone.
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical: return 0;
    case PM_TabBarScrollButtonWidth: return 16;
    default: return QProxyStyle::pixelMetric(metric, pOption, pWidget);
    }
}

QSize CZELTabWidget::ZELTabStyle::sizeFromContents(ContentsType type, const QStyleOption* pOption,
                                                   const QSize& contentsSize, const QWidget* pWidget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, pOption, contentsSize, pWidget);
    if (type != CT_TabBarTab)
        return size;
    const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(pOption);
    const bool bHasIcon = pTab && !pTab->icon.isNull();
    // Padding 10 adds 20 pixels, 10 for each side. With an icon at least 12 are added, so paddings
    // 0 to 6 all give 12.
    size.rwidth() += bHasIcon ? std::max(2 * m_nTabPadding, 12) : 2 * m_nTabPadding;
    // Replaces the base height, so a large font or icon cannot make a tab taller than the margin
    // label beside it.
    size.setHeight(TabHeight);
    return size;
}

CZELTabWidget::CZELTabWidget(QWidget* pParent)
    : QTabWidget(pParent)
    , m_warningImage(QStringLiteral(":/icon_h16w16_warning.png"))
    , m_pTabStyle(std::make_unique<ZELTabStyle>())
{
    // setStyle() takes no ownership: m_pTabStyle stays the owner for all the widgets that share
    // the style.
    setStyle(m_pTabStyle.get());
    QTabBar* pTabBar = tabBar();
    pTabBar->setAutoFillBackground(false);
    pTabBar->setDrawBase(true);
    pTabBar->setFont(ZELDrawing::LabelFont());
    pTabBar->setStyle(m_pTabStyle.get());
    // The scroll buttons are widgets of their own: they need the style as well.
    for (QToolButton* pButton : pTabBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        pButton->setStyle(m_pTabStyle.get());
}

CZELTabWidget::~CZELTabWidget() = default;

void CZELTabWidget::SetTabPadding(int nPadding)
{
    // An unchanged padding spares the tab bar a new layout.
    if (nPadding == m_pTabStyle->GetTabPadding())
        return;
    m_pTabStyle->SetTabPadding(nPadding);
    // The tab bar keeps its tab sizes until its style is reported changed.
    QEvent styleChange(QEvent::StyleChange);
    // The style object itself stays the same, so Qt reports no change on its own. The event is
    // sent, not posted, so the bar has handled it before repaint().
    QCoreApplication::sendEvent(tabBar(), &styleChange);
    repaint();
}

int CZELTabWidget::GetTabPadding() const
{
    return m_pTabStyle->GetTabPadding();
}

void CZELTabWidget::SetLeftMargin(int nMargin)
{
    // The new label takes the corner before the old one goes, so that the tab
    // widget never holds a deleted corner widget.
    QWidget* pOld = cornerWidget(Qt::TopLeftCorner);
    setCornerWidget(new CLeftMarginLabel(nMargin), Qt::TopLeftCorner);
    // setCornerWidget() only hides the previous widget, so without this each call would leave a
    // label behind. Whatever widget held the corner is deleted, and on the first call pOld is
    // null, which delete accepts.
    delete pOld;
}

int CZELTabWidget::GetLeftMargin() const
{
    const QWidget* pCorner = cornerWidget(Qt::TopLeftCorner);
    // Measures whatever widget holds the corner; without one the margin is 0.
    return pCorner ? pCorner->width() : 0;
}

QIcon CZELTabWidget::GetWarningIcon() const
{
    return QIcon(m_warningImage);
}
