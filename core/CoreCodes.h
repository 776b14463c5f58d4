#pragma once

// Process-event codes of the core runtime: the broker client and the binding of
// the XML reader. Every code has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes").

// The broker (core/broker/BrokerErrors.h sets them). Every code is an ERROR
// except MalformedMessage, which the instrument link reports as INFO.
namespace BrokerError
{
enum Code : int
{
    ReplyException = 210001,     // the final reply carries a non-zero reply status
    TypeMismatch = 210002,       // p1 expected type id, p2 the object's type id or "unknown"
    Lookup = 210004,             // p1 host, p2 port text
    SocketCreate = 210005,       // p1 errno
    ConnectFailed = 210006,      // p1 errno
    SendFailed = 210007,         // p1 errno
    WaitFailed = 210008,         // p1 errno
    TimedOut = 210009,           // no parameters
    ReceiveFailed = 210010,      // p1 errno
    PeerClosed = 210011,         // p1 octets received, p2 octets expected
    SendIncomplete = 210012,     // p1 octets left unsent
    AcceptFailed = 210013,       // p1 errno, or 22 when the transport does not listen
    BindFailed = 210014,         // p1 host, p2 port text, p3 errno
    ListenFailed = 210015,       // p1 errno
    MalformedMessage = 210016,   // p1 the transport's peer address text (INFO)
    NoListeningAddress = 210020, // the server half was started without an address
    TransportClosed = 210022     // a message was to be sent over a transport that is not open
};
}

// Reading and writing persisted objects.
namespace XmlBindingCode
{
enum : int
{
    LibraryMissing = 20001,   // ERROR: the XML parsing library cannot be bound, no reader or writer
    CannotOpenFile = 240000,  // ERROR, p1 the file's path
    VolumeOutOfRange = 240010 // ERROR: a volume no unsigned whole number holds was refused when set,
                              // read or written; p1 the element name, p2 the value
};
}
