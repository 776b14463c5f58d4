/*
 * A line edit that shows by its base colour whether its content counts as valid. The caller
 * decides that; nothing here checks the text.
 */
#include "ZELGUIControls/CZELLineEdit.h"

#include "ZELGUIControls/CZELLineEditStyle.h"

namespace
{
const QColor kInvalidFace(255, 242, 198);
const QColor kValidFace(243, 247, 252);
}

CZELLineEdit::CZELLineEdit(QWidget* parent)
    : QLineEdit(parent), m_validBaseBrush(kValidFace), m_pStyle(std::make_unique<CZELLineEditStyle>())
{
    SetValidity(true);
    setStyle(m_pStyle.get());
}

// The style is deleted before the base (a QWidget keeps only a guarded pointer to it).
CZELLineEdit::~CZELLineEdit() = default;

void CZELLineEdit::SetValidity(const bool& bValid)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Base, bValid ? m_validBaseBrush : QBrush(kInvalidFace));
    setPalette(pal);
    m_bValidity = bValid;
    repaint();
}

bool CZELLineEdit::GetValidity() const
{
    return m_bValidity;
}

// Leaves the palette alone: the new brush shows after the next SetValidity(true).
void CZELLineEdit::SetValidBaseColor(const QBrush& brush)
{
    m_validBaseBrush = brush;
}

// Does nothing, so a sheet set through this type cannot displace the style.
void CZELLineEdit::setStyleSheet(const QString&) {}
