#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A named list of texts, written as one String element per text named by the
// item name, inside the element under which the owner places the list.
class CStringList : public ISerializedClass,
                    public CKTracerSupport,
                    public ILoaderErrorHandler,
                    public ISerializerFactory
{
public:
    explicit CStringList(const QString& itemName = QString());
    CStringList(const CStringList& other);
    CStringList& operator=(const CStringList& other);
    ~CStringList() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "StringList"; }
    bool Serialize(ISerializer* serializer) override;

    // CKTracerSupport
    const char* GetTracerCategory() const override { return "BioScript"; }

    // ILoaderErrorHandler
    bool HandleNode(const char* name, const char* value) override;

    // ISerializerFactory: a text that cannot be read fails its list.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    QString GetItemName() const { return QString::fromUtf8(m_itemName); }
    bool IsEmpty() const { return m_strings.isEmpty(); }
    const QStringList& GetStrings() const { return m_strings; }
    void SetStrings(const QStringList& strings) { m_strings = strings; }
    void Append(const QString& text) { m_strings.append(text); }
    bool Contains(const QString& text) const { return m_strings.contains(text); }

    bool operator==(const CStringList& other) const
    {
        return m_itemName == other.m_itemName && m_strings == other.m_strings;
    }

private:
    QByteArray m_itemName;
    QStringList m_strings;
};
