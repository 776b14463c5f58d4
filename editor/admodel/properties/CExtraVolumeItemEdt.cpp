/*
 * Wraps a heap-held extra volume record and forwards reads and writes to it. Copies duplicate the
 * record instead of sharing it. Because the copy operations are declared and no move operations
 * are, moving an entry copies it too, so m_pItem is never left null.
 */
#include "editor/admodel/properties/CExtraVolumeItemEdt.h"

#include "editor/model/assay/CExtraVolumeList.h"

namespace AcsEditor
{
CExtraVolumeItemEdt::CExtraVolumeItemEdt() : m_pItem(std::make_unique<CExtraVolumeItem>()) {}

CExtraVolumeItemEdt::CExtraVolumeItemEdt(const CExtraVolumeItem& item) : m_pItem(std::make_unique<CExtraVolumeItem>())
{
    *m_pItem = item;
}

CExtraVolumeItemEdt::CExtraVolumeItemEdt(const CExtraVolumeItemEdt& other) : CExtraVolumeItemEdt(*other.m_pItem) {}

CExtraVolumeItemEdt& CExtraVolumeItemEdt::operator=(const CExtraVolumeItemEdt& other)
{
    // Self-assignment skips the record's own assignment.
    if (this != &other)
        *m_pItem = *other.m_pItem;
    return *this;
}

// Defined here because unique_ptr needs the complete CExtraVolumeItem to delete it, and the header
// only declares that class.
CExtraVolumeItemEdt::~CExtraVolumeItemEdt() = default;

unsigned int CExtraVolumeItemEdt::GetMaxReactions() const
{
    return m_pItem->m_uMaxNumberReactions;
}

void CExtraVolumeItemEdt::SetMaxReactions(const unsigned int& maxReactions)
{
    m_pItem->m_uMaxNumberReactions = maxReactions;
}

double CExtraVolumeItemEdt::GetExtraVolume() const
{
    return m_pItem->m_dExtraVolumeForMastermixInMicroLitre;
}

// Goes through the record's setter so that its check applies; SetMaxReactions writes the field
// directly, unchecked.
void CExtraVolumeItemEdt::SetExtraVolume(const double& extraVolume)
{
    m_pItem->SetExtraVolumeForMastermixInMicroLitre(extraVolume);
}

bool CExtraVolumeItemEdt::operator==(const CExtraVolumeItemEdt& other) const
{
    return GetMaxReactions() == other.GetMaxReactions() && GetExtraVolume() == other.GetExtraVolume();
}
}
