#pragma once

#include "CReportedOnce.h"

#include <QByteArray>
#include <QString>

#include <mutex>

class QFile;

namespace platform
{
struct SFileStatus;

// What was reported of files that are read again and again (the configuration a service reads in
// every cycle, the files of a folder read at every opening): a cause is reported once per file as
// it is, known by its identity (its file system and its number there) with its size and times of
// change, whatever name it was read by; once the file changes, or another file takes its name, the
// cause is reported again. Thread-safe.
class CFileReports
{
public:
    // Whether the cause is to be reported of the file open as file: not reported of it as it is
    // now. A file whose status cannot be read (no file behind it) is reported every time.
    bool Note(const QFile& file, const QByteArray& cause);
    // The same for the file at the path (links followed), for bytes read from it before.
    bool Note(const QString& path, const QByteArray& cause);

private:
    bool Note(const SFileStatus& status, const QByteArray& cause);

    std::mutex m_mutex;
    CReportedOnce m_reported{CReportedOnce::EPolicy::UntilItChanges};
};
} // namespace platform
