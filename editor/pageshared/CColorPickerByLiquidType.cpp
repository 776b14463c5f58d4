#include "CColorPickerByLiquidType.h"

#include <QByteArray>

namespace AcsEditor
{
namespace
{
// A set of a fill and a text colour, selected pale yellow with dark grey outline and text.
SColorSet LiquidSet(const QColor& fill, const QColor& outline, const QColor& text)
{
    using namespace RackColors;
    return SColorSet{fill, outline, text, QColor(PaleYellow), QColor(DarkGrey), QColor(DarkGrey)};
}
} // namespace

CColorPickerByLiquidType::CColorPickerByLiquidType()
{
    using namespace RackColors;
    using namespace SampleInformation;
    m_fallbackSet = m_byState.GetColorOfState(4);
    m_sets[SampleTypeNone] = m_fallbackSet;
    m_sets[SampleTypeSample] = LiquidSet(QColor(Blue), QColor(Green).darker(200), QColor(White));
    m_sets[SampleTypeQuantificationStandard] = LiquidSet(QColor(DarkRed), QColor(DarkGrey), QColor(White));
    m_sets[SampleTypeAssayControl] = LiquidSet(QColor(Red), QColor(DarkGrey), QColor(White));
    m_sets[SampleTypeNoTemplateControl] = LiquidSet(QColor(White), QColor(DarkGrey), QColor(DarkGrey));
}

const SColorSet& CColorPickerByLiquidType::GetColor(int state, const QString& content) const
{
    if (state != 0)
        return m_byState.GetColorOfState(state);
    // The converter's texts are ASCII: compare the exact text, never a lossy 8-bit form of it.
    const QByteArray text = content.toUtf8();
    SampleInformation::ESampleType type = SampleInformation::SampleTypeNone;
    if (!m_converter.FromText(text.constData(), &type))
        return m_fallbackSet;
    const auto it = m_sets.find(type);
    return it != m_sets.end() ? it->second : m_fallbackSet;
}
} // namespace AcsEditor
