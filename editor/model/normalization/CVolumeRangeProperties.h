#pragma once

#include "editor/model/pipetting/CPipettingInfo.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

// How the dilution buffer is pipetted for volumes up to MaxVolume: one entry of
// a normalization definition's diluent transfers. Its pipetting information
// writes the items of the context "DilutionBuffer".
class CVolumeRangeProperties : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    CVolumeRangeProperties();
    CVolumeRangeProperties(const CVolumeRangeProperties& other);
    CVolumeRangeProperties& operator=(const CVolumeRangeProperties& other);
    ~CVolumeRangeProperties() override = default;

    // ISerializedClass: MaxVolume, PipettingInfo.
    const char* GetClassName() const override { return "VolumeRangeProperties"; }
    bool Serialize(ISerializer* serializer) override;
    // CKTracerSupport
    const char* GetTracerCategory() const override { return "NormalizationDefinition"; }
    // ILoaderErrorHandler: traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    double GetMaxVolume() const { return m_dMaxVolume; }
    void SetMaxVolume(double volume) { m_dMaxVolume = volume; }
    CPipettingInfo& GetPipettingInfo() { return m_pipettingInfo; }
    const CPipettingInfo& GetPipettingInfo() const { return m_pipettingInfo; }

private:
    double m_dMaxVolume = 0.0; // the upper end of the volume range
    CPipettingInfo m_pipettingInfo;
};
