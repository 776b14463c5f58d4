#pragma once

#include <QString>

class ITransferPrinting;

namespace TransferConfig
{
// The page's printing module (libkTransferPrinting, with Qt Print Support and the printing
// system). It is loaded the first time a printer is chosen or a test page printed, once per
// process, from the plug-in's own folder, else from the program's folder.
namespace PrintingModule
{
// The module, or null when it cannot be loaded (an error is traced once; Error() tells why).
const ITransferPrinting* Module();
// Why the module could not be loaded, naming its file; empty when it is loaded.
QString Error();
}
}
