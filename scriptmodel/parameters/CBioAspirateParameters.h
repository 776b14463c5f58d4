#pragma once

#include "AbstractCommandEnums.h"
#include "CBioMixData.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

namespace SCRIPTMODEL_NS
{
// The values of CBioAspirateParameters, copied as one.
struct SAspirateValues
{
    abstractcommands::EAspirationMode m_eAspirationMode = abstractcommands::EAspirationMode::CLLD;
#if !SCRIPTMODEL_EDITOR_BUILD
    bool m_bEnableAbsoluteLLForAutoLLD = false; // absolute level for AutoCLLD and AutoPLLD
    bool m_bEnableLessSample = false;           // deprecated by LessSampleHandling; never persisted
    abstractcommands::ELessSampleHandling m_eLessSampleHandling = abstractcommands::ELessSampleHandling::No;
    CVolume m_volMinAspirationVolume = 0.0;
    abstractcommands::EMinPresenceHandling m_eMinPresenceHandling = abstractcommands::EMinPresenceHandling::No;
    double m_dMinPresenceVolume = 0.0;
#endif
    int m_nImmersionDepth = 15;
    int m_nAspirationHeight = 0;
    int m_nAspirationTrackEnd = 0;
    abstractcommands::ENewLLDMode m_eNewLLD = abstractcommands::ENewLLDMode::BeforeEachAspiration;
    bool m_bCLLDMonitoring = false;
    bool m_bPMonitoring = false;
    bool m_bCLLDRecording = false;
    bool m_bPLLDRecording = false;
    bool m_bCRecording = false;
    bool m_bPRecording = false;
#if SCRIPTMODEL_EDITOR_BUILD
    bool m_bHandleLLDMin = false;
#endif
    CVolume m_volSpitbackVolume = 0.0;
    CVolume m_volWasteVolume = 0.0;
    bool m_bPreMix = false;
    abstractcommands::EPreMixMode m_ePreMixMode = abstractcommands::EPreMixMode::BeforeEachAspiration;
    CBioMixData m_preMixData;
    abstractcommands::ELLDSensitivity m_eAspirationCLLDSensitivity = abstractcommands::ELLDSensitivity::Medium;
    abstractcommands::ELLDSensitivity m_eAspirationPLLDSensitivity = abstractcommands::ELLDSensitivity::Medium;
    int m_nMaxDeltaLLD = 10;
    int m_nMaxZHeightTolerance = -1;
    bool m_bUpdateLL = false;
    int m_nNonCentricDx = 0;
    int m_nNonCentricDy = 0;
};

// Everything a pipetting command needs to know about one aspiration: how the
// liquid level is found, heights and tracking of the tip, monitoring and
// recording, spit-back and waste volumes and an optional pre-mix. Reading takes
// every item the set knows; writing writes the items of the command context.
class CBioAspirateParameters : public ISerializedClass,
                               public ISerializerFactory,
                               public CKTracerSupport,
                               public SAspirateValues
{
public:
    CBioAspirateParameters();
    // The copy starts with fresh item meta data entries of its own.
    CBioAspirateParameters(const CBioAspirateParameters& other);
    // Copies the members and the item meta data states; the editor's build
    // keeps its own context.
    CBioAspirateParameters& operator=(const CBioAspirateParameters& other);
    ~CBioAspirateParameters() override;

    // ISerializedClass
    const char* GetClassName() const override { return "AspirateParameters"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: the enumeration items as texts.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // Every member but the context (the editor's build compares the context
    // too); volumes within 0.1.
    bool operator==(const CBioAspirateParameters& other) const;
    bool operator!=(const CBioAspirateParameters& other) const { return !(*this == other); }
    // The tracked items only: the recording flags (and, in the calculator's
    // build, NewLLD and the minimum presence settings).
    bool IsTrackedEqual(const CBioAspirateParameters& other) const;

    const char* GetContext() const { return m_pszContext; }
    void SetContext(const char* context) { m_pszContext = context; }

private:
    void RegisterItems();
#if SCRIPTMODEL_EDITOR_BUILD
    // Whether the context writes the set (it writes all items or none).
    bool ContextWritesItems() const;
#else
    // The items the context writes, one bit per item in reading order.
    unsigned int ItemsToWrite() const;
#endif

    const char* m_pszContext;
};
} // namespace SCRIPTMODEL_NS
