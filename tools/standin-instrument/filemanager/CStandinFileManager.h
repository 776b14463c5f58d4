#pragma once

#include "CStandinFileManagerConfig.h"
#include "StandinFileManager.h"
#include "tools/standin-instrument/CStandinServant.h"

#include "filetransfer/shared/filemanager/IRemoteFileManager.h"

#include <QDateTime>
#include <QFile>

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

class CStandinSessionManager;

// The file manager of the stand-in instrument ("IDL:RemoteFileManager:9", key 0x02): a folder
// per offered file type below a root folder, chunked uploads, updates and downloads, removal.
// Every operation but Notify needs a session of the stand-in's session manager; listing and
// moving files also need the user's file transfer right ("FileTransfer") and an action the type
// allows (a user without the right is allowed no action). File names must be bare names.
//
// An upload or update collects its chunks in a part file below "<root>/.partial" and moves it
// into place with the last chunk; a download reads the next chunk from where the previous one
// ended. A transfer is known by session, transfer id, file type, name and direction; one that
// has been left alone for StaleTransferMinutes, or whose session has ended, is dropped.
//
// What clients hold is bounded by the configuration's limits, per session and in all: open
// downloads, unfinished uploads and the bytes of their part files. A transfer beyond a limit is
// refused with FileManagerCode::TransferFailed; an upload whose part file would grow beyond
// one is dropped with its part file. Other sessions go on being served.
//
// A file bound for a folder that has a store check (the assay parameter set service's folder) is
// put in place only when the check accepts its complete part file.
class CStandinFileManager : public CStandinServant<IRemoteFileManager>
{
public:
    // The codes of the instrument's messages are the file transfer's (FileManagerCode).
    static constexpr int StaleTransferMinutes = 10;
    // The right that file operations need.
    static constexpr const char* FileTransferRight = "FileTransfer";

    // The session manager keeps the sessions this file manager accepts.
    CStandinFileManager(CStandinContext& context, CStandinSessionManager& sessions,
                        const CStandinFileManagerConfig& config);
    ~CStandinFileManager() override;

    bool GetFileTypes(std::vector<EFileType>& types, const QString& sessionId, IProcEvent& event) override;
    bool GetAllowedAction(EFileType type, EActionType& actions, const QString& sessionId, IProcEvent& event) override;
    bool UpdateFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                    const QByteArray& chunk, bool last, IProcEvent& event) override;
    bool UploadFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                    const QByteArray& chunk, bool last, IProcEvent& event) override;
    bool DownloadFile(EFileType type, FileInfo& info, const QString& sessionId, qint32 transferId, QByteArray& chunk,
                      bool& last, IProcEvent& event) override;
    bool GetFileInfos(EFileType type, std::vector<FileInfo>& infos, const QString& sessionId,
                      IProcEvent& event) override;
    bool RemoveFile(EFileType type, const QString& fileName, const QString& sessionId, IProcEvent& event) override;
    // Takes the events and answers none.
    bool Notify(quint32 first, quint32 second, quint32 third, const QString& text,
                std::list<CProcEvent>& events) override;

    // The folder of the type's files.
    QString GetTypeDirectory(EFileType type) const;
    // Has every upload and update into the folder (one of the types' folders, by whatever path)
    // checked before the file is put in place: a refusal drops the transfer with its part file
    // and answers the check's event. A file stored by any other type stays unchecked.
    void SetStoreCheck(const QString& folder, StandinStoreCheck check);

protected:
    bool Serve(CServerRequest& request) override;

private:
    using TransferKey = std::tuple<QString, qint32, EFileType, QString, EActionType>;
    struct SUpload
    {
        QString partPath;
        QDateTime lastUse;
        qint64 bytes = 0; // in the part file
    };
    struct SDownload
    {
        qint64 offset = 0;
        QDateTime lastUse;
        std::unique_ptr<QFile> file; // open from the first chunk on
        FileInfo info;               // of the file when it was opened
        qint64 size = 0;             // of the open file when it was opened
        QByteArray buffer;           // the last chunk read
    };

    // False with the event set when the session is unknown, its user lacks the file transfer
    // right, the type is not offered, the action not allowed or the name not bare (an empty name
    // is not checked).
    bool Admit(const QString& sessionId, EFileType type, EActionType action, const QString& name, IProcEvent& event);
    bool ReceiveChunk(EActionType action, EFileType type, const FileInfo& info, const QString& sessionId,
                      qint32 transferId, const QByteArray& chunk, bool last, IProcEvent& event);
    // With the lock held.
    void DropStaleTransfers();
    // With the lock held: the bytes of the part files of the session (of all sessions without one).
    qint64 PartBytes(const QString* sessionId) const;

    CStandinSessionManager& m_sessions;
    const CStandinFileManagerConfig m_config;
    std::mutex m_lock;
    std::map<TransferKey, SUpload> m_uploads;
    std::map<TransferKey, SDownload> m_downloads;
    // The checks of the files stored into a folder, by the folder's canonical path.
    std::map<QString, StandinStoreCheck> m_storeChecks;
};
