#pragma once

#include <QFile>
#include <QString>

#include <mutex>

// One line per request the stand-in serves: "request <key> <operation> <request id>", the key as
// 0x and two hex digits. Written to standard output or a file, flushed at once, from any thread.
class CRequestLog
{
public:
    // An empty path writes to standard output.
    bool Open(const QString& path, QString& error);
    void Write(const QString& line);

private:
    std::mutex m_lock;
    QFile m_file;
};
