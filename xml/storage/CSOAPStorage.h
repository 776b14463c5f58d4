#pragma once

#include "CXMLStorage.h"

#include <QByteArray>

// Writes the document inside a SOAP envelope: an optional header object
// (prefix "kh") and the root in the body (the caller's prefix, or "k").
class CSOAPStorage : public CXMLStorage
{
public:
    // headerName and header may be null; the header object is not owned.
    CSOAPStorage(const char* headerName, ISerializedClass* header);

    bool WriteDocument(const char* name, ISerializedClass* object, const char* prefix) override;
    bool WriteHeader() override;
    bool WriteTrailer() override;

private:
    bool WriteHeaderBlock();

    QByteArray m_headerName;
    ISerializedClass* m_pHeader;
};
