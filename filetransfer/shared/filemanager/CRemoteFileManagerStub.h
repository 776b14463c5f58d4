#pragma once

#include "IRemoteFileManager.h"
#include "core/stubs/CRemoteComponentStub.h"
#include "filetransfer/shared/FileTransferCodes.h"

#include <functional>

class IDecoder;

// Client of the instrument's file manager ("IDL:RemoteFileManager:9", key 0x02). Build one for
// one operation or one file transfer and destroy it afterwards; every operation sends the type
// check and then the operation, each over a connection of its own.
//
// File names are bare names: a name with a directory part (or "." or "..") is refused before
// it is sent and a download that names such a file is refused, both with FileManagerCode::FileInvalid; a
// listing leaves such an entry out (traced) and keeps the others.
class CRemoteFileManagerStub : public CRemoteComponentStub<IRemoteFileManager>
{
public:
    // The address must be a CInetAddress (std::invalid_argument otherwise).
    explicit CRemoteFileManagerStub(const IAddress& address);
    ~CRemoteFileManagerStub() override;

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
    bool Notify(quint32 first, quint32 second, quint32 third, const QString& text,
                std::list<CProcEvent>& events) override;

protected:
    // The body of UpdateFile and UploadFile, which differ only in the operation name.
    bool SendFileChunk(const QString& operation, EFileType type, const FileInfo& info, const QString& sessionId,
                       qint32 transferId, const QByteArray& chunk, bool last, IProcEvent& event);

private:
    // After the type check: a request of the operation holding the file type; null when the
    // check failed.
    CRequestPtr NewTypeRequest(const char* operation, EFileType type, IProcEvent& event);
    // After the name check and the type check: a request of a file transfer operation holding
    // the file type, the record, the session id and the transfer id; null when a check failed.
    CRequestPtr NewFileRequest(const char* operation, EFileType type, const FileInfo& info, const QString& sessionId,
                               qint32 transferId, IProcEvent& event);
    // Adds the session id and the caller's event as the last arguments, runs the request and
    // reads the reply: the operation's results with the reader, then the instrument's event and
    // the answer into result. False when the call or its reply failed.
    bool CallForResults(CRequest& request, const QString& sessionId, IProcEvent& event,
                        const std::function<void(IDecoder*)>& readResults, bool& result);
};
