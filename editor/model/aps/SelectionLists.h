#pragma once

#include "AssayControls.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstring>

// An ordered list of controls or standards with the set of names read through
// the list's own element form. Inside an assay parameter set the list is
// written and read by the set's list items instead (duplicates kept there).
//
// Read in its own form, an entry whose name was read before is dropped and
// fails the list, and so does an entry that cannot be read.
template<typename Entry>
class CSelectionList : public ISerializedClass,
                       public CKTracerSupport,
                       public ILoaderErrorHandler,
                       public ISerializerFactory,
                       public QList<Entry>
{
public:
    CSelectionList() = default;
    CSelectionList(const CSelectionList& other)
        : ISerializedClass(other)
        , CKTracerSupport(other)
        , ILoaderErrorHandler(other)
        , ISerializerFactory(other)
        , QList<Entry>(other)
        , m_names(other.m_names)
    {}
    CSelectionList& operator=(const CSelectionList& other)
    {
        if (this != &other) {
            QList<Entry>::operator=(other);
            m_names = other.m_names;
        }
        return *this;
    }
    ~CSelectionList() override = default;

    // The element name of the entries.
    virtual const char* GetEntryName() const = 0;

    bool Serialize(ISerializer* serializer) override
    {
        serializer->SetErrorHandler(this);
        return serializer->SerializeList(GetEntryName(), this);
    }
    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }
    bool HandleNode(const char* name, const char* /*value*/) override { return RefuseUnloadableNode(*this, name); }

    bool LoadElement(ISerializer* serializer, const char* /*className*/) override
    {
        Entry entry;
        if (!serializer->SerializeObject(GetEntryName(), &entry))
            return false;
        if (m_names.contains(entry.GetName())) {
            OnDuplicate(entry);
            return false;
        }
        m_names.insert(entry.GetName());
        this->append(entry);
        return true;
    }
    bool StoreElements(ISerializer* serializer, const char* name) override
    {
        if (!name || std::strcmp(name, GetEntryName()) != 0)
            return true;
        bool result = true;
        for (Entry& entry : *this)
            result = serializer->SerializeObject(name, &entry) && result;
        return result;
    }

    // The names read through the list's own form.
    const QSet<QString>& GetNames() const { return m_names; }
    QList<Entry>& Entries() { return *this; }
    const QList<Entry>& Entries() const { return *this; }

protected:
    virtual void OnDuplicate(const Entry& /*entry*/) {}

private:
    QSet<QString> m_names;
};

class CSelectedQuantificationStandardList : public CSelectionList<CQuantificationStandard>
{
public:
    const char* GetClassName() const override { return "SelectedQuantificationStandardsList"; }
    const char* GetEntryName() const override { return "QuantificationStandard"; }

    // An entry of that name exists (exact text).
    bool ContainsStandard(const QString& name) const
    {
        for (const CQuantificationStandard& standard : *this)
            if (standard.GetName() == name)
                return true;
        return false;
    }
};

class CSelectedAssayControlList : public CSelectionList<CAssayControl>
{
public:
    const char* GetClassName() const override { return "SelectedAssayControls"; }
    const char* GetEntryName() const override { return "AssayControl"; }
};

class CAdditionalAssayControlList : public CSelectionList<CAdditionalAssayControl>
{
public:
    const char* GetClassName() const override { return "AdditionalAssayControlsList"; }
    const char* GetEntryName() const override { return "AdditionalAssayControl"; }

protected:
    void OnDuplicate(const CAdditionalAssayControl& entry) override
    {
        GetTracer().Error("Additional assay control '%s' already defined.",
                          CKTracer::Printable(entry.GetName()).constData());
    }
};
