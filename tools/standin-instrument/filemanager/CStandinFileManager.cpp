/*
 * Stores, sends, lists and removes files for remote clients, with one folder per file type below a
 * root folder. Serve decodes a request by its operation name, calls the matching method and
 * encodes the outcome; a refusal travels in the event and the result flag. Requests that touch
 * files pass Admit first. Uploads and updates then share ReceiveChunk, which gathers chunks in a
 * part file, while downloads keep an open file between calls. Both kinds of transfer live in maps
 * guarded by m_lock, and each new chunk first clears out the stale entries.
 */
#include "CStandinFileManager.h"

#include "tools/standin-instrument/CStandinSessionManager.h"

#include "core/cdr/CNetStream.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/CProcEventListMarshaller.h"
#include "core/stubs/SessionIdText.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cstdio>

KLOG_FILE_CATEGORY("Standin.FileManager")

namespace
{
// Lies below the same root as the type folders, since std::rename, which puts a finished file in
// place, does not in general work across file systems.
const QString kPartialFolder = QStringLiteral(".partial");

FileInfo InfoOf(const QFileInfo& file)
{
    return FileInfo(file, false);
}

// The transfers of the session in a map of transfers by key (the session first).
template<typename Map>
qint64 CountOfSession(const Map& transfers, const QString& sessionId)
{
    // Relies on the session id being the first element of TransferKey. Callers hold m_lock,
    // because the map must not change during the count.
    return std::count_if(transfers.begin(), transfers.end(),
                         [&](const auto& entry) { return std::get<0>(entry.first) == sessionId; });
}
} // namespace

// The configuration is copied, but the session manager is kept by reference and must outlive this
// object.
CStandinFileManager::CStandinFileManager(CStandinContext& context, CStandinSessionManager& sessions,
                                         const CStandinFileManagerConfig& config)
    : CStandinServant<IRemoteFileManager>(context), m_sessions(sessions), m_config(config)
{
    QDir root(m_config.GetRoot());
    // mkpath also creates missing parents, so this makes the root folder itself when it does not
    // exist yet.
    root.mkpath(kPartialFolder);
    // Parts of transfers of an earlier run can never be completed.
    QDir partial(root.filePath(kPartialFolder));
    // Hidden is needed to find names with a leading dot as well. Only files are listed, so a
    // subfolder would stay.
    for (const QString& name : partial.entryList(QDir::Files | QDir::Hidden))
        partial.remove(name);
    // The folder names must match those of GetTypeDirectory. Existing folders keep their content.
    for (const auto& entry : m_config.GetTypes())
        root.mkpath(FileTypeToText(entry.first));
}

CStandinFileManager::~CStandinFileManager()
{
    // Comes first, so that the servant is no longer registered when its part files and maps go.
    // Open downloads need no step of their own: their QFile closes when the map is destroyed.
    COrb::UnregisterService(this);
    for (const auto& upload : m_uploads)
        QFile::remove(upload.second.partPath);
}

QString CStandinFileManager::GetTypeDirectory(EFileType type) const
{
    return QDir(m_config.GetRoot()).filePath(FileTypeToText(type));
}

void CStandinFileManager::SetStoreCheck(const QString& folder, StandinStoreCheck check)
{
    // The canonical path resolves links and relative parts, so different spellings of one folder
    // give one key; ReceiveChunk builds its lookup key in the same way. A folder that does not
    // exist has an empty canonical path and gets no check, so the folder must have been created
    // before this call.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    // A second check for the same folder replaces the first.
    m_storeChecks[canonical] = std::move(check);
}

// The tests run in the order right, type, action, name, and the first that fails decides the
// event. No lock is taken here, so callers may take m_lock afterwards.
bool CStandinFileManager::Admit(const QString& sessionId, EFileType type, EActionType action, const QString& name,
                                IProcEvent& event)
{
    if (!m_sessions.CheckRight(sessionId, QLatin1String(FileTransferRight), event)) {
        // The code only selects the log text; the client gets the event as CheckRight left it.
        if (event.GetCode() == CStandinSessionManager::RightMissing)
            KLOG_FILE_TRACER().Info("Refused a request of the session %s: its user lacks the file transfer right",
                                    CKTracer::Printable(ShortSessionId(sessionId)).constData());
        else
            KLOG_FILE_TRACER().Info("Refused a request of the unknown session %s",
                                    CKTracer::Printable(ShortSessionId(sessionId)).constData());
        return false;
    }
    const auto offered = m_config.GetTypes().find(type);
    if (offered == m_config.GetTypes().end()) {
        event.Set(FileManagerCode::FileTypeNotSupported, ERROR, FileTypeToText(type));
        return false;
    }
    // Listing needs any action of the type, every other request its own.
    const bool allowed = action == ACTION_NONE ? offered->second != ACTION_NONE : (offered->second & action) != 0;
    // The offered actions are a bit mask. A type offered with upload and download only gives zero
    // for a removal and is refused, but may still be listed.
    if (!allowed) {
        event.Set(FileManagerCode::ActionNotAllowed, ERROR, FileTypeToText(type), ActionTypeToText(action));
        return false;
    }
    // The name is appended to the type's folder to form a path, so it may not bring path parts of
    // its own. Listing has no name and skips this test.
    if (action != ACTION_NONE && !IsBareFileName(name)) {
        event.Set(FileManagerCode::FileInvalid, ERROR, name);
        return false;
    }
    // Serve fills the event from the request, so without the reset a successful reply would carry
    // back whatever the client had sent.
    event.Reset();
    return true;
}

bool CStandinFileManager::GetFileTypes(std::vector<EFileType>& types, const QString& sessionId, IProcEvent& event)
{
    SessionInfo session;
    // The session is fetched only to learn whether it exists. The file transfer right is not asked
    // for, so a user without it still sees the offered types.
    if (!m_sessions.GetSession(sessionId, session, event))
        return false;
    for (const auto& entry : m_config.GetTypes())
        types.push_back(entry.first);
    event.Reset();
    return true;
}

// A missing right is not an error here: the answer is true with ACTION_NONE. Only an unknown
// session or a type that is not offered gives false.
bool CStandinFileManager::GetAllowedAction(EFileType type, EActionType& actions, const QString& sessionId,
                                           IProcEvent& event)
{
    SessionInfo session;
    if (!m_sessions.GetSession(sessionId, session, event))
        return false;
    const auto offered = m_config.GetTypes().find(type);
    if (offered == m_config.GetTypes().end()) {
        actions = ACTION_NONE;
        event.Set(FileManagerCode::FileTypeNotSupported, ERROR, FileTypeToText(type));
        return false;
    }
    // A user without the file transfer right may take no action.
    actions = m_context.config.HasRight(session.m_sAccount, QLatin1String(FileTransferRight)) ? offered->second
                                                                                              : ACTION_NONE;
    event.Reset();
    return true;
}

// Differs from UploadFile only in the action. As the action is part of the transfer key, an update
// and an upload with the same name and transfer id stay separate transfers.
bool CStandinFileManager::UpdateFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                                     const QByteArray& chunk, bool last, IProcEvent& event)
{
    return ReceiveChunk(ACTION_UPDATE, type, info, sessionId, transferId, chunk, last, event);
}

bool CStandinFileManager::UploadFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                                     const QByteArray& chunk, bool last, IProcEvent& event)
{
    return ReceiveChunk(ACTION_UPLOAD, type, info, sessionId, transferId, chunk, last, event);
}

// Called once per chunk: the first chunk creates the entry in m_uploads, later ones find it by
// key, and the last moves the part file to its target. Once the entry has been found or made,
// every failure removes both it and the part file, so the client has to start over.
bool CStandinFileManager::ReceiveChunk(EActionType action, EFileType type, const FileInfo& info,
                                       const QString& sessionId, qint32 transferId, const QByteArray& chunk, bool last,
                                       IProcEvent& event)
{
    if (!Admit(sessionId, type, action, info.m_sName, event))
        return false;
    const QString target = QDir(GetTypeDirectory(type)).filePath(info.m_sName);
    // A new file must be new, an update needs the file.
    auto conflict = [&]() -> bool {
        // Asked before the first chunk, so that a hopeless transfer collects no data, and again
        // after the last, because the target may have appeared or vanished in between.
        const bool exists = QFileInfo::exists(target);
        if (action == ACTION_UPLOAD && exists) {
            event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName, QStringLiteral("the file exists already"));
            return true;
        }
        if (action == ACTION_UPDATE && !exists) {
            event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName, QStringLiteral("the file does not exist"));
            return true;
        }
        return false;
    };

    // Held to the end, so writing, the store check and the rename of one chunk finish before
    // another transfer proceeds. The mutex is not recursive: a store check must not call back into
    // SetStoreCheck or a transfer.
    std::lock_guard<std::mutex> guard(m_lock);
    // Runs before the lookup, so abandoned transfers do not count against the limits and an
    // expired one is not continued under its old key.
    DropStaleTransfers();
    const TransferKey key{sessionId, transferId, type, info.m_sName, action};
    auto upload = m_uploads.find(key);
    if (upload == m_uploads.end()) {
        if (conflict())
            return false;
        const CStandinFileManagerConfig::SLimits& limits = m_config.GetLimits();
        const qint64 ofSession = CountOfSession(m_uploads, sessionId);
        // The new transfer is not in the map yet, hence the comparison with >=: with a limit of 4,
        // a session holding 4 is refused its fifth. Later chunks of a known transfer do not come
        // through here.
        if (ofSession >= limits.partFilesPerSession || qint64(m_uploads.size()) >= limits.partFiles) {
            event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName,
                      QStringLiteral("too many unfinished transfers"));
            KLOG_FILE_TRACER().Warn("Refused the transfer of '%s': %d unfinished transfers of the session, %d in all",
                                    CKTracer::Printable(info.m_sName).constData(), int(ofSession),
                                    int(m_uploads.size()));
            return false;
        }
        // A random name keeps apart transfers that carry the same file name, for instance from two
        // sessions.
        const QString part = QDir(QDir(m_config.GetRoot()).filePath(kPartialFolder))
                                 .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)
                                           + QStringLiteral(".part"));
        upload = m_uploads.emplace(key, SUpload{part, QDateTime()}).first;
    }
    // Each chunk renews the time, so the stale limit measures the pause between chunks and not the
    // length of the whole transfer.
    upload->second.lastUse = QDateTime::currentDateTimeUtc();
    const QString partPath = upload->second.partPath;
    // Ends a transfer that already has its entry. It returns false so that callers can pass the
    // result straight on.
    auto fail = [&](const QString& reason) {
        QFile::remove(partPath);
        m_uploads.erase(key);
        event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName, reason);
        KLOG_FILE_TRACER().Error("Transfer of '%s' failed: %s", CKTracer::Printable(info.m_sName).constData(),
                                 CKTracer::Printable(reason).constData());
        return false;
    };

    // The part files may not grow beyond the limits of the session and of all sessions.
    const CStandinFileManagerConfig::SLimits& limits = m_config.GetLimits();
    // Tested before writing, so a part file does not exceed the limit even for a moment. With a
    // session limit of 100 bytes and 90 held, a chunk of 10 passes and one of 11 drops the
    // transfer.
    const qint64 sessionBytes = PartBytes(&sessionId) + chunk.size();
    const qint64 allBytes = PartBytes(nullptr) + chunk.size();
    if (sessionBytes > limits.partBytesPerSession || allBytes > limits.partBytes) {
        KLOG_FILE_TRACER().Warn(
            "Dropped the transfer of '%s': the unfinished transfers would hold %lld bytes of the session, "
            "%lld in all",
            CKTracer::Printable(info.m_sName).constData(), sessionBytes, allBytes);
        return fail(QStringLiteral("the unfinished transfers hold too much data"));
    }
    // Opened anew for each chunk, so no file handle is held between calls. The first chunk creates
    // the file, even an empty chunk, which is how a file of zero length arrives.
    QFile part(partPath);
    if (!part.open(QIODevice::WriteOnly | QIODevice::Append) || part.write(chunk) != chunk.size())
        return fail(part.errorString());
    // Flushes the data, so that the store check and the rename see the complete content.
    part.close();
    // PartBytes adds up these counters, so they grow only by what has been written.
    upload->second.bytes += chunk.size();
    if (!last)
        return true;

    // conflict has set its own event. The transfer is dropped without fail, which would replace
    // that event; the same holds for a refusal by the store check below.
    if (conflict()) {
        QFile::remove(partPath);
        m_uploads.erase(key);
        return false;
    }
    // The folder's check sees the whole file before anything is stored.
    const auto check = m_storeChecks.find(QFileInfo(GetTypeDirectory(type)).canonicalFilePath());
    // The check gets the intended name as well, because the part file's own name says nothing
    // about it. A folder without a check goes straight on.
    if (check != m_storeChecks.end() && !check->second(partPath, info.m_sName, event)) {
        QFile::remove(partPath);
        m_uploads.erase(key);
        KLOG_FILE_TRACER().Warn("Refused '%s' of type %s: %d", CKTracer::Printable(info.m_sName).constData(),
                                CKTracer::Printable(FileTypeToText(type)).constData(), event.GetCode());
        return false;
    }
    // Set after the last write, which would change the time again, and before the rename, so the
    // file appears in place with its time. Without a valid time it keeps the time of writing, and
    // a failure to set it does not fail the transfer.
    if (info.m_modified.isValid()) {
        QFile stamped(partPath);
        if (stamped.open(QIODevice::ReadWrite))
            stamped.setFileTime(info.m_modified, QFileDevice::FileModificationTime);
    }
    // rename replaces an existing file in one step.
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("the file cannot be put in place"));
    // Only the entry is left to remove: the part file has become the target.
    m_uploads.erase(key);
    KLOG_FILE_TRACER().Info("Received '%s' of type %s", CKTracer::Printable(info.m_sName).constData(),
                            CKTracer::Printable(FileTypeToText(type)).constData());
    return true;
}

// Called once per chunk. Of the incoming info only the name is used, and it must be the same each
// time, as it is part of the key; the position is kept here and not sent by the client. On success
// info, chunk and last are overwritten.
bool CStandinFileManager::DownloadFile(EFileType type, FileInfo& info, const QString& sessionId, qint32 transferId,
                                       QByteArray& chunk, bool& last, IProcEvent& event)
{
    if (!Admit(sessionId, type, ACTION_DOWNLOAD, info.m_sName, event))
        return false;

    std::lock_guard<std::mutex> guard(m_lock);
    DropStaleTransfers();
    const TransferKey key{sessionId, transferId, type, info.m_sName, ACTION_DOWNLOAD};
    auto found = m_downloads.find(key);
    if (found == m_downloads.end()) {
        const CStandinFileManagerConfig::SLimits& limits = m_config.GetLimits();
        const qint64 ofSession = CountOfSession(m_downloads, sessionId);
        // Each download holds an open file, so this limit also bounds the file handles in use.
        if (ofSession >= limits.downloadsPerSession || qint64(m_downloads.size()) >= limits.downloads) {
            event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName, QStringLiteral("too many open downloads"));
            KLOG_FILE_TRACER().Warn("Refused the download of '%s': %lld open downloads of the session, %lld in all",
                                    CKTracer::Printable(info.m_sName).constData(), ofSession,
                                    qint64(m_downloads.size()));
            return false;
        }
        found = m_downloads.emplace(key, SDownload()).first;
    }
    SDownload& download = found->second;
    download.lastUse = QDateTime::currentDateTimeUtc();

    // The file is opened with the first chunk and stays open, with its information, until the
    // last chunk has gone or the download fails or goes stale.
    auto failed = [&]() {
        // Destroys the entry, and with it the open file, so the references download and file are
        // dead afterwards and callers must return at once.
        m_downloads.erase(key);
        event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName, QStringLiteral("the file cannot be read"));
        return false;
    };
    // A null file marks the first chunk. A folder or an unreadable file fails here, which also
    // removes the entry just made.
    if (!download.file) {
        const QString path = QDir(GetTypeDirectory(type)).filePath(info.m_sName);
        const QFileInfo fileInfo(path);
        download.file = std::make_unique<QFile>(path);
        if (!fileInfo.isFile() || !download.file->open(QIODevice::ReadOnly))
            return failed();
        download.info = InfoOf(fileInfo);
        download.size = download.file->size();
    }
    QFile& file = *download.file;
    // Reading normally leaves the position at the offset, so the seek is seldom needed.
    if (file.pos() != download.offset && !file.seek(download.offset))
        return failed();
    // The chunks come from one buffer kept with the transfer; the file is sent at the size it
    // had when it was opened, and ends early where it has become shorter since.
    const qint64 wanted = std::max<qint64>(
        0, std::min<qint64>(m_config.GetDownloadChunkSize(), download.size - download.offset));
    download.buffer.resize(qsizetype(wanted));
    const qint64 got = wanted > 0 ? file.read(download.buffer.data(), wanted) : 0;
    if (got < 0)
        return failed();
    // A short read leaves unused bytes at the end of the buffer, which must not be sent.
    download.buffer.truncate(qsizetype(got));
    // The assignment shares the data instead of copying it. Should the chunk still be held when
    // the next call resizes the buffer, Qt first gives the buffer data of its own.
    chunk = download.buffer;
    download.offset += got;
    // A file of 2000 bytes in chunks of 1000 ends with the second chunk, without an empty one
    // after it. A short read also ends the transfer, since otherwise the client would go on asking
    // for bytes that are gone.
    last = download.offset >= download.size || got < wanted;
    info = download.info;
    // Comes after info and chunk have been filled, because the entry they are taken from is
    // destroyed here.
    if (last)
        m_downloads.erase(key);
    return true;
}

bool CStandinFileManager::GetFileInfos(EFileType type, std::vector<FileInfo>& infos, const QString& sessionId,
                                       IProcEvent& event)
{
    if (!Admit(sessionId, type, ACTION_NONE, QString(), event))
        return false;
    const QDir directory(GetTypeDirectory(type));
    // Unfinished uploads do not show up, as their part files lie in a folder of their own. Hidden
    // files are included, and the list is sorted by name.
    for (const QFileInfo& file : directory.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // Only what a client may ask for by name.
        if (IsBareFileName(file.fileName()))
            infos.push_back(InfoOf(file));
    }
    return true;
}

bool CStandinFileManager::RemoveFile(EFileType type, const QString& fileName, const QString& sessionId,
                                     IProcEvent& event)
{
    if (!Admit(sessionId, type, ACTION_REMOVE, fileName, event))
        return false;
    const QString path = QDir(GetTypeDirectory(type)).filePath(fileName);
    // The test for a file keeps folders from being removed. An unfinished update of the file is
    // left alone; its last chunk then finds no target and fails.
    if (!QFileInfo(path).isFile() || !QFile::remove(path)) {
        event.Set(FileManagerCode::TransferFailed, ERROR, fileName, QStringLiteral("the file cannot be removed"));
        return false;
    }
    KLOG_FILE_TRACER().Info("Removed '%s' of type %s", CKTracer::Printable(fileName).constData(),
                            CKTracer::Printable(FileTypeToText(type)).constData());
    return true;
}

bool CStandinFileManager::Notify(quint32 /*first*/, quint32 /*second*/, quint32 /*third*/, const QString& /*text*/,
                                 std::list<CProcEvent>& events)
{
    // Serve marshals the same list back, so clearing it is what makes the reply empty.
    events.clear();
    return true;
}

// No timer calls this: it runs with the chunks of uploads, updates and downloads. An abandoned
// part file therefore stays until the next such request or the destructor.
void CStandinFileManager::DropStaleTransfers()
{
    // Kept in UTC like lastUse, so a change of local time does not matter. At 12:00 a transfer
    // last used at 11:49 is dropped, and one used at exactly 11:50 stays.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-60 * StaleTransferMinutes);
    for (auto upload = m_uploads.begin(); upload != m_uploads.end();) {
        if (upload->second.lastUse < limit || !m_sessions.IsOpen(std::get<0>(upload->first))) {
            QFile::remove(upload->second.partPath);
            // erase returns the next entry, so the iterator advances by itself only when nothing
            // was erased.
            upload = m_uploads.erase(upload);
        } else {
            ++upload;
        }
    }
    for (auto download = m_downloads.begin(); download != m_downloads.end();) {
        if (download->second.lastUse < limit || !m_sessions.IsOpen(std::get<0>(download->first)))
            download = m_downloads.erase(download);
        else
            ++download;
    }
}

// Adds up the counters in memory without looking at the disk. A null sessionId means all sessions.
qint64 CStandinFileManager::PartBytes(const QString* sessionId) const
{
    qint64 bytes = 0;
    for (const auto& [key, upload] : m_uploads) {
        if (!sessionId || std::get<0>(key) == *sessionId)
            bytes += upload.bytes;
    }
    return bytes;
}

// The order of reads and writes in each branch is the wire format and must not change. Arguments
// are read completely and found valid before the operation runs, so a malformed request has no
// effect. The return value says only whether the request was served: a refused operation still
// returns true, with false in the encoded result.
bool CStandinFileManager::Serve(CServerRequest& request)
{
    const std::string operation = request.GetOperation();
    IDecoder* in = request.GetRequestStream();
    IEncoder* out = request.GetReplyStream();
    CNetStream inStream(in);
    CNetStream outStream(out);
    CProcEvent event;

    if (operation == "GetFileTypes") {
        const QString sessionId = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        std::vector<EFileType> types;
        const bool result = GetFileTypes(types, sessionId, event);
        // On a refusal the list is empty, and its count of 0 is still written so that the client
        // finds the event where it expects it.
        out->WriteLong(qint32(types.size()));
        for (EFileType type : types)
            out->WriteULong(quint32(type));
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "GetAllowedAction") {
        // Any number is accepted as a type here; one that is not configured is refused later by
        // the lookup of the offered types.
        const EFileType type = EFileType(in->ReadULong());
        const QString sessionId = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        EActionType actions = ACTION_NONE;
        const bool result = GetAllowedAction(type, actions, sessionId, event);
        out->WriteULong(quint32(actions));
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "UpdateFile" || operation == "UploadFile") {
        const EFileType type = EFileType(in->ReadULong());
        FileInfo info;
        inStream >> info;
        const QString sessionId = in->ReadQString();
        const qint32 transferId = in->ReadLong();
        const QByteArray chunk = in->ReadByteArray();
        const bool last = in->ReadBoolean();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        const bool result = operation == "UpdateFile"
                                ? UpdateFile(type, info, sessionId, transferId, chunk, last, event)
                                : UploadFile(type, info, sessionId, transferId, chunk, last, event);
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "DownloadFile") {
        const EFileType type = EFileType(in->ReadULong());
        FileInfo info;
        inStream >> info;
        const QString sessionId = in->ReadQString();
        const qint32 transferId = in->ReadLong();
        // Read because the argument travels both ways; the value sent by the client has no
        // influence on the download.
        bool last = in->ReadBoolean();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        QByteArray chunk;
        const bool result = DownloadFile(type, info, sessionId, transferId, chunk, last, event);
        // Event and result come before the info, chunk and end flag here, whereas the listing
        // operations write their data first.
        event.Marshal(out);
        out->WriteBoolean(result);
        outStream << info;
        out->WriteByteArray(chunk);
        out->WriteBoolean(last);
        return true;
    }
    if (operation == "GetFileInfos") {
        const EFileType type = EFileType(in->ReadULong());
        const QString sessionId = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        std::vector<FileInfo> infos;
        const bool result = GetFileInfos(type, infos, sessionId, event);
        out->WriteLong(qint32(infos.size()));
        for (const FileInfo& info : infos)
            outStream << info;
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "RemoveFile") {
        const EFileType type = EFileType(in->ReadULong());
        const QString fileName = in->ReadQString();
        const QString sessionId = in->ReadQString();
        event.Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        const bool result = RemoveFile(type, fileName, sessionId, event);
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    if (operation == "Notify") {
        const quint32 first = in->ReadULong();
        const quint32 second = in->ReadULong();
        const quint32 third = in->ReadULong();
        // This text arrives as a plain string and is taken as UTF-8, unlike the QString arguments
        // of the other operations.
        const QString text = QString::fromStdString(in->ReadString());
        std::list<CProcEvent> events;
        CProcEventListMarshaller(&events).Unmarshal(in);
        if (!request.ArgumentsValid())
            return false;
        const bool result = Notify(first, second, third, text, events);
        CProcEventListMarshaller(&events).Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    // An unknown operation ends here with nothing read from the request or written to the reply.
    return false;
}
