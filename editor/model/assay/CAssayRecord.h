#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

class ISerializer;
class QString;

// Base of the records of an assay definition: their tracer category and the
// node handler that traces a node an item could not read and fails it (the
// element, and with it the definition, then fails to load).
class CAssayRecord : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    const char* GetTracerCategory() const override { return "AssayDefinitionManager"; }
    bool HandleNode(const char* name, const char* value) override;
};

// A record that writes a version element first. Files hold version 2; a record
// without the element is read as version 0 and accepted.
class CVersionedAssayRecord : public CAssayRecord
{
public:
    static constexpr int kSoftwareVersion = 2;

    // A version above kSoftwareVersion or below lowestVersion is traced as
    // refused under the record's name and answers false.
    virtual bool CheckVersion(const QString& name, int lowestVersion);

    int GetVersion() const { return m_nVersion; }

protected:
    // The version element (writing: kSoftwareVersion); when it was read or
    // written the answer is its check under the name, otherwise true.
    bool SerializeVersion(ISerializer* serializer, const char* elementName, const char* name);

    int m_nVersion = 0;
};
