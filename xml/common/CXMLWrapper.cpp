/*
 * Loads an XML library at run time and forwards calls to it through function pointers. Bind must
 * succeed first; ReadMemory then parses a text and keeps its document, which the node functions
 * need. One document is held at a time, and reading another frees it. Calls into the library run
 * under one recursive lock shared by all wrappers in this back-end, and calls made too early give
 * null, 0 or false.
 */
#include "CXMLWrapper.h"

#include <cstring>

namespace
{
using Guard = std::lock_guard<std::recursive_mutex>;
}

// Recursive because ReadMemory calls FreeDocument with the lock held, and because a caller may
// hold Lock() around several calls.
std::recursive_mutex& CXMLWrapper::LibraryLock()
{
    // A static of the static library: every back-end that links it has its own. Kept per library
    // on purpose: the lock guards what this back-end keeps of klibxml (its bound functions, its
    // documents and their error text), which no other library reaches; libxml2's own global
    // state is made once for the process by klibxml (xmlInitParser) and needs no lock of ours.
    static std::recursive_mutex lock;
    return lock;
}

CXMLWrapper::CXMLWrapper(const char* libraryName) : m_pszLibraryName(libraryName)
{
    std::memset(m_szErrorText, 0, sizeof(m_szErrorText));
}

CXMLWrapper::~CXMLWrapper()
{
    // Has to happen in this body: freeing needs the library's code, and bases and members are
    // destroyed only afterwards.
    FreeDocument();
    // CDynDLL frees the library.
}

void CXMLWrapper::Lock()
{
    LibraryLock().lock();
}

void CXMLWrapper::Unlock()
{
    LibraryLock().unlock();
}

bool CXMLWrapper::IsBound() const
{
    return m_bBound;
}

// Clears only the binding. A document still held must be freed first, since FreeDocument needs the
// bound function and the node functions take a held document as proof of binding.
void CXMLWrapper::Unbind()
{
    m_bBound = false;
    m_pfnReadXMLMemory = nullptr;
    m_pfnFreeXMLDocument = nullptr;
    m_pfnGetXMLNextNode = nullptr;
    m_pfnGetXMLChildNode = nullptr;
    m_pfnGetXMLNodeName = nullptr;
    m_pfnGetXMLNodeValue = nullptr;
    m_pfnGetXMLNodeLine = nullptr;
    m_pfnGetXMLActualDTDName = nullptr;
    m_pfnGetXMLAttribute = nullptr;
    m_pfnSelectXMLSection = nullptr;
    m_pfnApplyXSLTStylesheet = nullptr;
    m_pfnParseXMLFile = nullptr;
    m_pfnFreeXMLBuffer = nullptr;
    m_pfnGetXMLBufferContent = nullptr;
    m_pfnGetXMLBufferUse = nullptr;
}

bool CXMLWrapper::Bind()
{
    Guard guard(LibraryLock());
    if (m_bBound)
        return true;
    if (!LoadLibrary(m_pszLibraryName))
        return false;
    PFN_GetDLLVersion getVersion = nullptr;
    // Checked before any other function is looked up, so a library of another version leaves the
    // pointers unset.
    if (!GetFunction(&getVersion, "GetDLLVersion") || getVersion() != REQUIRED_VERSION)
        return false;
    // The chain stops at the first missing function, leaving the earlier pointers set; Unbind then
    // clears them, so a binding is complete or absent.
    const bool all =
        GetFunction(&m_pfnReadXMLMemory, "ReadXMLMemory") && GetFunction(&m_pfnFreeXMLDocument, "FreeXMLDocument")
        && GetFunction(&m_pfnGetXMLNextNode, "GetXMLNextNode") && GetFunction(&m_pfnGetXMLChildNode, "GetXMLChildNode")
        && GetFunction(&m_pfnGetXMLNodeName, "GetXMLNodeName") && GetFunction(&m_pfnGetXMLNodeValue, "GetXMLNodeValue")
        && GetFunction(&m_pfnGetXMLNodeLine, "GetXMLNodeLine")
        && GetFunction(&m_pfnGetXMLActualDTDName, "GetXMLActualDTDName")
        && GetFunction(&m_pfnGetXMLAttribute, "GetXMLAttribute")
        && GetFunction(&m_pfnSelectXMLSection, "SelectXMLSection")
        && GetFunction(&m_pfnApplyXSLTStylesheet, "ApplyXSLTStylesheet")
        && GetFunction(&m_pfnParseXMLFile, "ParseXMLFile") && GetFunction(&m_pfnFreeXMLBuffer, "FreeXMLBuffer")
        && GetFunction(&m_pfnGetXMLBufferContent, "GetXMLBufferContent")
        && GetFunction(&m_pfnGetXMLBufferUse, "GetXMLBufferUse");
    if (!all) {
        Unbind();
        return false;
    }
    m_bBound = true;
    return true;
}

// Returns the first node, or null when unbound. Nodes from the previous document must not be used
// after this call, because that document is freed even if the new text cannot be read.
HKXMLNODE CXMLWrapper::ReadMemory(const char* text, int length, const char* schemaPath, bool validate)
{
    Guard guard(LibraryLock());
    FreeDocument();
    ClearErrorText();
    if (!m_bBound)
        return nullptr;
    HKXMLDOC document = nullptr;
    HKXMLNODE first = m_pfnReadXMLMemory(text, length, &document, schemaPath, validate ? 1 : 0, m_szErrorText,
                                         m_nErrorTextSize);
    // Stored even when first is null, so that a document the library did create is still freed
    // later.
    m_pDocument = document;
    return first;
}

void CXMLWrapper::FreeDocument()
{
    Guard guard(LibraryLock());
    // Both tests matter: there may be no document, and without a binding the function pointer is
    // null.
    if (m_pDocument && m_bBound)
        m_pfnFreeXMLDocument(m_pDocument);
    m_pDocument = nullptr;
}

HKXMLDOC CXMLWrapper::GetDocument() const
{
    Guard guard(LibraryLock());
    // The lock ends with the return. To use the handle while other threads may read or free
    // documents, hold Lock() around the whole use.
    return m_pDocument;
}

HKXMLNODE CXMLWrapper::GetNextNode(HKXMLNODE node)
{
    Guard guard(LibraryLock());
    return m_pDocument && node ? m_pfnGetXMLNextNode(node) : nullptr;
}

HKXMLNODE CXMLWrapper::GetChildNode(HKXMLNODE node)
{
    Guard guard(LibraryLock());
    return m_pDocument && node ? m_pfnGetXMLChildNode(node) : nullptr;
}

const char* CXMLWrapper::GetNodeName(HKXMLNODE node)
{
    Guard guard(LibraryLock());
    // Asks only for a binding, unlike the other node functions, so it also answers while no
    // document is held here.
    return m_bBound && node ? m_pfnGetXMLNodeName(node) : nullptr;
}

const char* CXMLWrapper::GetNodeValue(HKXMLNODE node)
{
    Guard guard(LibraryLock());
    return m_pDocument && node ? m_pfnGetXMLNodeValue(node) : nullptr;
}

int CXMLWrapper::GetNodeLine(HKXMLNODE node)
{
    Guard guard(LibraryLock());
    return m_pDocument && node ? m_pfnGetXMLNodeLine(node) : 0;
}

bool CXMLWrapper::GetAttribute(const char* name, char* buffer, int capacity, HKXMLNODE node)
{
    Guard guard(LibraryLock());
    // False covers a missing document, a null node and a 0 from the library alike.
    return m_pDocument && node && m_pfnGetXMLAttribute(name, buffer, capacity, node) != 0;
}

HKXMLNODE CXMLWrapper::SelectSection(const char* path)
{
    Guard guard(LibraryLock());
    // A null path is passed on as an empty one.
    return m_pDocument ? m_pfnSelectXMLSection(m_pDocument, path ? path : "", 0) : nullptr;
}

void CXMLWrapper::ClearErrorText()
{
    std::memset(m_szErrorText, 0, sizeof(m_szErrorText));
}

// The buffer is not kept here: the caller passes it to FreeBuffer when done. The buffer functions
// test the binding and not the document, so they still work after the document is replaced.
HKXMLBUFFER CXMLWrapper::ApplyStylesheet(const char* stylesheetPath)
{
    Guard guard(LibraryLock());
    return m_pDocument ? m_pfnApplyXSLTStylesheet(stylesheetPath, m_pDocument, 0) : nullptr;
}

void CXMLWrapper::FreeBuffer(HKXMLBUFFER buffer)
{
    Guard guard(LibraryLock());
    if (m_bBound && buffer)
        m_pfnFreeXMLBuffer(buffer);
}

const char* CXMLWrapper::GetBufferContent(HKXMLBUFFER buffer)
{
    Guard guard(LibraryLock());
    return m_bBound && buffer ? m_pfnGetXMLBufferContent(buffer) : nullptr;
}

int CXMLWrapper::GetBufferUse(HKXMLBUFFER buffer)
{
    Guard guard(LibraryLock());
    return m_bBound && buffer ? m_pfnGetXMLBufferUse(buffer) : 0;
}
