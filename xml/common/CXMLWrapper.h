#pragma once

#include "ICriticalSection.h"
#include "core/xmlbinding/CDynDLL.h"
#include "platform/klibxml/klibxml.h"

#include <mutex>

// Binds klibxml at run time, keeps the document its owner parsed, and makes
// every call into klibxml under the lock of the library it is built into
// (one recursive lock per back-end library). Not copyable.
//
// Binding happens on first use (Bind), not at construction; a failed attempt
// leaves the wrapper unbound, so the next Bind tries again. Calls made without
// a bound library or without a document answer null, false or 0.
class CXMLWrapper : public CDynDLL, public ICriticalSection
{
public:
    static constexpr int REQUIRED_VERSION = 1001;
    static constexpr int ERROR_TEXT_SIZE = 257;

    // The library is looked up by this name ("klibxml.dll" -> libklibxml.so).
    explicit CXMLWrapper(const char* libraryName = "klibxml.dll");
    ~CXMLWrapper() override;

    // ICriticalSection: the library's lock.
    void Lock() override;
    void Unlock() override;

    // The lock that guards every call into klibxml made by this library.
    static std::recursive_mutex& LibraryLock();

    bool Bind();
    bool IsBound() const;

    // Frees the current document, clears the error text and parses the UTF-8
    // text; the result is the document's root element or null (see GetErrorText).
    HKXMLNODE ReadMemory(const char* text, int length, const char* schemaPath, bool validate);
    void FreeDocument();
    HKXMLDOC GetDocument() const;

    HKXMLNODE GetNextNode(HKXMLNODE node);
    HKXMLNODE GetChildNode(HKXMLNODE node);
    const char* GetNodeName(HKXMLNODE node);
    const char* GetNodeValue(HKXMLNODE node);
    // The node's line in the parsed text; 0 when not known.
    int GetNodeLine(HKXMLNODE node);
    bool GetAttribute(const char* name, char* buffer, int capacity, HKXMLNODE node);
    HKXMLNODE SelectSection(const char* path);

    const char* GetErrorText() const { return m_szErrorText; }
    void ClearErrorText();

    // Transforms the current document; the result buffer is freed with FreeBuffer.
    HKXMLBUFFER ApplyStylesheet(const char* stylesheetPath);
    void FreeBuffer(HKXMLBUFFER buffer);
    const char* GetBufferContent(HKXMLBUFFER buffer);
    int GetBufferUse(HKXMLBUFFER buffer);

private:
    void Unbind();

    const char* m_pszLibraryName;
    HKXMLDOC m_pDocument = nullptr;
    char m_szErrorText[ERROR_TEXT_SIZE];
    int m_nErrorTextSize = ERROR_TEXT_SIZE;

    PFN_ReadXMLMemory m_pfnReadXMLMemory = nullptr;
    PFN_FreeXMLDocument m_pfnFreeXMLDocument = nullptr;
    PFN_GetXMLNextNode m_pfnGetXMLNextNode = nullptr;
    PFN_GetXMLChildNode m_pfnGetXMLChildNode = nullptr;
    PFN_GetXMLNodeName m_pfnGetXMLNodeName = nullptr;
    PFN_GetXMLNodeValue m_pfnGetXMLNodeValue = nullptr;
    PFN_GetXMLNodeLine m_pfnGetXMLNodeLine = nullptr;
    PFN_GetXMLActualDTDName m_pfnGetXMLActualDTDName = nullptr;
    PFN_GetXMLAttribute m_pfnGetXMLAttribute = nullptr;
    PFN_SelectXMLSection m_pfnSelectXMLSection = nullptr;
    PFN_ApplyXSLTStylesheet m_pfnApplyXSLTStylesheet = nullptr;
    PFN_ParseXMLFile m_pfnParseXMLFile = nullptr;
    PFN_FreeXMLBuffer m_pfnFreeXMLBuffer = nullptr;
    PFN_GetXMLBufferContent m_pfnGetXMLBufferContent = nullptr;
    PFN_GetXMLBufferUse m_pfnGetXMLBufferUse = nullptr;
    bool m_bBound = false;
};
