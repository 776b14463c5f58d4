#pragma once

#include "FileInfo.h"
#include "core/broker/CObject.h"
#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <list>
#include <vector>

class CProcEvent;
class IProcEvent;

// The instrument's file manager. Every operation but Notify ends with the caller's process
// event, which comes back holding the instrument's message; the result is the instrument's
// answer (false as well when the call itself failed).
class IRemoteFileManager : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:RemoteFileManager:9";
    static constexpr std::uint8_t ObjectKey = 0x02;

    // Appends the file types the instrument offers.
    virtual bool GetFileTypes(std::vector<EFileType>& types, const QString& sessionId, IProcEvent& event) = 0;
    // The actions the session may take on the type's files.
    virtual bool GetAllowedAction(EFileType type, EActionType& actions, const QString& sessionId,
                                  IProcEvent& event) = 0;
    // One chunk of a file that exists on the instrument; the last chunk carries last = true.
    virtual bool UpdateFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                            const QByteArray& chunk, bool last, IProcEvent& event) = 0;
    // One chunk of a file that is new on the instrument.
    virtual bool UploadFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                            const QByteArray& chunk, bool last, IProcEvent& event) = 0;
    // The next chunk of a file: info, chunk and last are replaced by the instrument's.
    virtual bool DownloadFile(EFileType type, FileInfo& info, const QString& sessionId, qint32 transferId,
                              QByteArray& chunk, bool& last, IProcEvent& event) = 0;
    // Appends the instrument's files of the type.
    virtual bool GetFileInfos(EFileType type, std::vector<FileInfo>& infos, const QString& sessionId,
                              IProcEvent& event) = 0;
    virtual bool RemoveFile(EFileType type, const QString& fileName, const QString& sessionId, IProcEvent& event) = 0;
    // Sends the events and appends the instrument's answer (and a failure of the call) to them.
    virtual bool Notify(quint32 first, quint32 second, quint32 third, const QString& text,
                        std::list<CProcEvent>& events) = 0;
};
