/*
 * Drops the text step from the enabled look it inherits.
 */
#include "EditableComboState.h"

void EditableComboState::DrawText(QPainter*, QRect&) {}
