/*
 * Paints a horizontal bar by hand: a line along the top, two coloured blocks that meet at the
 * current value, and a lighter line along the bottom. The setters store value, range, colours and
 * the enabled flag for paintEvent to read; nothing of the QLabel base is drawn.
 */
#include "CProgressbar.h"

#include <QPainter>

CProgressbar::CProgressbar(QWidget* parent) : QLabel(parent)
{
    m_Colors.insert(DarkBlue, QColor(27, 49, 106));
    m_Colors.insert(LightBlue, QColor(133, 167, 213));
    m_Colors.insert(Grey, QColor(185, 189, 192));
    m_Colors.insert(Green, QColor(92, 182, 57));
    m_Colors.insert(LightGreen, QColor(214, 237, 205));
}

void CProgressbar::setRange(int minimum, int maximum)
{
    m_Minimum = minimum;
    m_Maximum = maximum > minimum ? maximum : minimum;
    // The range only checks values and does not scale the bar, so a repaint is needed only when
    // the value changes.
    if (m_Value < m_Minimum || m_Value > m_Maximum) {
        m_Value = m_Minimum;
        update();
    }
}

void CProgressbar::setValue(int value)
{
    if (value < m_Minimum || value > m_Maximum)
        return;
    m_Value = value;
    update();
}

int CProgressbar::value() const
{
    return m_Value;
}

int CProgressbar::GetMax() const
{
    return m_Maximum;
}

void CProgressbar::enable(bool enabled)
{
    m_Enabled = enabled;
}

bool CProgressbar::isEnabled() const
{
    return m_Enabled;
}

void CProgressbar::SetProgressColor(ProgressBarColor progress, ProgressBarColor rest)
{
    m_ProgressColor = m_Colors.value(m_Colors.contains(progress) ? progress : DarkBlue);
    m_RestColor = m_Colors.value(m_Colors.contains(rest) ? rest : LightBlue);
}

void CProgressbar::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    // At 200 pixels and value 25 the split is at 50: progress fills 0 to 49, the rest 50 to 199.
    // The wider type keeps the product from overflowing.
    const int c = static_cast<int>(static_cast<long long>(w) * m_Value / 100);
    QPainter painter(this);
    painter.setPen(QColor(131, 135, 138));
    painter.drawLine(0, 0, w, 0);
    const auto fill = [&painter](int x1, int y1, int x2, int y2, const QColor& colour) {
        // Corners are inclusive, so value 0 gives an x2 of -1 and that block is left out.
        if (x2 < x1 || y2 < y1)
            return;
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
    };
    if (m_Enabled) {
        fill(c, 1, w - 1, h - 2, m_RestColor);
        fill(0, 1, c - 1, h - 2, m_ProgressColor);
    } else {
        fill(0, 1, w - 1, h - 2, QColor(185, 189, 192));
    }
    painter.setPen(QColor(237, 241, 244));
    painter.drawLine(0, h - 1, w, h - 1);
}

#include "moc_CProgressbar.cpp"
