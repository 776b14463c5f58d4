/*
 * Sets up a read-only text box on a light grey base, without a context menu. setStyle takes no
 * ownership, so members hold the styles of the box and its scroll bar.
 */
#include "ZELGUIControls/CInfoText.h"

#include "ZELGUIControls/CTextBoxStyle.h"

#include <QApplication>
#include <QScrollBar>

CInfoText::CInfoText(QWidget* pParent)
    : QTextEdit(pParent)
    , m_pStyle(std::make_unique<CTextBoxStyle>())
    , m_pScrollBarStyle(std::make_unique<CTextBoxStyle>())
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(230, 230, 230));
    setPalette(palette);
    setStyle(m_pStyle.get());
    verticalScrollBar()->setStyle(m_pScrollBarStyle.get());
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

CInfoText::~CInfoText() = default;
