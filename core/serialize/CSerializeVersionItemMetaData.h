#pragma once

#include "CSerializeItemMetaData.h"

// The version item of a versioned class (an Int item written first). It
// knows the owner's item list: an object that was read and not changed is
// written with the version it was read with, a changed one with the current
// version.
class CSerializeVersionItemMetaData : public CSerializeItemMetaData<int>
{
public:
    CSerializeVersionItemMetaData() = default;
    CSerializeVersionItemMetaData(const QString& elementName, int* member, CSerializeItemMetaDataList* ownerList);

    bool ShouldWrite() override;
    int GetKind() override { return KIND_VERSION; }
    // Takes the other item's owner list.
    virtual void AssignOwnerList(const CSerializeVersionItemMetaData& other); // slot 10

protected:
    // True when another item of the owner's list reports a change.
    bool IsAnyOtherItemChanged() const;

    CSerializeItemMetaDataList* m_pOwnerList = nullptr;
};
