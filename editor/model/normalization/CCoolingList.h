#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// One cooling setting of a rack position: target temperature, tolerance band
// and whether the user may switch the cooling off.
class CCooling : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    const char* GetClassName() const override { return "Cooling"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "BioScript"; }
    bool HandleNode(const char* name, const char* value) override;

    int GetTarget() const { return m_nTarget; }
    void SetTarget(int target) { m_nTarget = target; }
    int GetToleranceBand() const { return m_nToleranceBand; }
    void SetToleranceBand(int band) { m_nToleranceBand = band; }
    bool IsUserAllowedToSwitchOffCooling() const { return m_bUserAllowedToSwitchOff; }
    void SetUserAllowedToSwitchOffCooling(bool allowed) { m_bUserAllowedToSwitchOff = allowed; }

    bool operator==(const CCooling& other) const
    {
        return m_nTarget == other.m_nTarget && m_nToleranceBand == other.m_nToleranceBand
               && m_bUserAllowedToSwitchOff == other.m_bUserAllowedToSwitchOff;
    }

private:
    // A new setting starts switched to 0 with no tolerance; a document sets it.
    int m_nTarget = 0;
    int m_nToleranceBand = 0;
    bool m_bUserAllowedToSwitchOff = false;
};

// The input, output and reagent cooling of a definition. Only version 2 is read.
class CCoolingList : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    static constexpr int SOFTWARE_VERSION = 2;

    const char* GetClassName() const override { return "CoolingList"; }
    bool Serialize(ISerializer* serializer) override;
    // Refuses a version of 3 or more and one below the lowest version.
    virtual bool CheckVersion(const QString& name, int lowestVersion);
    const char* GetTracerCategory() const override { return "AssayDefinitionManager"; }
    bool HandleNode(const char* name, const char* value) override;

    CCooling& InputCooling() { return m_input; }
    CCooling& OutputCooling() { return m_output; }
    CCooling& ReagentCooling() { return m_reagent; }
    const CCooling& InputCooling() const { return m_input; }
    const CCooling& OutputCooling() const { return m_output; }
    const CCooling& ReagentCooling() const { return m_reagent; }
    // The version read (2 for a list that was not read).
    int GetVersion() const { return m_nVersion; }

    bool operator==(const CCoolingList& other) const
    {
        return m_input == other.m_input && m_output == other.m_output && m_reagent == other.m_reagent;
    }

private:
    CCooling m_input;
    CCooling m_output;
    CCooling m_reagent;
    int m_nVersion = SOFTWARE_VERSION;
};
