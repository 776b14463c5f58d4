#pragma once

// klibxml loaded by name at run time, as its callers load it, with every function its tests and
// benchmarks call bound. The functions stay callable while the object lives.

#include "platform/klibxml/klibxml.h"
#include "platform/sys/SharedLibrary.h"
#include "tests/support/KlibxmlTreeReference.h"

#include <QString>

#include <type_traits>

// The handle functions, and the others.
struct SKlibxmlApi : KlibxmlTreeReference::Handles
{
    PFN_GetDLLVersion GetDLLVersion = nullptr;
    PFN_ReadXMLMemory ReadXMLMemory = nullptr;
    PFN_FreeXMLDocument FreeXMLDocument = nullptr;
    PFN_ApplyXSLTStylesheet ApplyXSLTStylesheet = nullptr;
    PFN_ParseXMLFile ParseXMLFile = nullptr;
    PFN_FreeXMLBuffer FreeXMLBuffer = nullptr;
    PFN_GetXMLBufferContent GetXMLBufferContent = nullptr;
    PFN_GetXMLBufferUse GetXMLBufferUse = nullptr;
};

class CKlibxmlLibrary
{
public:
    // Loads the library and binds every function; false, with the cause in Error(), when the
    // library or one of its functions is missing.
    bool Load()
    {
        if (!m_library.Load(QStringLiteral("klibxml.dll"))) {
            m_error = m_library.ErrorString();
            return false;
        }
        const auto lookup = [this](const char* name) { return m_library.Resolve(name); };
        const auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(lookup(name));
            if (!function)
                m_error = QStringLiteral("klibxml has no function %1").arg(QLatin1String(name));
            return function != nullptr;
        };
        if (!KlibxmlTreeReference::BindHandles(m_api, lookup)) {
            m_error = QStringLiteral("klibxml lacks a handle function");
            return false;
        }
        return bind(m_api.GetDLLVersion, "GetDLLVersion") && bind(m_api.ReadXMLMemory, "ReadXMLMemory")
               && bind(m_api.FreeXMLDocument, "FreeXMLDocument")
               && bind(m_api.ApplyXSLTStylesheet, "ApplyXSLTStylesheet") && bind(m_api.ParseXMLFile, "ParseXMLFile")
               && bind(m_api.FreeXMLBuffer, "FreeXMLBuffer") && bind(m_api.GetXMLBufferContent, "GetXMLBufferContent")
               && bind(m_api.GetXMLBufferUse, "GetXMLBufferUse");
    }

    const SKlibxmlApi& Api() const { return m_api; }
    const QString& Error() const { return m_error; }
    // The library itself, for a test that looks up what klibxml exports.
    platform::CSharedLibrary& Library() { return m_library; }

private:
    platform::CSharedLibrary m_library;
    SKlibxmlApi m_api;
    QString m_error;
};
