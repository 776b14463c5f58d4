#pragma once

#include "CSerializeItemMetaData.h"
#include "core/xmlbinding/ISerializedClass.h"

// Item meta data of a member object of class T (a persisted class with ==):
// the kept value is a full copy of the member object. Keeping the value does
// not mark the item defined; a changed member object is written whole.
template<typename T>
class CSerializeItemObjectMetaData : public CSerializeItemMetaData<T>
{
public:
    using CSerializeItemMetaData<T>::CSerializeItemMetaData;

    bool ShouldWrite() override
    {
        if (this->IsForced() || this->IsDefined())
            return true;
        if (!this->IsChanged())
            return false;
        SetMemberItemsForced(1);
        return true;
    }
    void MarkDefined() override { this->SaveValue(); }
    int GetKind() override { return ISerializeItemMetaData::KIND_OBJECT; }
    void OnForcedChanged(int forced) override { SetMemberItemsForced(forced); }

private:
    // Every item of the member object's own meta data list is forced (or released).
    void SetMemberItemsForced(int forced)
    {
        if (!this->m_pMember)
            return;
        for (ISerializeItemMetaData* item :
             static_cast<ISerializedClass*>(this->m_pMember)->GetItemMetaDataList().Items())
            item->SetForced(forced);
    }
};
