#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A scripted GIOP peer on 127.0.0.1 for tests of the client: it accepts connections one after
// another, reads one request from each (header and body, parsed just enough to know the
// request id, key and operation) and lets the test's handler answer over the raw socket.
class CFakeGiopServer
{
public:
    struct Request
    {
        int requestId = 0;
        std::vector<unsigned char> key;
        std::string operation;
        QByteArray message;      // the whole message, header included
        QByteArray arguments;    // the body from the first argument on (alignment counted from
        int argumentsOffset = 0; // this offset of the body)
    };
    // Answers one request over the socket (write, pause, close early ...). The socket is closed
    // after the handler returns.
    using Handler = std::function<void(int socket, const Request& request)>;

    explicit CFakeGiopServer(Handler handler);
    ~CFakeGiopServer();

    int GetPort() const { return m_port; }
    std::vector<Request> GetRequests() const;
    std::vector<std::string> GetOperations() const;

    // Helpers for handlers.
    static void SendAll(int socket, const QByteArray& bytes);
    // A message: header (little-endian) and body as given.
    static QByteArray Message(int type, const QByteArray& body, bool littleEndian = true);
    // A reply (type 1 or 7) to the request id, with status and the results already encoded
    // behind a 12-octet reply header (write them with ReplyBody).
    static QByteArray Reply(int requestId, unsigned status, const std::function<void(class IEncoder&)>& results = {},
                            int type = 1);

    // Writes an operation's results behind the reply header.
    using Results = std::function<void(class IEncoder&)>;
    // Answers by operation name: a reply status and the results.
    struct Script
    {
        std::map<std::string, std::pair<unsigned, Results>> answers;
    };
    // A handler that answers as the script says: "_is_a" answers true unless the script names it,
    // an operation the script does not name gets no answer, and every scripted operation but
    // "_is_a" and "GetTypeId" is first accepted (type 7) as the instrument does.
    static Handler Scripted(const Script& script);

private:
    void Run();

    Handler m_handler;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<Request> m_requests;
    std::thread m_thread;
};
