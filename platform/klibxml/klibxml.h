#pragma once

// klibxml: the suite's XML parsing layer over libxml2 and libxslt. It is
// loaded at run time by name ("klibxml.dll" -> libklibxml.so) and offers C
// functions only; every caller looks them up by the names below and checks
// GetDLLVersion first.
//
// Handles are opaque. A document handle owns its nodes; node and text
// pointers stay valid until FreeXMLDocument of their document. Parsing never
// touches the network, substitutes no entities and loads no external DTD.
// Capacities are buffer sizes in bytes, the terminating zero included.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KXmlDocument* HKXMLDOC;
typedef struct KXmlNode* HKXMLNODE;
typedef struct KXmlBuffer* HKXMLBUFFER;

#define KLIBXML_INTERFACE_VERSION 1001

#if defined(KLIBXML_BUILDING)
#define KLIBXML_EXPORT __attribute__((visibility("default")))
#else
#define KLIBXML_EXPORT
#endif

// The interface version: 1001.
KLIBXML_EXPORT int GetDLLVersion(void);

// Parses UTF-8 text in memory (whatever encoding its declaration names). On
// success *doc receives the document and the result is its root element. With
// validate set and a schema path (XML Schema file) the document is validated
// against it. On failure the result is null, *doc is null and errorText holds
// "<line>: <message>". A document beyond the bounds of outside documents
// (platform/xmlbounds) is refused with "document out of bounds: " and the bound.
KLIBXML_EXPORT HKXMLNODE ReadXMLMemory(const char* text, int length, HKXMLDOC* doc, const char* schemaPath,
                                       int validate, char* errorText, int errorCapacity);

// The same for a file (path in UTF-8): its bytes, read once, are the text that
// ReadXMLMemory is given, read as that text is and with the same answer. The
// text is UTF-8 whatever its declaration names (one UTF-8 byte order mark is
// dropped); a file in another encoding is not well-formed in UTF-8 and is
// refused with the parser's error. A file larger than the size bound is
// refused after one byte more than the bound is read. A file that cannot be
// read gives "0: failed to load external entity" and the path.
KLIBXML_EXPORT HKXMLNODE ParseXMLFile(const char* path, HKXMLDOC* doc, const char* schemaPath, int validate,
                                      char* errorText, int errorCapacity);

// Frees the document, its nodes and every text handed out for them.
KLIBXML_EXPORT void FreeXMLDocument(HKXMLDOC doc);

// The next sibling or the first child, or null.
KLIBXML_EXPORT HKXMLNODE GetXMLNextNode(HKXMLNODE node);
KLIBXML_EXPORT HKXMLNODE GetXMLChildNode(HKXMLNODE node);

// The node's name (local name for elements); text and CDATA nodes are "text",
// comments "comment". Null for a null node.
KLIBXML_EXPORT const char* GetXMLNodeName(HKXMLNODE node);

// The node's text content in UTF-8 (character references, the predefined
// entities and CDATA resolved; references to other entities are left out).
// An element without text gives "". Null for a null node.
KLIBXML_EXPORT const char* GetXMLNodeValue(HKXMLNODE node);

// The line of the parsed text on which the node was met: for an element the
// line on which its start tag ends, for a text the line on which it ends
// (the first line is 1). 0 for a null node or where the line is not known.
KLIBXML_EXPORT int GetXMLNodeLine(HKXMLNODE node);

// The name of the document's DOCTYPE, or null.
KLIBXML_EXPORT const char* GetXMLActualDTDName(HKXMLDOC doc);

// Non-zero when the element has the attribute; its value (cut to fit) is then
// in the buffer.
KLIBXML_EXPORT int GetXMLAttribute(const char* name, char* buffer, int capacity, HKXMLNODE node);

// The first node of a section: path is a list of element names separated by
// '|' starting at the top level ("Envelope|Body"); the result is the first
// child of the last named element, or for an empty path the root element.
// Null when the section is missing. flags: 0.
KLIBXML_EXPORT HKXMLNODE SelectXMLSection(HKXMLDOC doc, const char* path, int flags);

// Applies the XSLT style sheet file to the document. The style sheet is read as
// ParseXMLFile reads a file (UTF-8 whatever it declares, within the bounds)
// and refused otherwise; its path is the base of its relative references.
// Style sheets may not write files, create directories or use the network. The result buffer (null
// on failure) is given back with FreeXMLBuffer. flags: 0.
KLIBXML_EXPORT HKXMLBUFFER ApplyXSLTStylesheet(const char* stylesheetPath, HKXMLDOC doc, int flags);

KLIBXML_EXPORT void FreeXMLBuffer(HKXMLBUFFER buffer);
// The buffer's text (UTF-8, zero-terminated) and its size in bytes.
KLIBXML_EXPORT const char* GetXMLBufferContent(HKXMLBUFFER buffer);
KLIBXML_EXPORT int GetXMLBufferUse(HKXMLBUFFER buffer);

// Function types for callers that bind the library at run time.
typedef int (*PFN_GetDLLVersion)(void);
typedef HKXMLNODE (*PFN_ReadXMLMemory)(const char*, int, HKXMLDOC*, const char*, int, char*, int);
typedef void (*PFN_FreeXMLDocument)(HKXMLDOC);
typedef HKXMLNODE (*PFN_GetXMLNextNode)(HKXMLNODE);
typedef HKXMLNODE (*PFN_GetXMLChildNode)(HKXMLNODE);
typedef const char* (*PFN_GetXMLNodeName)(HKXMLNODE);
typedef const char* (*PFN_GetXMLNodeValue)(HKXMLNODE);
typedef int (*PFN_GetXMLNodeLine)(HKXMLNODE);
typedef const char* (*PFN_GetXMLActualDTDName)(HKXMLDOC);
typedef int (*PFN_GetXMLAttribute)(const char*, char*, int, HKXMLNODE);
typedef HKXMLNODE (*PFN_SelectXMLSection)(HKXMLDOC, const char*, int);
typedef HKXMLBUFFER (*PFN_ApplyXSLTStylesheet)(const char*, HKXMLDOC, int);
typedef HKXMLNODE (*PFN_ParseXMLFile)(const char*, HKXMLDOC*, const char*, int, char*, int);
typedef void (*PFN_FreeXMLBuffer)(HKXMLBUFFER);
typedef const char* (*PFN_GetXMLBufferContent)(HKXMLBUFFER);
typedef int (*PFN_GetXMLBufferUse)(HKXMLBUFFER);

#ifdef __cplusplus
}
#endif
