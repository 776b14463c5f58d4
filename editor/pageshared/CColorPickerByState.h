#pragma once

#include "CColorPicker.h"

#include <map>

namespace AcsEditor
{
// Colours by the display state alone: green for 0, 9 and 10, yellow for 1, pink for 2, grey for
// 4, 11, 15 and 17, light blue for 7, light green for 8, the hatched 12 to 14 over their fills,
// and light blue for every other state.
class CColorPickerByState : public CColorPicker
{
public:
    CColorPickerByState();

    const SColorSet& GetColor(int state, const QString& content) const override;
    // The set of a state, whatever the content.
    const SColorSet& GetColorOfState(int state) const;

private:
    std::map<int, SColorSet> m_sets;
    SColorSet m_defaultSet;
};
} // namespace AcsEditor
