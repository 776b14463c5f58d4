/*
 * Derives both outlines from their fills: darker(200) halves the brightness, turning white
 * mid-grey.
 */
#include "CColorPicker.h"

namespace AcsEditor
{
SColorSet SColorSet::FromFills(const QColor& fill, const QColor& selectedFill, const QColor& text)
{
    return SColorSet{fill, fill.darker(200), text, selectedFill, selectedFill.darker(200), text};
}
} // namespace AcsEditor
