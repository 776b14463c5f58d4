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
// The values of CBioDispenseParameters, copied as one.
struct SDispenseValues
{
    abstractcommands::EDispenseMode m_eDispenseMode = abstractcommands::EDispenseMode::FreeJet;
    int m_nDispenseHeight = -30;
    bool m_bDispenseTracking = true;
    int m_nDispenseTrackEnd = 0;
    bool m_bCLLDRecording = false;
    abstractcommands::EDVCMode m_eDVCMode = abstractcommands::EDVCMode::NoDVC;
    CVolume m_volExpectedVolume = 0.0;
    CVolume m_volUpperVolume = 0.0;
    CVolume m_volLowerVolume = 0.0;
    CVolume m_volRemainVolume = 0.0; // left in the tip after the dispense
#if SCRIPTMODEL_EDITOR_BUILD
    double m_dLossVolumePerDispense = 0.0;
#endif
    bool m_bPostMix = false;
    CBioMixData m_postMixData;
    abstractcommands::ELLDSensitivity m_eDispenseCLLDSensitivity = abstractcommands::ELLDSensitivity::Medium;
    int m_nNonCentricDx = 0;
    int m_nNonCentricDy = 0;
#if SCRIPTMODEL_EDITOR_BUILD
    int m_nSideStepX = 0;
    int m_nSideStepY = 0;
#endif
};

// Everything a transfer command needs to know about one dispense: mode and
// sensitivity of the surface search, height and tracking, the dispense volume
// check, the volume left in the tip, an optional post-mix and the recording of
// the capacitive signal. Reading takes every item; writing the items of the
// command context.
class CBioDispenseParameters : public ISerializedClass,
                               public ISerializerFactory,
                               public CKTracerSupport,
                               public SDispenseValues
{
public:
    CBioDispenseParameters();
    // The copy starts with fresh item meta data entries of its own.
    CBioDispenseParameters(const CBioDispenseParameters& other);
    // Copies the members and the item meta data states; the editor's build
    // keeps its own context.
    CBioDispenseParameters& operator=(const CBioDispenseParameters& other);
    ~CBioDispenseParameters() override;

    // ISerializedClass
    const char* GetClassName() const override { return "DispenseParameters"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: DispenseMode, DispenseCLLDSensitivity, DVCMode as texts.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // Every member but the context; volumes within 0.1.
    bool operator==(const CBioDispenseParameters& other) const;
    bool operator!=(const CBioDispenseParameters& other) const { return !(*this == other); }
    // The tracked items only: CLLDRecording (the editor's build also compares
    // the side steps and the loss volume).
    bool IsTrackedEqual(const CBioDispenseParameters& other) const;

    const char* GetContext() const { return m_pszContext; }
    void SetContext(const char* context) { m_pszContext = context; }

private:
    void RegisterItems();
    // The items the context writes, one bit per item in the build's order.
    unsigned int ItemsToWrite() const;

    const char* m_pszContext;
};
} // namespace SCRIPTMODEL_NS
