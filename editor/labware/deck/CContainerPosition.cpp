/*
 * Models one place in a rack, which owns at most one container and works out where it stands on
 * the deck. The container keeps a plain pointer back to its position, so code that creates or
 * clones one sets that pointer straight afterwards. The rack is not owned and may be null; it
 * hears of changes made by SetContainerOfType, but not of those made by copying.
 */
#include "CContainerPosition.h"

#include "CRack.h"
#include "CSlot.h"
#include "DeckDump.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CTipContainerType.h"
#include "platform/klog/CKTracer.h"

CContainerPosition::CContainerPosition(const CDeckCoordinate& offset, const QString& name, CRack* rack, int index)
    : m_offset(offset), m_strName(name), m_pRack(rack), m_iIndex(index)
{}

CContainerPosition::CContainerPosition(const CContainerPosition& other)
    : CKTracerSupport(other)
    , m_offset(other.m_offset)
    , m_extraOffset(other.m_extraOffset)
    , m_strName(other.m_strName)
    , m_pRack(other.m_pRack)
    , m_pContainer(other.m_pContainer ? other.m_pContainer->Clone() : nullptr)
    , m_iIndex(other.m_iIndex)
{
    // A clone comes unplaced, so it must be pointed at this object and not at the position it was
    // copied from.
    if (m_pContainer)
        m_pContainer->SetPosition(this);
}

CContainerPosition& CContainerPosition::operator=(const CContainerPosition& other)
{
    if (this != &other) {
        m_offset = other.m_offset;
        m_extraOffset = other.m_extraOffset;
        m_strName = other.m_strName;
        m_pRack = other.m_pRack;
        m_pContainer = other.m_pContainer ? other.m_pContainer->Clone() : nullptr;
        if (m_pContainer)
            m_pContainer->SetPosition(this);
        m_iIndex = other.m_iIndex;
    }
    return *this;
}

CContainerPosition::~CContainerPosition() = default;

CDeckCoordinate CContainerPosition::GetAbsolutePosition(bool applyModuleCorrection) const
{
    CDeckCoordinate position = m_pRack ? m_pRack->GetPosition(false) : CDeckCoordinate();
    // The offset's z counts downward: with the rack at z 100 and an offset z of 20, the position
    // lies at 80, before the extra offset is added with its sign unchanged.
    position.Add(m_offset.GetX(), m_offset.GetY(), -m_offset.GetZ());
    position.Add(m_extraOffset);
    if (applyModuleCorrection && m_pRack && m_pRack->GetSlot())
        position = m_pRack->GetSlot()->AdjustPosition(position);
    return position;
}

bool CContainerPosition::SetContainerOfType(const CContainerType* containerType)
{
    if (!containerType)
        return false;
    // The rack is told while the old container is still in place; the assignment below destroys
    // it, and pointers to it go stale.
    if (m_pContainer && m_pRack)
        m_pRack->OnContainerRemoved(*this);
    if (const CLiquidContainerType* liquid = containerType->AsLiquidContainerType())
        m_pContainer = std::make_unique<CLiquidContainer>(liquid);
    else
        m_pContainer = std::make_unique<CTipContainer>(containerType->AsTipContainerType());
    m_pContainer->SetPosition(this);
    if (m_pRack)
        m_pRack->OnContainerAdded(*this);
    return true;
}

CContainerAddr CContainerPosition::GetContainerAddr() const
{
    // Without a rack or slot the address carries a default slot address, but still the index and
    // name.
    const CSlot* slot = m_pRack ? m_pRack->GetSlot() : nullptr;
    return CContainerAddr(slot ? slot->GetSlotAddr() : CSlotAddr(), m_iIndex, m_strName);
}

bool CContainerPosition::Dump(QStringList& lines) const
{
    if (!m_pContainer) {
        GetTracer().Info("   Empty container position.");
        return true;
    }
    DeckDumpLine(*this, lines, " Container Position: name: %s, index: %d", qPrintable(m_strName), m_iIndex);
    return m_pContainer->Dump(lines);
}
