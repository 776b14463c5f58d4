#include "CItemInfoHandler.h"

#include "console/contract/ConsoleSession.h"
#include "console/contract/IOption.h"
#include "core/broker/CInetAddress.h"
#include "core/cdr/CLocalTimeCache.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/plugin/transfer/TransferPaths.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/FileStatus.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <vector>

namespace FileTransfer
{
namespace
{
// Seconds since 1970 as an unsigned 32-bit count; an invalid time or one outside the count's
// range is its largest value.
quint32 Seconds(const QDateTime& time)
{
    if (!time.isValid())
        return std::numeric_limits<quint32>::max();
    const qint64 seconds = time.toSecsSinceEpoch();
    if (seconds < 0 || seconds > qint64(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return quint32(seconds);
}

// Marks a pair of entries of the two sites by their modification times.
void Compare(ItemInfo& a, ItemInfo& b)
{
    const quint32 ta = Seconds(a.m_modified);
    const quint32 tb = Seconds(b.m_modified);
    if (ta == tb) {
        a.m_nState = b.m_nState = ITEM_IDENTICAL;
    } else if (ta < tb) {
        a.m_nState = ITEM_OLDER;
        b.m_nState = ITEM_NEWER;
    } else {
        a.m_nState = ITEM_NEWER;
        b.m_nState = ITEM_OLDER;
    }
}

ItemInfo EmptyCounterpart(const ItemInfo& entry)
{
    ItemInfo empty = entry;
    empty.m_nState = ITEM_EMPTY;
    empty.m_nSite = 1 - entry.m_nSite;
    return empty;
}

// One row of the two lists: a local and a remote entry (either may be an empty counterpart).
struct SRow
{
    ItemInfo local;
    ItemInfo remote;
};
}

CItemInfoHandler::CItemInfoHandler(const IOption* pConsoleOptions, const IOption* pPluginOptions,
                                   const ICarrier* pCarrier)
    : m_pConsoleOptions(pConsoleOptions), m_pPluginOptions(pPluginOptions), m_pCarrier(pCarrier)
{}

CItemInfoHandler::~CItemInfoHandler() = default;

void CItemInfoHandler::Sort(QList<ItemInfo>& entries)
{
    std::stable_sort(entries.begin(), entries.end());
}

bool CItemInfoHandler::Update(int fileType, CProcEvent& event)
{
    m_entries.clear();
    if (fileType < 0)
        return true;
    bool result = true;
    AddLocalFileInfos(fileType, SITE_LOCAL, TransferPaths::LocalTypeDir(m_pPluginOptions, fileType), m_entries);
    const int carrier = m_pCarrier->GetCurrentCarrierType();
    if (carrier == CARRIER_REMOTE)
        result = AddRemoteFileInfos(fileType, m_pConsoleOptions, m_entries, event);
    else if (carrier == CARRIER_DRIVE)
        AddLocalFileInfos(fileType, SITE_REMOTE, TransferPaths::CarrierTypeDir(m_pCarrier, fileType), m_entries);
    Sort(m_entries);
    if (m_pPluginOptions->GetOption(QLatin1String(FileTransferOptions::kColorMode)).toBool() && carrier != CARRIER_NONE)
        EnsureParity(m_entries);
    return result;
}

void CItemInfoHandler::AddLocalFileInfos(int fileType, int site, const QString& directory,
                                         QList<ItemInfo>& entries) const
{
    const QDir dir(directory);
    GetTracer().Debug("Directory for local file info. is %s", CKTracer::Printable(dir.absolutePath()).constData());
    // A folder that is not there lists nothing. One status call per file, its times turned into local time through the cache: asking Qt
    // for each file's local times makes the C library look at the time-zone file three times
    // per file, which is most of the cost of a large folder.
    CLocalTimeCache& localTimes = CLocalTimeCache::Recent();
    for (const QString& name : platform::ListFileNames(dir.path())) {
        platform::SFileStatus status;
        if (!platform::ReadFileStatus(dir.filePath(name), status) || !status.IsPlain())
            continue; // a link, a folder or a special file, or gone since the folder was read
        const qint64 created = status.birthMs >= 0 ? status.birthMs : status.changeMs;
        entries.append(ItemInfo(FileInfo(name, status.size, localTimes.LocalFieldsAt(created),
                                         localTimes.LocalFieldsAt(status.modifiedMs),
                                         localTimes.LocalFieldsAt(status.accessedMs), false),
                                fileType, site, ITEM_SINGLE));
    }
}

bool CItemInfoHandler::AddRemoteFileInfos(int fileType, const IOption* pConsoleOptions, QList<ItemInfo>& entries,
                                          CProcEvent& event) const
{
    const SConsoleSession session = SConsoleSession::Read(pConsoleOptions);
    GetTracer().Debug("Host is %s, port is %d", CKTracer::Printable(session.host).constData(), session.port);
    const CInetAddress address(session.host.toLatin1().toStdString(), session.port);
    CRemoteFileManagerStub stub(address);
    GetTracer().Debug("session id is %s", CKTracer::Printable(session.sessionId.left(8)).constData());
    std::vector<FileInfo> infos;
    if (!stub.GetFileInfos(EFileType(fileType), infos, session.sessionId, event))
        return false;
    for (const FileInfo& info : infos)
        entries.append(ItemInfo(info, fileType, SITE_REMOTE, ITEM_SINGLE));
    return true;
}

void CItemInfoHandler::EnsureParity(QList<ItemInfo>& entries)
{
    QList<ItemInfo> paired;
    paired.reserve(entries.size() * 2);
    for (qsizetype start = 0; start < entries.size();) {
        // One group: the entries whose names are equal without regard to case.
        qsizetype end = start + 1;
        while (end < entries.size() && !(entries.at(start) < entries.at(end)))
            ++end;
        QList<ItemInfo> locals, remotes;
        for (qsizetype i = start; i < end; ++i)
            (entries.at(i).m_nSite == SITE_LOCAL ? locals : remotes).append(entries.at(i));

        std::vector<SRow> rows;
        // Equal names first.
        for (qsizetype l = 0; l < locals.size();) {
            const auto exact = std::find_if(remotes.begin(), remotes.end(),
                                            [&](const ItemInfo& r) { return r.m_sName == locals.at(l).m_sName; });
            if (exact == remotes.end()) {
                ++l;
                continue;
            }
            SRow row{locals.takeAt(l), *exact};
            remotes.erase(exact);
            Compare(row.local, row.remote);
            rows.push_back(row);
        }
        // Then names that differ only in case, one to one, neither having an exact partner.
        while (!locals.isEmpty() && !remotes.isEmpty()) {
            SRow row{locals.takeFirst(), remotes.takeFirst()};
            Compare(row.local, row.remote);
            rows.push_back(row);
        }
        for (const ItemInfo& single : locals)
            rows.push_back(SRow{single, EmptyCounterpart(single)});
        for (const ItemInfo& single : remotes)
            rows.push_back(SRow{EmptyCounterpart(single), single});
        for (const SRow& row : rows) {
            paired.append(row.local);
            paired.append(row.remote);
        }
        start = end;
    }
    entries = paired;
}

} // namespace FileTransfer
