#pragma once

#include "xmlbinding/ISerializeItemMetaData.h"
#include "xmlbinding/ISerializedClass.h"

// Item meta data of a member object of class T (a persisted class with ==):
// the kept value is a full copy of the member object.
template<typename T>
class CSerializeItemObjectMetaData : public ISerializeItemMetaData
{
public:
    CSerializeItemObjectMetaData() = default;
    CSerializeItemObjectMetaData(const QString& elementName, T* member)
        : ISerializeItemMetaData(elementName)
        , m_pMember(member)
    {
        if (m_pMember)
            m_savedValue = *m_pMember;
    }

    // A changed member object is written whole: every item of it is forced.
    bool ShouldWrite() override
    {
        if (IsForced() || IsDefined())
            return true;
        if (!IsChanged())
            return false;
        SetMemberItemsForced(1);
        return true;
    }
    void MarkDefined() override { SaveValue(); }
    void SaveValue() override
    {
        if (m_pMember)
            m_savedValue = *m_pMember;
    }
    void RestoreValue() override
    {
        if (m_pMember)
            *m_pMember = m_savedValue;
    }
    bool IsChanged() override { return m_pMember && !(*m_pMember == m_savedValue); }
    int GetKind() override { return KIND_OBJECT; }
    void OnForcedChanged(int forced) override { SetMemberItemsForced(forced); }

    T* GetMember() const { return m_pMember; }
    const T& GetSavedValue() const { return m_savedValue; }

private:
    void SetMemberItemsForced(int forced)
    {
        if (!m_pMember)
            return;
        for (ISerializeItemMetaData* item : static_cast<ISerializedClass*>(m_pMember)->GetItemMetaDataList().Items())
            item->SetForced(forced);
    }

    T m_savedValue {};
    T* m_pMember = nullptr;
};
