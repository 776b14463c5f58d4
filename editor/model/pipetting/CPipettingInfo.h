#pragma once

#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/commands/CDataACTransferBase.h"
#include "scriptmodel/commands/TCommand.h"

// How one liquid of a definition document is pipetted (the sample, a reagent,
// the master mix, the dilution buffer ...): a transfer command of the editor's
// protocol model with a class name of its own. It holds the pipetting, tip-usage,
// aspirate and dispense parameter sets of a transfer; its owner gives the four
// sets one command context before they are written.
class CPipettingInfo : public SCRIPTMODEL_NS::TCommand<CPipettingInfo, SCRIPTMODEL_NS::CDataACTransferBase>
{
public:
    static constexpr const char* kElementName = "PipettingInfo";
    // Pipetting information of older script item versions is not loaded.
    static constexpr int kLowestVersion = 3;

    CPipettingInfo() = default;
    CPipettingInfo(const CPipettingInfo& other) = default;
    // The script item part, the liquid group with the states of its items and
    // the four parameter sets.
    CPipettingInfo& operator=(const CPipettingInfo& other);
    ~CPipettingInfo() override = default;

    // The items of a transfer command; a version read below kLowestVersion
    // fails the element.
    bool Serialize(ISerializer* serializer) override;
    // The check of a transfer command, and no version below lowestVersion.
    bool CheckVersion(const QString& name, int lowestVersion) override;
    // Nothing is fixed: every parameter keeps what its set's defaults or the file give.
    bool ApplyFixedParameters() override { return true; }

    // The command context of all four parameter sets (a text of static life).
    void SetContext(const char* context) { SetParameterContexts(context); }
    const char* GetContext() const { return m_pipetParameters.GetContext(); }

    // The volume of the pipetting parameter set.
    double GetVolume() const { return m_pipetParameters.m_volVolume.GetValue(); }

    // The same object, or equal transfer commands.
    bool operator==(const CPipettingInfo& other) const { return IsEqualTransfer(&other); }
    bool operator!=(const CPipettingInfo& other) const { return !(*this == other); }
};
