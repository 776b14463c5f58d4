#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QFont>
#include <QString>

namespace GUIControls
{

// Number of leading characters of the text narrower than the limit: -1 when
// the whole text fits, 0 when not even the first character is narrower.
KGUICONTROLS_EXPORT int CountFittingCharacters(const QString& text, int limit, const QFont& font);

// The text broken into lines ("\n") no wider than the limit, at spaces where
// it can and inside a word where it must. Lines hold at least one character,
// so a column narrower than one character still ends the wrapping.
KGUICONTROLS_EXPORT QString WrapTextToWidth(const QString& text, int limit, const QFont& font);

} // namespace GUIControls
