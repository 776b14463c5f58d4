/*
 * Puts the colour into the palette's Window brush when the polish request arrives, so a colour set
 * after that event does not show by itself.
 */
#include "CPanel.h"

#include <QEvent>

CPanel::CPanel(QWidget* parent) : QWidget(parent) {}

bool CPanel::event(QEvent* event)
{
    if (event->type() == QEvent::PolishRequest) {
        QPalette filled = palette();
        filled.setBrush(QPalette::All, QPalette::Window, m_colour);
        setPalette(filled);
        setAutoFillBackground(true);
    }
    return QWidget::event(event);
}

#include "moc_CPanel.cpp"
