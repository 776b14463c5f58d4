#pragma once

#include "EnabledComboState.h"

// Editable combo box, valid and enabled: the enabled look without text (the
// combo box's line edit shows it).
class EditableComboState : public EnabledComboState
{
public:
    void DrawText(QPainter* pPainter, QRect& rect) override;
};
