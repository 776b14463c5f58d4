/*
 * Serializes the four position patterns of a rack with the eluate block size, and edits and
 * compares them. Each pattern is an object of its own that wraps its positions in a list element,
 * so CPatternParameters only has to name the four and add the size.
 */
#include "CPatternParameters.h"

#include "core/serialize/CContainerSerialize.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

bool CAssayPositionPattern::Serialize(ISerializer* serializer)
{
    // The wrapper works on m_positions through its address and is needed only for the call that
    // follows.
    CContainerSerialize<QList<CAssayPosition>> positions("AssayPositions", &m_positions, "AssayPosition");
    serializer->SerializeObject("AssayPositions", &positions);
    return true;
}

bool CAssayPositionPattern::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

void CAssayPositionPattern::RemovePositions(const QString& liquidName, bool all)
{
    // The index moves on only past an entry that stays. Removal shifts the next entry into the
    // same place, so stepping there would skip it: removing all A from A, A, B deletes at index 0
    // twice, then passes B.
    for (qsizetype index = 0; index < m_positions.size();) {
        if (m_positions.at(index).GetLiquidName() != liquidName) {
            ++index;
            continue;
        }
        m_positions.removeAt(index);
        if (!all)
            return;
    }
}

bool CPatternParameters::Serialize(ISerializer* serializer)
{
    serializer->SerializeObject("InitialPattern", &m_initialPattern);
    serializer->SerializeObject("BeforeEluatePattern", &m_beforeEluatePattern);
    serializer->SerializeObject("AfterEluatePattern", &m_afterEluatePattern);
    serializer->SerializeObject("FinalPattern", &m_finalPattern);
    serializer->SerializeUInt("EluatePatternSize", &m_nEluatePatternSize);
    return true;
}

bool CPatternParameters::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CPatternParameters::operator==(const CPatternParameters& other) const
{
    return m_initialPattern == other.m_initialPattern && m_finalPattern == other.m_finalPattern
           && m_beforeEluatePattern == other.m_beforeEluatePattern && m_afterEluatePattern == other.m_afterEluatePattern
           && m_nEluatePatternSize == other.m_nEluatePatternSize;
}
