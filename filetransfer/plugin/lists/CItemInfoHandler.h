#pragma once

#include "ItemInfo.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>

class CProcEvent;
class IOption;

namespace FileTransfer
{
class ICarrier;
// The entries of both transfer lists for one file type, gathered for one list update: the
// local directory of the type (site 0) and the same type on the carrier (site 1: the
// instrument's file manager or the drive), ordered by name without regard to case. In
// comparison mode ("ColorMode") entries of the two sites are paired by name and marked
// identical, newer or older by their modification times; every entry without a partner gets
// an empty counterpart, so that the local and the remote entries, each taken in order, stand
// opposite each other row by row.
class CItemInfoHandler : public CKTracerSupport
{
public:
    CItemInfoHandler(const IOption* pConsoleOptions, const IOption* pPluginOptions, const ICarrier* pCarrier);
    ~CItemInfoHandler() override;

    // Rebuilds the entries; false only when the instrument's list could not be read (the
    // event tells why). File type -1 gives no entries.
    bool Update(int fileType, CProcEvent& event);

    const QList<ItemInfo>& GetEntries() const { return m_entries; }

    // One entry per plain file of the directory (no folders, links or hidden files).
    void AddLocalFileInfos(int fileType, int site, const QString& directory, QList<ItemInfo>& entries) const;
    // The instrument's files of the type.
    bool AddRemoteFileInfos(int fileType, const IOption* pConsoleOptions, QList<ItemInfo>& entries,
                            CProcEvent& event) const;

    // Pairs and marks the entries (ordered by name). Names that are equal pair first; names
    // that differ only in case pair only when neither has a partner of its exact name, and no
    // entry pairs twice. Unpaired entries stay single with an empty counterpart.
    static void EnsureParity(QList<ItemInfo>& entries);

    // Orders entries by name without regard to case, keeping the order of equal names.
    static void Sort(QList<ItemInfo>& entries);

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

private:
    const IOption* m_pConsoleOptions;
    const IOption* m_pPluginOptions;
    const ICarrier* m_pCarrier;
    QList<ItemInfo> m_entries;
};

} // namespace FileTransfer
