#pragma once

#include "AbstractCommandEnums.h"
#include "CBioMixStepData.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedEventClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// The values of CBioMixingParameters, copied as one.
struct SMixingValues
{
    static constexpr int kVersion = 2;

#if SCRIPTMODEL_EDITOR_BUILD
    double m_dMaxContainerVolume = 0.0; // largest container volume the set applies to
#endif
    abstractcommands::EAspirationMode m_eMixMode = abstractcommands::EAspirationMode::CLLD;
    abstractcommands::ELLDSensitivity m_eCLLDSensitivity = abstractcommands::ELLDSensitivity::Medium;
    abstractcommands::ELLDSensitivity m_ePLLDSensitivity = abstractcommands::ELLDSensitivity::Medium;
    int m_nMaxDeltaLLD = 0;
    int m_nMaxZHeightTolerance = -1;
    bool m_bCLLDRecording = false;
    bool m_bPLLDRecording = false;
    bool m_bUpdateLL = false;
    std::vector<CBioMixStepData> m_steps; // in the order they run
    unsigned int m_uNrMixRepetitions = 0; // how often the step list is repeated
    int m_nVersion = kVersion;
};

// The parameter set of a mix command: level detection, the ordered mix steps
// and how often they are repeated. In the editor's build a set also carries the
// largest container volume it applies to; the editor's pipet-mix command keeps
// one set per container volume.
class CBioMixingParameters : public ISerializedClass,
                             public ISerializedEventClass,
                             public ISerializerFactory,
                             public CKTracerSupport,
                             public SMixingValues
{
public:
    CBioMixingParameters();
    CBioMixingParameters(const CBioMixingParameters& other);
    CBioMixingParameters& operator=(const CBioMixingParameters& other);
    ~CBioMixingParameters() override;

    // ISerializedClass
    const char* GetClassName() const override { return "MixParameters"; }
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override { return this; }

    // ISerializedEventClass: reading starts from a default set (the editor's
    // build keeps the context), so steps are never appended to old ones.
    bool OnBeginReading() override;
    bool OnEndReading() override { return true; }

    // ISerializerFactory: MixMode, CLLDSensitivity, PLLDSensitivity as texts.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // Modes, sensitivities, numbers, flags and steps; not the context, not the
    // version (nor, in the editor's build, the container volume).
    bool operator==(const CBioMixingParameters& other) const;
    bool operator!=(const CBioMixingParameters& other) const { return !(*this == other); }

    const char* GetContext() const { return m_pszContext; }
    void SetContext(const char* context) { m_pszContext = context; }

private:
    void RegisterItems();

    const char* m_pszContext = nullptr;
};
} // namespace SCRIPTMODEL_NS
