/*
 * Builds the paths of file types and list entries by joining a root, the type's sub directory and
 * the entry's name. The local and the carrier side differ just in where the root comes from: the
 * plug-in option or the current carrier.
 */
#include "TransferPaths.h"

#include "console/contract/IOption.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/plugin/lists/ItemInfo.h"
#include "filetransfer/shared/filetypes/SubDir.h"

#include <QDir>

namespace FileTransfer::TransferPaths
{
QString TypeSubDir(int fileType)
{
    const SubDir* pSubDir = FindSubDir(EFileType(fileType));
    return pSubDir ? pSubDir->GetPath() : QString();
}

QString LocalTypeDir(const IOption* pPluginOptions, int fileType)
{
    // For a type without a sub directory filePath gets an empty name and returns the root itself.
    return QDir(pPluginOptions->GetOption(QLatin1String(FileTransferOptions::kDir)).toString())
        .filePath(TypeSubDir(fileType));
}

QString CarrierTypeDir(const ICarrier* pCarrier, int fileType)
{
    return QDir(pCarrier->GetCurrentCarrierDir()).filePath(TypeSubDir(fileType));
}

QString LocalFilePath(const IOption* pPluginOptions, const ItemInfo& item)
{
    // absoluteFilePath resolves a relative root against the working directory.
    return QDir(LocalTypeDir(pPluginOptions, item.m_nFileType)).absoluteFilePath(item.m_sName);
}

QString CarrierFilePath(const ICarrier* pCarrier, const ItemInfo& item)
{
    return QDir(CarrierTypeDir(pCarrier, item.m_nFileType)).absoluteFilePath(item.m_sName);
}
}
