#pragma once

#include "CWorklistEntry.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"

#include <vector>

// The samples an instrument is to process, in order (root element "Worklist").
// Not signed.
class CWorklist : public ISerializedClass, public ILoaderErrorHandler
{
public:
    static constexpr unsigned int SOFTWARE_VERSION = 2;

    CWorklist() = default;
    ~CWorklist() override = default;

    const char* GetClassName() const override { return "Worklist"; }
    bool Serialize(ISerializer* serializer) override;

    // A version other than 1 or 2 fails the work list.
    bool HandleNode(const char*, const char*) override { return false; }

    unsigned int GetVersion() const { return m_nVersion; }

    std::vector<CWorklistEntry> m_entries;

private:
    unsigned int m_nVersion = SOFTWARE_VERSION;
};
