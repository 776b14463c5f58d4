#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

// A list of labware ids read from a small unsigned file of the labware
// folder: the root element holds one text element per id.
class CLabwareIdList : public ISerializedClass,
                       public CKTracerSupport,
                       public ILoaderErrorHandler,
                       public ISerializerFactory
{
public:
    // The texts that tell the two lists apart.
    struct STexts
    {
        const char* rootElement;
        const char* itemElement;
        const char* fileName;
        const char* readTrace;
        const char* missingTrace;
        const char* failureTrace;
    };

    explicit CLabwareIdList(const STexts& texts) : m_texts(texts) {}

    const char* GetClassName() const override { return m_texts.rootElement; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }
    bool HandleNode(const char* name, const char* value) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // Traces the ids read; always true.
    bool Check(QString& errors) const;

    const STexts& GetTexts() const { return m_texts; }
    const QStringList& GetIds() const { return m_ids; }
    void Clear() { m_ids.clear(); }

private:
    STexts m_texts;
    QStringList m_ids;
};

// "ReagentLabwareList.xml": the labware that may hold reagents.
class CReagentLabwareList : public CLabwareIdList
{
public:
    CReagentLabwareList();
};

// "DilutionLabwareList.xml": the labware that may be used for dilutions.
class CDilutionLabwareList : public CLabwareIdList
{
public:
    CDilutionLabwareList();
};
