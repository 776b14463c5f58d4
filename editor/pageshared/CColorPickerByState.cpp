/*
 * Fills a map from display state to colour set once, in the constructor; the lookups afterwards
 * only read it. A state without an entry, such as 3, gets the set of state 7.
 */
#include "CColorPickerByState.h"

namespace AcsEditor
{
namespace
{
// A set whose outline and selected outline are dark grey and whose texts are near black.
SColorSet HatchedOver(QRgb fill, QRgb selectedFill)
{
    using namespace RackColors;
    return SColorSet{QColor(fill),         QColor(DarkGrey), QColor(NearBlack),
                     QColor(selectedFill), QColor(DarkGrey), QColor(NearBlack)};
}
} // namespace

CColorPickerByState::CColorPickerByState()
{
    using namespace RackColors;
    // The selected text is dark grey because the normal white would vanish on the white selected
    // fill.
    const SColorSet green{QColor(Green), QColor(Green).darker(200), QColor(White),
                          QColor(White), QColor(DarkGrey),          QColor(DarkGrey)};
    for (int state : {0, 9, 10})
        m_sets[state] = green;
    m_sets[1] = SColorSet::FromFills(QColor(Yellow), QColor(White), QColor(20, 20, 0));
    m_sets[2] = SColorSet::FromFills(QColor(Pink), QColor(White), QColor(20, 10, 10));
    for (int state : {4, 11, 15})
        m_sets[state] = HatchedOver(LightGrey, PaleYellow);
    m_sets[7] = SColorSet::FromFills(QColor(LightBlue), QColor(White), QColor(0, 0, 20));
    m_sets[8] = SColorSet::FromFills(QColor(LightGreen), QColor(White), QColor(0, 20, 0));
    // States 12 to 14 keep the fills of 0 to 2. State 17 uses the same helper but lies outside the
    // hatched range of 11 to 15.
    m_sets[12] = HatchedOver(Green, White);
    m_sets[13] = HatchedOver(Yellow, White);
    m_sets[14] = HatchedOver(Pink, White);
    m_sets[17] = HatchedOver(LightGrey, White);
    // Has to follow the entry for state 7.
    m_defaultSet = m_sets[7];
}

const SColorSet& CColorPickerByState::GetColor(int state, const QString&) const
{
    return GetColorOfState(state);
}

const SColorSet& CColorPickerByState::GetColorOfState(int state) const
{
    const auto it = m_sets.find(state);
    return it != m_sets.end() ? it->second : m_defaultSet;
}
} // namespace AcsEditor
