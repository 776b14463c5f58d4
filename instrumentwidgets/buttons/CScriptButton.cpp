/*
 * Keeps a file name and a special ID for its owner and paints a button face without image files.
 * The paint event picks one of three faces, pressed, disabled or normal, in that order, and then
 * draws the text over it in the colour that face has chosen. Neither stored string influences the
 * drawing.
 */
#include "CScriptButton.h"

#include <QPainter>

CScriptButton::CScriptButton(QWidget* parent) : CJovButton(parent)
{
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
}

CScriptButton::CScriptButton(const QString& text, QWidget* parent, const QString& fileName, const QString& specialId)
    : CJovButton(text, parent), m_FileName(fileName), m_SpecialID(specialId)
{
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
}

QString CScriptButton::FileName() const
{
    return m_FileName;
}

void CScriptButton::SetFileName(const QString& fileName)
{
    m_FileName = fileName;
    update();
}

void CScriptButton::SetSpecialID(const QString& specialId)
{
    m_SpecialID = specialId;
    update();
}

// The reference points into the button: it follows later SetSpecialID calls and must not outlive
// the widget.
const QString& CScriptButton::GetSpecialID() const
{
    return m_SpecialID;
}

void CScriptButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // Leaves a margin of one pixel. For a 100 x 30 button r ends at (99, 29), so inner runs from
    // (1, 1) to (98, 28).
    const QRect inner(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));
    QColor textColour;
    if (isDown()) {
        painter.fillRect(inner, QColor(0x15, 0x62, 0xAD));
        painter.setPen(QColor(0xD3, 0xD7, 0xDA));
        painter.drawPoint(inner.topLeft());
        painter.drawPoint(inner.topRight());
        painter.drawPoint(inner.bottomLeft());
        painter.drawPoint(inner.bottomRight());
        textColour = QColor(0xFF, 0xFF, 0xFF);
    } else if (!isEnabled()) {
        painter.setPen(QPen(QColor(0xB8, 0xBC, 0xBF), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QColor(0xD3, 0xD7, 0xDA));
        painter.drawRect(inner);
        textColour = QColor(0x90, 0x94, 0x97);
    } else {
        painter.setPen(QColor(0x50, 0x54, 0x57));
        painter.setBrush(QColor(0x9E, 0xA2, 0xA8));
        painter.drawRect(inner);
        const int a1 = inner.left();
        const int b1 = inner.top();
        const int a2 = inner.right();
        const int b2 = inner.bottom();
        // With a one-pixel pen drawRect puts its right and bottom edges one past the rectangle, at
        // 99 and 29 in a 100 x 30 button. These dark points therefore sit just inside the
        // outline's corners, and the lighter points below replace the corners themselves, which
        // makes them look rounded.
        for (const QPoint& p : {QPoint(a1 + 1, b1 + 1), QPoint(a2, b1 + 1), QPoint(a1 + 1, b2), QPoint(a2, b2)})
            painter.drawPoint(p);
        painter.setPen(QColor(0xCD, 0xD1, 0xD4));
        for (const QPoint& p : {QPoint(a1, b1), QPoint(a2 + 1, b1), QPoint(a1, b2 + 1), QPoint(a2 + 1, b2 + 1)})
            painter.drawPoint(p);
        painter.setPen(QColor(0xD3, 0xD7, 0xDA));
        // The highlight runs along the left and top inside the outline and stops short of the dark
        // corner points: x = 2 from y = 3 to 27, and y = 2 from x = 3 to 97, for a 100 x 30
        // button.
        painter.drawLine(a1 + 1, b1 + 2, a1 + 1, b2 - 1);
        painter.drawLine(a1 + 2, b1 + 1, a2 - 1, b1 + 1);
        painter.drawPoint(a1 + 2, b1 + 2);
        textColour = QColor(0x25, 0x29, 0x2C);
    }
    painter.setPen(textColour);
    painter.setFont(font());
    painter.drawText(r, Qt::AlignCenter, text());
}
