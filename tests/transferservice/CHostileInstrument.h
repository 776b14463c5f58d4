#pragma once

#include "core/broker/CTcpTransport.h"
#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class CPdu;

// An instrument that will not let a download end, on the broker's own transport and message
// classes: it answers the type check, login, logout, the file types, a listing of one file and
// the allowed actions as an instrument does, and serves the file's download as its mode says.
// Every connection has a thread of its own; destroying the instrument ends them all.
class CHostileInstrument
{
public:
    enum class EMode
    {
        NeverLast,    // chunks of ChunkSize octets, never the last one
        EmptyChunks,  // empty chunks that are never the last
        AcceptedOnly, // accepted messages, one every PauseMs, and never a reply
        Drip          // a well-formed reply, one octet every PauseMs
    };
    static constexpr int ChunkSize = 1024;
    static constexpr int PauseMs = 100;

    // The listing names the file with the announced size; replies pause pauseMs before they go.
    CHostileInstrument(EMode mode, const QString& fileName, qint64 announcedSize, EFileType type, int replyPauseMs = 0);
    ~CHostileInstrument();
    CHostileInstrument(const CHostileInstrument&) = delete;
    CHostileInstrument& operator=(const CHostileInstrument&) = delete;

    // Listens on a free loopback port; false when it cannot.
    bool Start();
    int GetPort() const { return m_port; }

    // DownloadFile and RemoveFile requests received so far, and the file's octets sent.
    int GetDownloads() const { return m_downloads; }
    int GetRemovals() const { return m_removals; }
    qint64 GetSentOctets() const { return m_sent; }

    static const char* ModeName(EMode mode);

private:
    void AcceptLoop();
    void Serve(ITransport* connection);
    // Writes the reply's results of the operation; false for a connection to leave unanswered.
    bool Answer(CPdu& request, CPdu& reply);
    bool SendAcceptedForEver(CPdu& request);

    const EMode m_mode;
    const QString m_fileName;
    const qint64 m_announcedSize;
    const EFileType m_type;
    const int m_replyPauseMs;
    CTcpTransport m_listening;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_downloads{0};
    std::atomic<int> m_removals{0};
    std::atomic<qint64> m_sent{0};
    std::thread m_acceptThread;
    std::mutex m_lock; // guards the two lists
    std::list<std::thread> m_threads;
    std::list<ITransport*> m_open;
};
