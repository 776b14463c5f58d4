#pragma once

#include "CDataItem.h"
#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/liquids/CLiquidGroup.h"
#include "scriptmodel/parameters/CPipetParameters.h"
#include "scriptmodel/parameters/CTipUsageParameters.h"

namespace SCRIPTMODEL_NS
{
// Base of the pipetting commands: a liquid group (not persisted by the
// command), the pipetting parameter set ("PipetParamSet") and the tip-usage
// parameter set ("TipUsageParamSet").
class CDataACPipetBase : public CDataItem
{
public:
    CDataACPipetBase() = default;
    CDataACPipetBase(const CDataACPipetBase& other) = default;

    // Checks the version under the name "ScriptItem", whatever name is given.
    bool CheckVersion(const QString& name, int lowestVersion) override;
#if SCRIPTMODEL_EDITOR_BUILD
    // The same object, or equal items, liquid groups and parameter sets.
    bool IsEqualPipetting(const CDataACPipetBase* other) const;
#else
    // The other entry holds a pipetting command.
    bool IsCompatible(const IScriptItem* other) const override;
    // The same object, or equal items, liquid groups and parameter sets.
    virtual bool IsEqualPipetting(const CDataACPipetBase* other) const;
#endif
    // The dispense mode the command dispenses with (abstractcommands::EDispenseMode).
    virtual int GetDispenseMode() const = 0;
    // Imposes the command's fixed values after reading, warning for each value
    // the protocol held otherwise.
    virtual bool ApplyFixedParameters() = 0;

    bool Serialize(ISerializer* serializer) override;

    CLiquidGroup m_liquidGroup;
    CPipetParameters m_pipetParameters;
    CTipUsageParameters m_tipUsageParameters;

protected:
    void CheckParameters() override
    {
        ApplyFixedParameters();
    }
#if SCRIPTMODEL_EDITOR_BUILD
    // For the assignments of derived records: the script item part, the liquid
    // group with the states of its items, the pipetting and tip-usage sets.
    void AssignPipetting(const CDataACPipetBase& other);
#endif
};
} // namespace SCRIPTMODEL_NS
