/*
 * Shows a text beside an info symbol on a rounded grey panel. Plain text is escaped and handed to
 * setHtml, which first has PlaceText put the spacer and text area into the box's layout. Text
 * area, grid layout and spacer are members, so their lifetime is the box's and not a layout's.
 */
#include "ZELGUIControls/CInfoBox.h"

#include "ZELRoundedShapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace
{
const QBrush PanelBrush(QColor(230, 230, 230));
const QColor OutlineColor(179, 179, 179);

constexpr int InitialTextSpacingDepth = 29;
constexpr int SpacerWidth = 5;
}

CInfoBox::CInfoBox(QWidget* pParent)
    : QGroupBox(pParent)
    , m_pixInfoSymbol(QStringLiteral(":/symbol-info.png"))
    , m_textArea(nullptr)
    , m_nVerticalTextSpacingDepth(InitialTextSpacingDepth)
    , m_gridLayout(nullptr)
    , m_spacer(SpacerWidth, InitialTextSpacingDepth, QSizePolicy::Minimum, QSizePolicy::Minimum)
{}

CInfoBox::~CInfoBox()
{
    // The spacer is a member: no layout may delete it, whichever layout holds it.
    m_gridLayout.removeItem(&m_spacer);
    // This may be m_gridLayout again; the second removal then finds nothing to take out.
    if (QLayout* pLayout = layout())
        pLayout->removeItem(&m_spacer);
}

void CInfoBox::PlaceText()
{
    QLayout* pLayout = layout();
    // A layout given to the box from outside is kept and used; the member grid steps in when there
    // is none.
    if (!pLayout) {
        setLayout(&m_gridLayout);
        pLayout = &m_gridLayout;
    }
    // Taking both items out first lets this run for each new text without listing them twice, and
    // keeps the spacer ahead of the text.
    pLayout->removeItem(&m_spacer);
    pLayout->addItem(&m_spacer);
    pLayout->removeWidget(&m_textArea);
    pLayout->addWidget(&m_textArea);
    pLayout->setContentsMargins(10, 0, 4, 0);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    m_textArea.setFont(font);
}

void CInfoBox::setHtml(const QString& strHtml)
{
    PlaceText();
    m_textArea.setHtml(QStringLiteral("<font color=\"#3F3F3F\">") + strHtml + QStringLiteral("</font>"));
}

void CInfoBox::setPlainText(const QString& strText)
{
    QString strEscaped = strText.toHtmlEscaped();
    // Line breaks are inserted after the escaping, which would otherwise turn their tags into
    // visible text.
    strEscaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    setHtml(strEscaped);
}

int CInfoBox::GetVerticalTextSpacingDepth() const
{
    return m_nVerticalTextSpacingDepth;
}

void CInfoBox::SetVerticalTextSpacingDepth(const int& nDepth)
{
    m_nVerticalTextSpacingDepth = nDepth;
    m_spacer.changeSize(SpacerWidth, nDepth, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void CInfoBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect b = rect().adjusted(0, 0, -1, -1);
    const int x1 = b.left(), y1 = b.top(), x2 = b.right(), y2 = b.bottom();

    const int shorter = std::min(b.width(), b.height());
    // The value is inverse to the shorter side, in whole numbers: 99 gives 8 and 200 gives 3. The
    // test avoids dividing by zero in a box one pixel high or wide.
    const int roundness = shorter > 0 ? 792 / shorter : 0;
    QPainterPath panel;
    ZELRoundedShapes::AddRoundRect(panel, QRectF(b), roundness);
    painter.fillPath(panel, PanelBrush);

    painter.setPen(OutlineColor);
    ZELRoundedShapes::DrawCornerArcs(&painter, b);
    // The sides keep 4 pixels from each corner, leaving that room to the arcs.
    painter.drawLine(x1 + 4, y1, x2 - 4, y1);
    painter.drawLine(x1 + 4, y2, x2 - 4, y2);
    painter.drawLine(x1, y1 + 4, x1, y2 - 4);
    painter.drawLine(x2, y1 + 4, x2, y2 - 4);

    if (!m_pixInfoSymbol.isNull())
        painter.drawPixmap(QPoint(11, 11),
                           m_pixInfoSymbol.scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
