/*
 * Parses through CXMLLoader, then moves m_pFirstNode into the envelope, so that the inherited
 * element search starts inside the right section. The header object is filled during ParseDocument
 * itself, while the body is only selected and its root element is looked up later from there.
 */
#include "CSOAPLoader.h"

#include "core/procevent/IProcEvent.h"
#include "xml/common/CCriticalSectionLocker.h"
#include "xml/common/XmlCodes.h"
#include "xml/common/XmlNamespaces.h"

namespace
{}

CSOAPLoader::CSOAPLoader(const char* headerName, ISerializedClass* header)
    : CXMLLoader(false), m_strHeaderName(QString::fromUtf8(headerName ? headerName : "")), m_pHeader(header)
{}

bool CSOAPLoader::LoadRoot(const char* name, ISerializedClass* object, const char* nsPrefix)
{
    return CLoader::LoadRoot(name, object, nsPrefix ? nsPrefix : XmlNamespaces::SOAP_BODY_PREFIX);
}

bool CSOAPLoader::ParseDocument(IProcEvent& event)
{
    // Held across the base call, which locks m_xml again, so the same thread must be able to enter
    // twice.
    CCriticalSectionLocker lock(&m_xml);
    if (!CXMLLoader::ParseDocument(event))
        return false;

    // Text unwrapped from a decorator is a plain document.
    if (IsNested()) {
        m_pFirstNode = m_xml.SelectSection("");
        return m_pFirstNode != nullptr;
    }

    if (m_pHeader && !m_strHeaderName.isEmpty()) {
        m_pFirstNode = m_xml.SelectSection("Envelope|Header");
        const QByteArray headerName = m_strHeaderName.toUtf8();
        if (!m_pFirstNode || !LoadObjectElement(headerName.constData(), m_pHeader, XmlNamespaces::SOAP_HEADER_PREFIX)) {
            event.SetCode(XmlCode::NoRootObject);
            return false;
        }
    }
    // Selected after the header was read, because both sections share m_pFirstNode and the body
    // must be the one left behind.
    m_pFirstNode = m_xml.SelectSection("Envelope|Body");
    if (!m_pFirstNode) {
        event.SetCode(XmlCode::NoRootObject);
        return false;
    }
    return true;
}
