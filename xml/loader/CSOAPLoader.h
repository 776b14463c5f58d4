#pragma once

#include "CXMLLoader.h"

// Reads documents wrapped in a SOAP envelope: the optional header object from
// "Envelope|Header", the root object from "Envelope|Body". Never validates.
class CSOAPLoader : public CXMLLoader
{
public:
    // headerName may be null; the header object (not owned) may be null.
    CSOAPLoader(const char* headerName, ISerializedClass* header);

    using CLoader::LoadRoot;
    // A null prefix stands for the body's default prefix.
    bool LoadRoot(const char* name, ISerializedClass* object, const char* nsPrefix) override;
    // Parses and enters the envelope.
    bool ParseDocument(IProcEvent& event) override;

private:
    QString m_strHeaderName;
    ISerializedClass* m_pHeader;
};
