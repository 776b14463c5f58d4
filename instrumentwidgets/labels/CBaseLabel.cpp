/*
 * Draws the whole label itself. The setters store the clamped colours, the transparency and the
 * text and call update(), which schedules a repaint; paintEvent then reads the stored values and
 * draws the look chosen by the kind, which is fixed at construction. A new visible property needs
 * both a stored field and an update() call, or the screen keeps the old look.
 */
#include "CBaseLabel.h"

#include <QPainter>

namespace
{
// QColor is invalid when a channel lies outside 0 to 255, so 300 becomes 255 and -5 becomes 0.
int Clamp(int value)
{
    return qBound(0, value, 255);
}
}

CBaseLabel::CBaseLabel(QWidget* parent) : CBaseLabel(parent, LabelWrappedText) {}

CBaseLabel::CBaseLabel(QWidget* parent, ELabel kind) : QLabel(parent), m_LabelKind(kind)
{
    setFrameShadow(QFrame::Plain);
    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
    setMidLineWidth(0);
}

void CBaseLabel::setColor(int red, int green, int blue)
{
    m_Color[0] = Clamp(red);
    m_Color[1] = Clamp(green);
    m_Color[2] = Clamp(blue);
    update();
}

void CBaseLabel::setFontColor(int red, int green, int blue)
{
    m_FontColor[0] = Clamp(red);
    m_FontColor[1] = Clamp(green);
    m_FontColor[2] = Clamp(blue);
    update();
}

void CBaseLabel::setTransparency(int transparency)
{
    m_Transparency = Clamp(transparency);
    update();
}

int CBaseLabel::transparency() const
{
    return m_Transparency;
}

QColor CBaseLabel::color() const
{
    return QColor(m_Color[0], m_Color[1], m_Color[2]);
}

QColor CBaseLabel::fontColor() const
{
    return QColor(m_FontColor[0], m_FontColor[1], m_FontColor[2]);
}

ELabel CBaseLabel::kind() const
{
    return m_LabelKind;
}

void CBaseLabel::setText(const QString& text)
{
    m_Text = text;
    update();
}

QString CBaseLabel::getText() const
{
    return m_Text;
}

void CBaseLabel::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    QColor background = color();
    const QFont font(QStringLiteral("Arial"), 9, QFont::Normal);
    switch (m_LabelKind) {
    case LabelWrappedText:
        background.setAlpha(m_Transparency);
        painter.setPen(background);
        painter.setBrush(background);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
        painter.setPen(QPen(fontColor(), 1, Qt::SolidLine));
        painter.setFont(font);
        painter.drawText(QRect(QPoint(10, 3), QPoint(w - 1, h - 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         m_Text);
        break;
    case LabelBox:
        // This kind ignores the transparency and the text. The outline pen adds a pixel to the
        // rectangle: at width 100 it covers columns 0 to 99 from row 1 down, and the grey lines
        // drawn afterwards take row 0 and column 99.
        painter.setPen(background);
        painter.setBrush(background);
        painter.drawRect(QRect(QPoint(0, 1), QPoint(w - 2, h - 1)));
        painter.setPen(QPen(QColor(184, 188, 191), 1, Qt::SolidLine));
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        break;
    case LabelLine:
    case LabelLineAlt:
        background.setAlpha(m_Transparency);
        painter.setPen(background);
        painter.setBrush(background);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
        painter.setPen(fontColor());
        painter.setFont(font);
        // The point is the left end of the baseline, not the top of the text; nothing wraps in
        // these two kinds.
        painter.drawText(QPointF(10.0, 13.0), m_Text);
        break;
    }
}

#include "moc_CBaseLabel.cpp"
