#pragma once

#include "CColorPickerByState.h"

#include "editor/sampleinfo/SampleInformation.h"

#include <map>

namespace AcsEditor
{
// Colours by what a position holds: positions of state 0 by their content, a sample type text
// ("S" blue, "Std" dark red, "AC" red, "NTC" white, "?" light grey; any other text light grey),
// positions of any other state by the state picker's colours.
class CColorPickerByLiquidType : public CColorPicker
{
public:
    CColorPickerByLiquidType();

    const SColorSet& GetColor(int state, const QString& content) const override;

private:
    CColorPickerByState m_byState;
    SampleInformation::CSampleTypeConverter m_converter;
    std::map<int, SColorSet> m_sets;
    SColorSet m_fallbackSet;
};
} // namespace AcsEditor
