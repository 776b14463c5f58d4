/*
 * Loads the printing module at the first call of Module or Error and keeps the outcome for the
 * rest of the process. A null result from Module means that loading failed, and Error then tells
 * why.
 */
#include "PrintingModule.h"

#include "PluginLog.h"

#include "editor/managers/log/CEditorLog.h"
#include "platform/sys/SharedLibrary.h"
#include "transferconfig/printing/TransferPrintingApi.h"

namespace TransferConfig::PrintingModule
{
namespace
{
const platform::SModuleObject<ITransferPrinting>& Loaded()
{
    // The initializer runs once, even with several threads. A failure is kept too: it is logged a
    // single time and loading is not tried again.
    static const platform::SModuleObject<ITransferPrinting> loaded = [] {
        // The module lies beside the plug-in.
        platform::SModuleObject<ITransferPrinting> result = platform::LoadModuleObject<ITransferPrinting>(
            reinterpret_cast<const void*>(&Loaded), QStringLiteral(TRANSFER_PRINTING_MODULE),
            TRANSFER_PRINTING_FUNCTION);
        if (!result.pObject) {
            result.error = QStringLiteral("cannot load the printing module: %1").arg(result.error);
            PluginLog().WriteAcsError(result.error);
        }
        return result;
    }();
    return loaded;
}
}

const ITransferPrinting* Module()
{
    return Loaded().pObject;
}

QString Error()
{
    return Loaded().error;
}
}
