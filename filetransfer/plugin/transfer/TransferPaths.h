#pragma once

#include <QString>

class IOption;
class ItemInfo;

// Where a file type and a list entry live on each side: the type's sub directory below the
// local transfer root (the plug-in option "Dir") and below the current carrier's root.
namespace FileTransfer
{
class ICarrier;
}

namespace FileTransfer::TransferPaths
{
// The type's directory relative to a root; empty for a type without one (BACKUP).
QString TypeSubDir(int fileType);
QString LocalTypeDir(const IOption* pPluginOptions, int fileType);
QString CarrierTypeDir(const ICarrier* pCarrier, int fileType);
// The entry's name in the type's local or carrier directory, absolute.
QString LocalFilePath(const IOption* pPluginOptions, const ItemInfo& item);
QString CarrierFilePath(const ICarrier* pCarrier, const ItemInfo& item);
}
