/*
 * Supplies the builder functions that turn document nodes into command objects. One template
 * serves every command class: it tests the node against the class's element name, creates the
 * command and lets the serializer fill it. RegisterScriptItemBuilders hands one instance of the
 * template per class to the given builder interface, and the build setting decides which set of
 * classes is registered.
 */
#include "CScriptItemFactory.h"
#include "scriptmodel/commands/CDataACPipetMix.h"
#include "scriptmodel/commands/MetaCommands.h"

#if SCRIPTMODEL_EDITOR_BUILD
#include "scriptmodel/commands/AssaySetupTransfers.h"
#else
#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CDataACAddLiquid.h"
#include "scriptmodel/commands/CDataACLiquidToWaste.h"
#include "scriptmodel/commands/CDataACTransferEluate.h"
#include "scriptmodel/commands/CDataACTransferSample.h"
#include "scriptmodel/commands/DeviceCommands.h"
#endif

#include "core/xmlbinding/ISerializer.h"

#include <memory>
#include <new>

namespace SCRIPTMODEL_NS
{
namespace
{
// The builder of one command class: the node must be an object element of the
// class's element name; the command is created and read from it.
template<typename C>
IScriptItem* BuildCommand(ISerializer* serializer)
{
    // Without an object to fill, this call only asks whether the node fits, so a node meant for
    // another builder costs no allocation.
    if (!serializer->SerializeObject(C::kElementName, nullptr))
        return nullptr;
    // The nothrow form makes a failed allocation a null pointer, which the next condition turns
    // into a null result. The unique_ptr deletes the command again when reading it fails.
    std::unique_ptr<C> command(new (std::nothrow) C);
    if (!command || !serializer->SerializeObject(C::kElementName, command.get()))
        return nullptr;
    // From here the caller owns the command and has to delete it.
    return command.release();
}
} // namespace

void RegisterScriptItemBuilders(IScriptItemBuilder& builder)
{
#if SCRIPTMODEL_EDITOR_BUILD
    // A class can be listed here if it has a kElementName, a default constructor and a conversion
    // to IScriptItem pointer. CDataACPipetMix and CDataMCBioFBBegin are the two classes registered
    // in both builds; the transfers between them belong to the editor build alone.
    builder.AddBuilder(&BuildCommand<CDataACPipetMix>);
    builder.AddBuilder(&BuildCommand<CDataACTransferMMXReagent>);
    builder.AddBuilder(&BuildCommand<CDataACTransferMMX>);
    builder.AddBuilder(&BuildCommand<CDataACTransferStdCtrl>);
    builder.AddBuilder(&BuildCommand<CDataACTransferDilEluateToAssay>);
    builder.AddBuilder(&BuildCommand<CDataACTransferDiluentToAssay>);
    builder.AddBuilder(&BuildCommand<CDataACTransferDiluentToNorm>);
    builder.AddBuilder(&BuildCommand<CDataACTransferEluateToAssay>);
    builder.AddBuilder(&BuildCommand<CDataACTransferEluateToNorm>);
    builder.AddBuilder(&BuildCommand<CDataMCBioFBBegin>);
#else
    // Each builder accepts its own element name only, so the order of these calls doesn't matter
    // as long as the names differ. A new command class needs its line here, or this function
    // offers no builder for its element.
    builder.AddBuilder(&BuildCommand<CDataACAirDry>);
    builder.AddBuilder(&BuildCommand<CDataACLoadRodcover>);
    builder.AddBuilder(&BuildCommand<CDataACMixExtractor>);
    builder.AddBuilder(&BuildCommand<CDataACMoveCartridge>);
    builder.AddBuilder(&BuildCommand<CDataACMoveConveyor>);
    builder.AddBuilder(&BuildCommand<CDataACIncubateExtractor>);
    builder.AddBuilder(&BuildCommand<CDataACIncubateLysis>);
    builder.AddBuilder(&BuildCommand<CDataACSeparate>);
    builder.AddBuilder(&BuildCommand<CDataACSetEluateTemperature>);
    builder.AddBuilder(&BuildCommand<CDataACSetLysisPosition>);
    builder.AddBuilder(&BuildCommand<CDataACSetLysisTemperature>);
    builder.AddBuilder(&BuildCommand<CDataACUnloadRodcover>);
    builder.AddBuilder(&BuildCommand<CDataACPipetMix>);
    builder.AddBuilder(&BuildCommand<CDataACTransferSample>);
    builder.AddBuilder(&BuildCommand<CDataACAddIC>);
    builder.AddBuilder(&BuildCommand<CDataACAddLiquid>);
    builder.AddBuilder(&BuildCommand<CDataACLiquidToWaste>);
    builder.AddBuilder(&BuildCommand<CDataACTransferEluate>);
    builder.AddBuilder(&BuildCommand<CDataMCBatchLink>);
    builder.AddBuilder(&BuildCommand<CDataMCBioFBBegin>);
    builder.AddBuilder(&BuildCommand<CDataMCParallelExecutionBegin>);
    builder.AddBuilder(&BuildCommand<CDataMCParallelExecutionEnd>);
    builder.AddBuilder(&BuildCommand<CDataMCParallelExecutionSeparator>);
    builder.AddBuilder(&BuildCommand<CDataMCTimeSpanBegin>);
    builder.AddBuilder(&BuildCommand<CDataMCTimeSpanEnd>);
    builder.AddBuilder(&BuildCommand<CDataMCWaitBegin>);
    builder.AddBuilder(&BuildCommand<CDataMCWaitEnd>);
    builder.AddBuilder(&BuildCommand<CDataMCWaitForTimer>);
#endif
}
} // namespace SCRIPTMODEL_NS
