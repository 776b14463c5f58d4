#pragma once

// Namespace URIs written by the XML writers; the readers never compare them.
namespace XmlNamespaces
{
// Declared for the namespace prefix of a document's root ("k", "kh", or the caller's).
inline constexpr const char* DOCUMENT = "http://www.kelmora.com/schemas/desksuite/document";
// The SOAP envelope ("env").
inline constexpr const char* SOAP_ENVELOPE = "http://www.kelmora.com/schemas/desksuite/envelope";
// Default prefixes of the SOAP documents: the body's root and the header object.
inline constexpr const char* SOAP_BODY_PREFIX = "k";
inline constexpr const char* SOAP_HEADER_PREFIX = "kh";
}
