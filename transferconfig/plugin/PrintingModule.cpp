#include "PrintingModule.h"

#include "PluginLog.h"

#include "editor/managers/log/CEditorLog.h"
#include "platform/sys/SharedLibrary.h"
#include "transferconfig/printing/TransferPrintingApi.h"

namespace TransferConfig::PrintingModule
{
namespace
{
struct CLoadedPrinting
{
    const ITransferPrinting* pModule = nullptr;
    QString error;
};

const CLoadedPrinting& Loaded()
{
    static const CLoadedPrinting loaded = [] {
        CLoadedPrinting result;
        platform::CSharedLibrary library;
        TransferPrintingFunction function = nullptr;
        // The module lies beside the plug-in.
        if (library.LoadBeside(reinterpret_cast<const void*>(&Loaded), QStringLiteral(TRANSFER_PRINTING_MODULE)))
            function = library.ResolveFunction<TransferPrintingFunction>(TRANSFER_PRINTING_FUNCTION);
        if (function)
            result.pModule = function();
        if (!result.pModule) {
            result.error = QStringLiteral("cannot load the printing module: %1").arg(library.ErrorString());
            PluginLog().WriteAcsError(result.error);
        }
        // The module stays in the process when the handle goes (see CSharedLibrary).
        return result;
    }();
    return loaded;
}
}

const ITransferPrinting* Module()
{
    return Loaded().pModule;
}

QString Error()
{
    return Loaded().error;
}
}
