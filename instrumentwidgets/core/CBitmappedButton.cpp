/*
 * Connects a push button to the common painting routine by passing the button both as the source
 * of looks and as the target, without calling QPushButton's own painting.
 */
#include "CBitmappedButton.h"

QString CBitmappedButton::BitmapRootPath = QStringLiteral("/");

CBitmappedButton::CBitmappedButton(QWidget* parent) : CJovButton(parent) {}

CBitmappedButton::CBitmappedButton(const QString& text, QWidget* parent) : CJovButton(text, parent) {}

void CBitmappedButton::Update()
{
    update();
}

void CBitmappedButton::paintEvent(QPaintEvent*)
{
    PaintBitmappedButton(this, this);
}
