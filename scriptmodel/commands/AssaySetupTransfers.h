#pragma once

// The editor's transfer commands of an assay setup, one per kind of liquid the
// setup moves. They impose no fixed values and leave the command context of
// their parameter sets to the record that holds them. Editor's build only.

#include "CDataACTransferBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
template<typename Derived>
class TAssaySetupTransfer : public TCommand<Derived, CDataACTransferBase>
{
public:
    // The transfer base's items; nothing of its own.
    bool Serialize(ISerializer* serializer) override { return this->SerializeTransfer(serializer, nullptr); }
    // Every parameter keeps what its set's defaults or the file give.
    bool ApplyFixedParameters() override { return true; }
};

class CDataACTransferMMXReagent : public TAssaySetupTransfer<CDataACTransferMMXReagent>
{
public:
    static constexpr const char* kElementName = "TransferMMXReagent";
};

class CDataACTransferMMX : public TAssaySetupTransfer<CDataACTransferMMX>
{
public:
    static constexpr const char* kElementName = "TransferMMX";
};

class CDataACTransferStdCtrl : public TAssaySetupTransfer<CDataACTransferStdCtrl>
{
public:
    static constexpr const char* kElementName = "TransferStdCtrl";
};

class CDataACTransferDilEluateToAssay : public TAssaySetupTransfer<CDataACTransferDilEluateToAssay>
{
public:
    static constexpr const char* kElementName = "TransferDilEluateToAssay";
};

class CDataACTransferDiluentToAssay : public TAssaySetupTransfer<CDataACTransferDiluentToAssay>
{
public:
    static constexpr const char* kElementName = "TransferDiluentToAssay";
};

class CDataACTransferDiluentToNorm : public TAssaySetupTransfer<CDataACTransferDiluentToNorm>
{
public:
    static constexpr const char* kElementName = "TransferDiluentToNorm";
};

class CDataACTransferEluateToAssay : public TAssaySetupTransfer<CDataACTransferEluateToAssay>
{
public:
    static constexpr const char* kElementName = "TransferEluateToAssay";
};

class CDataACTransferEluateToNorm : public TAssaySetupTransfer<CDataACTransferEluateToNorm>
{
public:
    static constexpr const char* kElementName = "TransferEluateToNorm";
};
} // namespace SCRIPTMODEL_NS
