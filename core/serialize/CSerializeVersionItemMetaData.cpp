/*
 * Decides which version number an object is written with by asking the other items of the owner's
 * list whether they changed; the decision can overwrite the version member itself.
 */
#include "CSerializeVersionItemMetaData.h"

CSerializeVersionItemMetaData::CSerializeVersionItemMetaData(const QString& elementName, int* member,
                                                             CSerializeItemMetaDataList* ownerList)
    : CSerializeItemMetaData<int>(elementName, member), m_pOwnerList(ownerList)
{}

bool CSerializeVersionItemMetaData::IsAnyOtherItemChanged() const
{
    if (!m_pOwnerList)
        return false;
    for (ISerializeItemMetaData* item : m_pOwnerList->Items())
        if (item != this && item->IsChanged())
            return true;
    return false;
}

bool CSerializeVersionItemMetaData::ShouldWrite()
{
    if (IsForced() || IsAnyOtherItemChanged())
        return true; // the current version is written
    // With 2 kept from reading and 3 now in the member, 2 goes back into the member and is
    // written.
    if (IsDefined())
        RestoreValue(); // unchanged: keep the version the object was read with
    return true;
}

void CSerializeVersionItemMetaData::AssignOwnerList(const CSerializeVersionItemMetaData& other)
{
    m_pOwnerList = other.m_pOwnerList;
}
