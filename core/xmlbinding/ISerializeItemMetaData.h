#pragma once

#include <QString>

#include <vector>

// Item meta data of one persisted member: its element name, whether it was
// read (or copied as read) and whether it is forced to be written. The
// templates over the member types derive from it.
class ISerializeItemMetaData
{
public:
    enum EKind
    {
        KIND_PLAIN = 0,
        KIND_OBJECT = 1,
        KIND_VERSION = 2
    };

    ISerializeItemMetaData() = default;
    explicit ISerializeItemMetaData(const QString& elementName) : m_strElementName(elementName) {}

    virtual bool ShouldWrite() = 0;                          // slot 0
    virtual void MarkDefined() = 0;                          // slot 1: keep the member's value, mark defined
    virtual void SaveValue() = 0;                            // slot 2: keep the member's value
    virtual void RestoreValue() = 0;                         // slot 3
    virtual bool IsChanged() = 0;                            // slot 4
    virtual int GetKind() = 0;                               // slot 5
    virtual ~ISerializeItemMetaData() = default;             // slot 6
    virtual void Assign(const ISerializeItemMetaData& other) // slot 7
    {
        m_nDefined = other.m_nDefined;
        m_strElementName = other.m_strElementName;
        m_nForced = other.m_nForced;
    }
    virtual void OnForcedChanged(int /*forced*/) {} // slot 8
    virtual void SetForced(int forced)              // slot 9
    {
        m_nForced = forced;
        OnForcedChanged(forced);
    }

    const QString& GetElementName() const { return m_strElementName; }
    void SetElementName(const QString& name) { m_strElementName = name; }
    bool IsDefined() const { return m_nDefined != 0; }
    void SetDefined(bool defined) { m_nDefined = defined ? 1 : 0; }
    bool IsForced() const { return m_nForced != 0; }

protected:
    ISerializeItemMetaData(const ISerializeItemMetaData&) = default;
    ISerializeItemMetaData& operator=(const ISerializeItemMetaData&) = default;

    int m_nDefined = 0;
    QString m_strElementName;
    int m_nForced = 0;
};

// The ordered list of an object's item meta data; it owns its items.
// Copying a list never copies items: a copy starts empty, and assignment
// carries over the defined marks of same-named items.
class CSerializeItemMetaDataList
{
public:
    CSerializeItemMetaDataList() = default;
    CSerializeItemMetaDataList(const CSerializeItemMetaDataList&) {}
    CSerializeItemMetaDataList& operator=(const CSerializeItemMetaDataList& other)
    {
        if (this == &other)
            return *this;
        for (ISerializeItemMetaData* theirs : other.m_items) {
            ISerializeItemMetaData* mine = Find(theirs->GetElementName());
            if (!mine)
                continue;
            if (theirs->IsDefined())
                mine->MarkDefined();
            else
                mine->SaveValue();
        }
        return *this;
    }
    ~CSerializeItemMetaDataList()
    {
        for (ISerializeItemMetaData* item : m_items)
            delete item;
    }

    // Takes the item unless one of the same element name is listed already
    // (then false, and the caller keeps the item).
    bool Add(ISerializeItemMetaData* item)
    {
        if (!item || Find(item->GetElementName()))
            return false;
        m_items.push_back(item);
        return true;
    }

    ISerializeItemMetaData* Find(const QString& elementName) const
    {
        for (ISerializeItemMetaData* item : m_items)
            if (item->GetElementName() == elementName)
                return item;
        return nullptr;
    }
    // The same for a Latin-1 name, compared without making a string of it.
    ISerializeItemMetaData* Find(QLatin1String elementName) const
    {
        for (ISerializeItemMetaData* item : m_items) {
            const QString& name = item->GetElementName();
            if (name.size() == elementName.size() && name == elementName)
                return item;
        }
        return nullptr;
    }

    const std::vector<ISerializeItemMetaData*>& Items() const { return m_items; }

private:
    std::vector<ISerializeItemMetaData*> m_items;
};
