#pragma once

#include "console/contract/IPlugin.h"

// The file transfer plug-in's own interface: the console plug-in that moves files between the
// local data directories, USB drives and the instrument, and answers every party's question for
// the local directory of a file type.
class IFileTransfer : public IPlugin
{
public:
    ~IFileTransfer() override = default;
};

#define KFILETRANSFER_INTERFACE_IID "com.Kelmora.DeskSuite.IFileTransfer/1.0"
Q_DECLARE_INTERFACE(IFileTransfer, KFILETRANSFER_INTERFACE_IID)
