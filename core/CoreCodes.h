#pragma once

// Process-event codes of the core runtime: the broker client and the binding of the XML reader.
// Every code has its text in the English catalogue (translations/en/JOV_en.ts, context "ErrorCodes").

// The broker (core/broker/BrokerErrors.h sets them). Every code is an ERROR except MalformedMessage,
// which the instrument link reports as INFO.
namespace BrokerError
{
// The final reply carries a non-zero reply status.
inline constexpr int ReplyException = 210001;
// The remote object is of another type; p1 the expected type id, p2 the object's type id or "unknown".
inline constexpr int TypeMismatch = 210002;
// The host's address cannot be resolved; p1 the host, p2 the port text.
inline constexpr int Lookup = 210004;
// No socket could be created; p1 errno.
inline constexpr int SocketCreate = 210005;
// The connection cannot be established; p1 errno.
inline constexpr int ConnectFailed = 210006;
// Sending failed; p1 errno.
inline constexpr int SendFailed = 210007;
// Waiting for data failed; p1 errno.
inline constexpr int WaitFailed = 210008;
// The peer did not answer in time; no parameters.
inline constexpr int TimedOut = 210009;
// Receiving failed; p1 errno.
inline constexpr int ReceiveFailed = 210010;
// The peer closed the connection mid-message; p1 octets received, p2 octets expected.
inline constexpr int PeerClosed = 210011;
// A message went out incompletely; p1 the octets left unsent.
inline constexpr int SendIncomplete = 210012;
// A connection cannot be accepted; p1 errno, or 22 when the transport does not listen.
inline constexpr int AcceptFailed = 210013;
// The server half cannot bind its address; p1 the host, p2 the port text, p3 errno.
inline constexpr int BindFailed = 210014;
// The socket cannot listen; p1 errno.
inline constexpr int ListenFailed = 210015;
// INFO: a malformed message was ignored; p1 the transport's peer address text.
inline constexpr int MalformedMessage = 210016;
// The server half was started without an address.
inline constexpr int NoListeningAddress = 210020;
// A message was to be sent over a transport that is not open.
inline constexpr int TransportClosed = 210022;
} // namespace BrokerError

// Reading and writing persisted objects. ERROR.
namespace XmlBindingCode
{
// The XML parsing library cannot be bound: no reader or writer.
inline constexpr int LibraryMissing = 20001;
// A file cannot be opened; p1 the file's path.
inline constexpr int CannotOpenFile = 240000;
// A volume no unsigned whole number holds was refused when set, read or written; p1 the element name,
// p2 the value.
inline constexpr int VolumeOutOfRange = 240010;
} // namespace XmlBindingCode
