/*
 * Draws a label's text by hand in place of QLabel's own painting. The setters store a font,
 * margins and paddings and do nothing more, so a new value shows at the next paint. paintEvent
 * then gives the stored font to the painter and asks TextOrigin where the text starts.
 */
#include "ZELGUIControls/CLabel.h"

#include <QPaintEvent>
#include <QPainter>

CLabel::CLabel(QWidget* pParent) : QLabel(pParent, Qt::WindowFlags()), m_font(QStringLiteral("Arial"), 8) {}

CLabel::~CLabel() = default;

// clang-format off
void CLabel::SetFont(const QFont& font) { m_font = font; }
QFont& CLabel::GetFont() { return m_font; }

void CLabel::SetLeftMargin(const int& nMargin) { m_nLeftMargin = nMargin; }
void CLabel::SetRightMargin(const int& nMargin) { m_nRightMargin = nMargin; }
void CLabel::SetTopMargin(const int& nMargin) { m_nTopMargin = nMargin; }
void CLabel::SetBottomMargin(const int& nMargin) { m_nBottomMargin = nMargin; }
int CLabel::GetLeftMargin() const { return m_nLeftMargin; }
int CLabel::GetRightMargin() const { return m_nRightMargin; }
int CLabel::GetTopMargin() const { return m_nTopMargin; }
int CLabel::GetBottomMargin() const { return m_nBottomMargin; }

void CLabel::SetLeftPadding(const int& nPadding) { m_nLeftPadding = nPadding; }
void CLabel::SetRightPadding(const int& nPadding) { m_nRightPadding = nPadding; }
void CLabel::SetTopPadding(const int& nPadding) { m_nTopPadding = nPadding; }
void CLabel::SetBottomPadding(const int& nPadding) { m_nBottomPadding = nPadding; }
int CLabel::GetLeftPadding() const { return m_nLeftPadding; }
int CLabel::GetRightPadding() const { return m_nRightPadding; }
int CLabel::GetTopPadding() const { return m_nTopPadding; }
int CLabel::GetBottomPadding() const { return m_nBottomPadding; }
// clang-format on

void CLabel::setStyleSheet(const QString&) {}

// Margins and paddings shift a single point: left values move it right, right values move it back
// left, bottom values move it down and top values move it up. For an area at (0, 0) of 100 x 20
// with a left margin of 5 and a bottom margin of 4, x is 5 and y is (0 + 19) / 2 + 4 = 13.
QPoint CLabel::TextOrigin(const QRect& area) const
{
    const int x = area.left() + m_nLeftMargin + m_nLeftPadding - m_nRightMargin - m_nRightPadding;
    const int y = (area.top() + area.bottom()) / 2 + m_nBottomMargin + m_nBottomPadding - m_nTopMargin - m_nTopPadding;
    return {x, y};
}

void CLabel::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.setFont(m_font);
    // Drawing at a point takes it as the left end of the baseline, so the text stands mostly above
    // y and is not wrapped.
    painter.drawText(TextOrigin(pEvent->rect()), text());
}
