#pragma once

#include "console/contract/IPlugin.h"

// The plug-in's classes live in namespace FileTransfer. These stay in the global namespace:
// - this interface: callers ask the plug-in object for it by its Qt name and id (the object
//   answers qt_metacast with the name its Q_INTERFACES spells), as for IPlugin itself;
// - the list entry ItemInfo (lists/ItemInfo.h) with its states and sites: it travels in QVariant
//   under the meta type name "ItemInfo", which a namespace would change.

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
