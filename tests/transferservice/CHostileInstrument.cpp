/*
 * Plays an instrument on a loopback port whose file downloads never reach their last chunk, while
 * its other operations get ordinary replies. Start listens and launches the accept thread, which
 * gives each connection a thread of its own. That thread takes one request, lets Answer write the
 * results, sends the reply and closes, so a client needs a new connection for every call. The stop
 * flag is shared by the loops and pauses here, and the destructor sets it before it joins any
 * thread.
 */
#include "CHostileInstrument.h"

#include "core/broker/CInetAddress.h"
#include "core/broker/CPdu.h"
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CNetStream.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/FileInfo.h"

#include <QDateTime>

#include <chrono>

namespace
{
// Sleeps in slices of 10 ms so that a stop is noticed after about one slice rather than after the
// whole pause. The time is rounded up to whole slices: 25 becomes three of them, 30 ms. Zero
// returns at once.
void Pause(int ms, const std::atomic<bool>& stopping)
{
    for (int waited = 0; waited < ms && !stopping; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The connection of one request, whose sends leave one octet at a time once it drips.
class CDrippingTransport : public ITransport
{
public:
    // Holds references only: the connection, the stop flag and the counter must outlive this
    // object.
    CDrippingTransport(ITransport& inner, const std::atomic<bool>& stopping, std::atomic<qint64>& sent)
        : m_inner(inner), m_stopping(stopping), m_sent(sent)
    {}

    void StartDripping() { m_dripping = true; }

    // Once dripping, returns 0 when everything went out, the number of octets left when a stop cut
    // it short, and -1 when the inner transport failed.
    int Send(CCdrBuffer& buffer, IProcEvent& event) override
    {
        if (!m_dripping)
            return m_inner.Send(buffer, event);
        while (buffer.GetUnreadSize() > 0 && !m_stopping) {
            CCdrBuffer octet;
            octet.Reset(1);
            octet.Append(buffer.GetReadPointer(), 1);
            if (m_inner.Send(octet, event) != 0)
                return -1;
            // Skipped and counted only after the inner send succeeded, so a failed octet stays
            // unread and is not in the total.
            buffer.Skip(1);
            ++m_sent;
            Pause(CHostileInstrument::PauseMs, m_stopping);
        }
        return int(buffer.GetUnreadSize());
    }
    bool Listen(IProcEvent& event) override { return m_inner.Listen(event); }
    bool IsListening() const override { return m_inner.IsListening(); }
    ITransport* Accept(IProcEvent& event) override { return m_inner.Accept(event); }
    bool Connect(IProcEvent& event) override { return m_inner.Connect(event); }
    int Receive(CCdrBuffer& buffer, quint32 length, int timeoutMs, IProcEvent& event) override
    {
        return m_inner.Receive(buffer, length, timeoutMs, event);
    }
    void Close() override { m_inner.Close(); }
    const IAddress& GetAddress() const override { return m_inner.GetAddress(); }
    const IAddress& GetPeerAddress() const override { return m_inner.GetPeerAddress(); }
    void CloseIfOpen() override { m_inner.CloseIfOpen(); }
    void SetIoTimeout(int timeoutMs) override { m_inner.SetIoTimeout(timeoutMs); }
    void SetDeadline(const QDeadlineTimer& deadline) override { m_inner.SetDeadline(deadline); }
    void Shutdown() override { m_inner.Shutdown(); }
    bool IsOpen() const override { return m_inner.IsOpen(); }

private:
    ITransport& m_inner;
    const std::atomic<bool>& m_stopping;
    std::atomic<qint64>& m_sent;
    bool m_dripping = false;
};
} // namespace

CHostileInstrument::CHostileInstrument(EMode mode, const QString& fileName, qint64 announcedSize, EFileType type,
                                       int replyPauseMs)
    : m_mode(mode)
    , m_fileName(fileName)
    , m_announcedSize(announcedSize)
    , m_type(type)
    , m_replyPauseMs(replyPauseMs)
    , m_listening(CInetAddress("127.0.0.1", 0))
{}

CHostileInstrument::~CHostileInstrument()
{
    // The order matters. The flag goes first, so that loops and pauses end, and the accept thread
    // is joined before the lists are walked, because it is the one that adds to them.
    m_stopping = true;
    m_listening.Close();
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    {
        // A serving thread deletes its connection under this lock, so each pointer still listed is
        // alive here. The lock is released before the joins below, since those threads need it to
        // finish.
        std::lock_guard<std::mutex> lock(m_lock);
        for (ITransport* connection : m_open)
            connection->Shutdown();
    }
    for (std::thread& thread : m_threads)
        thread.join();
}

const char* CHostileInstrument::ModeName(EMode mode)
{
    switch (mode) {
    case EMode::NeverLast: return "never the last chunk";
    case EMode::EmptyChunks: return "empty chunks";
    case EMode::AcceptedOnly: return "accepted messages only";
    case EMode::Drip: return "a dripping reply";
    }
    return "";
}

bool CHostileInstrument::Start()
{
    CProcEvent event;
    m_listening.SetBindRetries(1, 0);
    if (!m_listening.Listen(event))
        return false;
    // The constructor asked for port 0, so the actual port is known only after Listen has
    // succeeded.
    m_port = static_cast<const CInetAddress&>(m_listening.GetAddress()).GetPort();
    m_acceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

void CHostileInstrument::AcceptLoop()
{
    while (!m_stopping) {
        CProcEvent event;
        ITransport* connection = m_listening.Accept(event);
        if (!connection)
            return;
        std::lock_guard<std::mutex> lock(m_lock);
        // The stop may have come while Accept was waiting; such a connection is deleted without a
        // thread being started for it.
        if (m_stopping) {
            delete connection;
            return;
        }
        m_open.push_back(connection);
        m_threads.emplace_back([this, connection] {
            Serve(connection);
            // Removal and deletion share one lock, otherwise the destructor could shut down a
            // deleted connection. The finished thread object stays in its list until the
            // destructor joins it.
            std::lock_guard<std::mutex> done(m_lock);
            m_open.remove(connection);
            delete connection;
        });
    }
}

void CHostileInstrument::Serve(ITransport* connection)
{
    connection->SetIoTimeout(5000);
    CDrippingTransport dripping(*connection, m_stopping, m_sent);
    CPdu request(&dripping);
    CProcEvent event;
    if (request.Receive(event, 5000, 5000) != CPdu::MSG_REQUEST)
        return;
    CPdu reply(request, CPdu::MSG_REPLY, 0);
    if (!Answer(request, reply))
        return;
    // Switched on only after the request is read and answered, and for downloads alone, so login
    // and listing replies go out at full speed.
    if (m_mode == EMode::Drip && request.GetOperation() == "DownloadFile")
        dripping.StartDripping();
    reply.Send(event);
    connection->Close();
}

// The order of the writes is the order in which the client decodes them, and it differs by
// operation: a listing puts its count and entries before the event, a download puts the event
// first.
bool CHostileInstrument::Answer(CPdu& request, CPdu& reply)
{
    const std::string operation = request.GetOperation();
    IDecoder& in = request.GetDecoder();
    IEncoder& out = reply.GetEncoder();
    CNetStream outStream(&out);
    CProcEvent event;
    if (operation == "_is_a") {
        in.ReadString();
        out.WriteBoolean(true);
        return true;
    }
    if (operation == "Login") {
        in.ReadQString();
        in.ReadQString();
        // The event read from the request is the one marshalled back; the other operations send a
        // fresh one.
        event.Unmarshal(&in);
        event.Marshal(&out);
        out.WriteQString(QStringLiteral("hostile-session"));
        out.WriteBoolean(true);
        return true;
    }
    if (operation == "GetFileTypes") {
        out.WriteLong(1);
        out.WriteULong(quint32(m_type));
        event.Marshal(&out);
        out.WriteBoolean(true);
        return true;
    }
    const QDateTime now = QDateTime::currentDateTime();
    if (operation == "GetFileInfos") {
        out.WriteLong(1);
        outStream << FileInfo(m_fileName, m_announcedSize, now, now.addSecs(-3600), now, false);
        event.Marshal(&out);
        out.WriteBoolean(true);
        return true;
    }
    if (operation == "GetAllowedAction") {
        out.WriteULong(quint32(ACTION_DOWNLOAD | ACTION_REMOVE));
        event.Marshal(&out);
        out.WriteBoolean(true);
        return true;
    }
    // Only counted here; the reply is the common one at the end.
    if (operation == "RemoveFile")
        ++m_removals;
    if (operation == "DownloadFile") {
        ++m_downloads;
        Pause(m_replyPauseMs, m_stopping);
        if (m_mode == EMode::AcceptedOnly)
            return SendAcceptedForEver(request);
        event.Marshal(&out);
        out.WriteBoolean(true);
        outStream << FileInfo(m_fileName, m_announcedSize, now, now, now, false);
        const QByteArray chunk = m_mode == EMode::NeverLast ? QByteArray(ChunkSize, 'h') : QByteArray();
        out.WriteByteArray(chunk);
        // False marks the chunk as not the last, in each mode that gets this far, so the client
        // has to ask again.
        out.WriteBoolean(false);
        // Counts the chunk alone: 1024 for NeverLast, 0 for EmptyChunks. A dripping reply is
        // counted octet by octet in Send instead, and there the total covers the whole message.
        if (m_mode != EMode::Drip)
            m_sent += chunk.size();
        return true;
    }
    // Logout, RemoveFile and anything else: the instrument's event and true.
    event.Marshal(&out);
    out.WriteBoolean(true);
    return true;
}

// Returns false on both ways out, a stop or a failed send, so Serve never follows the accepted
// messages with a reply.
bool CHostileInstrument::SendAcceptedForEver(CPdu& request)
{
    while (!m_stopping) {
        CPdu accepted(request, CPdu::MSG_ACCEPTED, 0);
        CProcEvent event;
        if (!accepted.Send(event))
            return false;
        Pause(PauseMs, m_stopping);
    }
    return false;
}
