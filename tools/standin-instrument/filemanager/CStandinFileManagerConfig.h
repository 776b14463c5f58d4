#pragma once

#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QString>

#include <map>

// The file manager of the stand-in instrument, as the section "fileManager" of the stand-in's
// configuration file gives it:
//
//   "fileManager": {
//     "root": "files",                 // folder of the files; relative to the configuration file
//     "downloadChunkSize": 65536,      // bytes per download reply (1 to 524288; default 102400)
//     "types": { "LOG": ["download", "remove"],
//                "SCRIPT": ["upload", "download", "remove", "update"] }
//   }
//
// Every type offered has a folder of its own below the root, named by the type's text.
class CStandinFileManagerConfig
{
public:
    static constexpr int DefaultDownloadChunkSize = 102400;
    static constexpr int MaxDownloadChunkSize = 512 * 1024;

    // Reads the section; false with a reason when the file or the section is not usable.
    // configured tells whether the file has the section at all (a file without it is valid).
    bool Load(const QString& configPath, bool& configured, QString& error);

    QString GetRoot() const { return m_root; }
    int GetDownloadChunkSize() const { return m_nDownloadChunkSize; }
    // The types offered and the actions each allows.
    const std::map<EFileType, EActionType>& GetTypes() const { return m_types; }

    // For tests and programs that set the file manager up without a file.
    void SetRoot(const QString& root) { m_root = root; }
    void SetDownloadChunkSize(int bytes) { m_nDownloadChunkSize = bytes; }
    void SetType(EFileType type, EActionType actions) { m_types[type] = actions; }

private:
    QString m_root;
    int m_nDownloadChunkSize = DefaultDownloadChunkSize;
    std::map<EFileType, EActionType> m_types;
};
