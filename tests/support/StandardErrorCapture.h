#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Standard error (file descriptor 2) goes into a temporary file while the object lives, for a test
// to look at what was written there (Text) and to put back (its destructor, or Stop).
class CStandardErrorCapture
{
public:
    CStandardErrorCapture()
    {
        std::fflush(stderr);
        if (m_file.open() && (m_saved = ::dup(2)) >= 0)
            m_capturing = ::dup2(m_file.handle(), 2) >= 0;
    }
    ~CStandardErrorCapture() { Stop(); }
    CStandardErrorCapture(const CStandardErrorCapture&) = delete;
    CStandardErrorCapture& operator=(const CStandardErrorCapture&) = delete;

    bool IsCapturing() const { return m_capturing; }

    // Puts standard error back; what was written stays readable.
    void Stop()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, 2);
            ::close(m_saved);
            m_saved = -1;
        }
    }

    // Everything written to standard error so far.
    QByteArray Text()
    {
        std::fflush(stderr);
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(the capture cannot be read)");
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    bool m_capturing = false;
};
