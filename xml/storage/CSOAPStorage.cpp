/*
 * Puts the envelope around what the base writer produces: WriteDocument calls header, root and
 * trailer in this order. WriteHeader leaves the body open and one level deeper, and WriteTrailer
 * takes both back, so the two must be called as a pair.
 */
#include "CSOAPStorage.h"

#include "xml/common/XmlNamespaces.h"

CSOAPStorage::CSOAPStorage(const char* headerName, ISerializedClass* header)
    : m_headerName(headerName ? QByteArray(headerName) : QByteArray()), m_pHeader(header)
{}

bool CSOAPStorage::WriteDocument(const char* name, ISerializedClass* object, const char* prefix)
{
    // A failing header object fails the document, but the envelope is completed.
    const bool header = WriteHeader();
    // An empty prefix is treated like null and gives way to the body's default.
    const bool root = WriteRoot(name, object, prefix && *prefix ? prefix : XmlNamespaces::SOAP_BODY_PREFIX);
    const bool trailer = WriteTrailer();
    return header && root && trailer;
}

bool CSOAPStorage::WriteHeader()
{
    const bool declaration = CXMLStorage::WriteHeader();
    Write("<env:Envelope xmlns:env=\"");
    Write(XmlNamespaces::SOAP_ENVELOPE);
    Write("\">\n");
    const bool header = WriteHeaderBlock();
    Write("<env:Body>\n");
    IncreaseDepth();
    return declaration && header;
}

bool CSOAPStorage::WriteHeaderBlock()
{
    // Lacking a name or an object is no error: the header element is left out entirely.
    if (m_headerName.isEmpty() || !m_pHeader)
        return true;
    Write("<env:Header>\n");
    IncreaseDepth();
    const bool written = WriteObjectElement(m_headerName.constData(), m_pHeader, XmlNamespaces::SOAP_HEADER_PREFIX);
    DecreaseDepth();
    Write("</env:Header>\n");
    return written;
}

bool CSOAPStorage::WriteTrailer()
{
    DecreaseDepth();
    Write("</env:Body>\n</env:Envelope>");
    return true;
}
