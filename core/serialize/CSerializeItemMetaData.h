#pragma once

#include "core/xmlbinding/ISerializeItemMetaData.h"

// Item meta data of one member of type T: the member's address and the value
// kept at the last SaveValue or MarkDefined. Values are compared with == of T.
template<typename T>
class CSerializeItemMetaData : public ISerializeItemMetaData
{
public:
    CSerializeItemMetaData() = default;
    // Takes the first snapshot at once: an object that set its defaults before
    // making its items reports no change until a member is altered.
    CSerializeItemMetaData(const QString& elementName, T* member)
        : ISerializeItemMetaData(elementName), m_pMember(member)
    {
        if (m_pMember)
            m_savedValue = *m_pMember;
    }

    bool ShouldWrite() override { return IsForced() || IsDefined() || IsChanged(); }
    void MarkDefined() override
    {
        SaveValue();
        m_nDefined = 1;
    }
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
    int GetKind() override { return KIND_PLAIN; }

    T* GetMember() const { return m_pMember; }
    const T& GetSavedValue() const { return m_savedValue; }

protected:
    T m_savedValue{};
    T* m_pMember = nullptr;
};
