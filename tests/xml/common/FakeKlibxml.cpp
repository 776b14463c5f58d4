// A stand-in for klibxml with a chosen interface version; it hands out fake
// documents and counts the documents it made and freed.

#include "platform/klibxml/klibxml.h"

#include <cstdint>

// Exports the klibxml entry points with C linkage and default visibility, so that they can be
// looked up by their plain names in the built library. FAKE_VERSION has to come from the build.
// Only parsing from memory gives out handles; the other node, section and buffer calls return
// null, zero or a fixed text. A test compares the two counters at the end to see whether each
// parsed document was freed.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
int g_parsed = 0;
int g_freed = 0;
}

// clang-format off
FAKE_EXPORT int GetDLLVersion(void) { return FAKE_VERSION; }
FAKE_EXPORT HKXMLNODE ReadXMLMemory(const char*, int, HKXMLDOC* doc, const char*, int, char*, int)
{
    // Counting comes first, so the first parse gives 0x1001 and 0x2001: never null, different for
    // each parse, and not to be dereferenced.
    ++g_parsed;
    *doc = reinterpret_cast<HKXMLDOC>(static_cast<std::intptr_t>(0x1000 + g_parsed));
    return reinterpret_cast<HKXMLNODE>(static_cast<std::intptr_t>(0x2000 + g_parsed));
}
FAKE_EXPORT void FreeXMLDocument(HKXMLDOC doc)
{
    // A null handle is not counted, which keeps this counter comparable with g_parsed.
    if (doc)
        ++g_freed;
}
FAKE_EXPORT HKXMLNODE GetXMLNextNode(HKXMLNODE) { return nullptr; }
FAKE_EXPORT HKXMLNODE GetXMLChildNode(HKXMLNODE) { return nullptr; }
FAKE_EXPORT const char* GetXMLNodeName(HKXMLNODE) { return "fake"; }
FAKE_EXPORT const char* GetXMLNodeValue(HKXMLNODE) { return "fake"; }
FAKE_EXPORT int GetXMLNodeLine(HKXMLNODE) { return 0; }
FAKE_EXPORT const char* GetXMLActualDTDName(HKXMLDOC) { return nullptr; }
FAKE_EXPORT int GetXMLAttribute(const char*, char*, int, HKXMLNODE) { return 0; }
FAKE_EXPORT HKXMLNODE SelectXMLSection(HKXMLDOC, const char*, int) { return nullptr; }
FAKE_EXPORT HKXMLBUFFER ApplyXSLTStylesheet(const char*, HKXMLDOC, int) { return nullptr; }
FAKE_EXPORT HKXMLNODE ParseXMLFile(const char*, HKXMLDOC*, const char*, int, char*, int) { return nullptr; }
FAKE_EXPORT void FreeXMLBuffer(HKXMLBUFFER) {}
FAKE_EXPORT const char* GetXMLBufferContent(HKXMLBUFFER) { return nullptr; }
#ifndef FAKE_WITHOUT_BUFFER_USE
FAKE_EXPORT int GetXMLBufferUse(HKXMLBUFFER) { return 0; }
#endif

// Counters for the tests.
FAKE_EXPORT int FakeParsedDocuments(void) { return g_parsed; }
FAKE_EXPORT int FakeFreedDocuments(void) { return g_freed; }
// clang-format on
