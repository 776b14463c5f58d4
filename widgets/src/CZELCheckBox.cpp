#include "ZELGUIControls/CZELCheckBox.h"

#include "ZELGUIControls/CZELCheckBoxStyle.h"

CZELCheckBox::CZELCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setStyle(SharedStyle());
}

CZELCheckBox::~CZELCheckBox() = default;

CZELCheckBox::CZELCheckBoxStyle* CZELCheckBox::SharedStyle()
{
    // Deliberately never deleted: it serves every check box to the end of the process.
    static CZELCheckBoxStyle* const s_pStyle = new CZELCheckBoxStyle();
    return s_pStyle;
}
