#pragma once

#include "AbstractCommandEnums.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#if SCRIPTMODEL_EDITOR_BUILD
#include "CTransferList.h"

#include "editor/labware/address/CContainerAddr.h"
#endif

namespace SCRIPTMODEL_NS
{
// The values of CPipetParameters, copied as one.
struct SPipetValues
{
#if SCRIPTMODEL_EDITOR_BUILD
    QString m_strLiquidGroupName; // names a group of the liquid group list
    abstractcommands::EPipettingMode m_ePipettingMode = abstractcommands::EPipettingMode::OneToOne;
    CVolume m_volVolume = 0.0;
    bool m_bSingleChannelUse = false;
    abstractcommands::EWasteDispenseMode m_eWasteDispenseMode = abstractcommands::EWasteDispenseMode::WasteToSource;
    CTransferList m_transferList;
    CContainerAddr m_container;
#else
    QString m_strSource;
    QString m_strDestination;
    QString m_strReagent = QStringLiteral("unknown");
    QString m_strLiquidGroupName; // names a group of the liquid group list
    abstractcommands::EPipettingMode m_ePipettingMode = abstractcommands::EPipettingMode::OneToOne;
    CVolume m_volVolume = 0.0;
    CVolume m_volExpectedVolume = 0.0;
    bool m_bSingleChannelUse = false;
    abstractcommands::EWasteDispenseMode m_eWasteDispenseMode =
        abstractcommands::EWasteDispenseMode::WasteToLiquidWaste;
    CVolume m_volLossVolumePerTip = 0.0;
#endif
};

// What a pipetting command moves: pipetting mode, volumes, the names of source,
// reagent and destination, the liquid group by name, single-channel use, what
// happens with waste. The editor's build holds a transfer list and a container
// address instead of the names. Reading takes every item; writing the items of
// the command context, in the context's order.
class CPipetParameters : public ISerializedClass, public ISerializerFactory, public CKTracerSupport, public SPipetValues
{
public:
    CPipetParameters();
    CPipetParameters(const CPipetParameters& other);
    // Copies every member, the context included, and the item meta data states.
    CPipetParameters& operator=(const CPipetParameters& other);
    ~CPipetParameters() override;

    // ISerializedClass
    const char* GetClassName() const override { return "PipetParameters"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: PipettingMode and WasteDispenseMode as texts.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // The calculator's build compares the names, the modes, the volumes within
    // 0.1 and the context; the editor's the group name, the modes, the volume,
    // the transfer list and the container, not the context.
    bool operator==(const CPipetParameters& other) const;
    bool operator!=(const CPipetParameters& other) const { return !(*this == other); }

    // Text conversions of the enumerated members: a value without a text traces
    // the table's message and gives the fall-back text; a text that names no
    // value (any letter case is accepted) leaves the member unchanged.
    QString GetPipettingModeText() const;
    bool SetPipettingModeFromText(const QString& text);
    QString GetWasteDispenseModeText() const;
    bool SetWasteDispenseModeFromText(const QString& text);

    const char* GetContext() const { return m_pszContext; }
    void SetContext(const char* context) { m_pszContext = context; }

private:
    void RegisterItems();
    bool WriteItems(ISerializer* serializer);

    const char* m_pszContext;
};
} // namespace SCRIPTMODEL_NS
