#pragma once

#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QString>
#include <QtGlobal>

#include <map>

// The file manager of the stand-in instrument, as the section "fileManager" of the stand-in's
// configuration file gives it:
//
//   "fileManager": {
//     "root": "files",                 // folder of the files; relative to the configuration file
//     "downloadChunkSize": 65536,      // bytes per download reply (1 to 524288; default 102400)
//     "types": { "LOG": ["download", "remove"],
//                "SCRIPT": ["upload", "download", "remove", "update"] },
//     "limits": { "downloadsPerSession": 8, "downloads": 64,           // open downloads
//                 "partFilesPerSession": 4, "partFiles": 32,           // unfinished uploads
//                 "partBytesPerSession": 268435456, "partBytes": 1073741824 }  // their bytes
//   }
//
// Every type offered has a folder of its own below the root, named by the type's text. Every
// limit is optional (the defaults below) and at least 1.
class CStandinFileManagerConfig
{
public:
    static constexpr int DefaultDownloadChunkSize = 102400;
    static constexpr int MaxDownloadChunkSize = 512 * 1024;

    // What the clients of the file manager may hold at once, per session and in all sessions
    // together. An open download keeps a file open and a buffer of one chunk.
    struct SLimits
    {
        qint64 downloadsPerSession = 8;
        qint64 downloads = 64;
        qint64 partFilesPerSession = 4;
        qint64 partFiles = 32;
        qint64 partBytesPerSession = qint64(256) << 20;
        qint64 partBytes = qint64(1) << 30;
    };

    // Reads the section; false with a reason when the file or the section is not usable.
    // configured tells whether the file has the section at all (a file without it is valid).
    bool Load(const QString& configPath, bool& configured, QString& error);

    QString GetRoot() const { return m_root; }
    int GetDownloadChunkSize() const { return m_nDownloadChunkSize; }
    // The types offered and the actions each allows.
    const std::map<EFileType, EActionType>& GetTypes() const { return m_types; }
    const SLimits& GetLimits() const { return m_limits; }

    // For tests and programs that set the file manager up without a file.
    void SetRoot(const QString& root) { m_root = root; }
    void SetDownloadChunkSize(int bytes) { m_nDownloadChunkSize = bytes; }
    void SetType(EFileType type, EActionType actions) { m_types[type] = actions; }
    void SetLimits(const SLimits& limits) { m_limits = limits; }

private:
    QString m_root;
    int m_nDownloadChunkSize = DefaultDownloadChunkSize;
    std::map<EFileType, EActionType> m_types;
    SLimits m_limits;
};
