#pragma once

#include "checksum/crypto/CipherKey.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

class ISerializedClass;

// The reader of the labware files of one load: the bound reader library, with
// the checksum signature tool when signatures are to be verified. The key the
// signatures are checked with is read once per reader (one load), not per file.
class CLabwareFileReader
{
public:
    // false when the reader library cannot be bound.
    bool Create(bool verifySignatures)
    {
        if (!m_plugIn.CreateLoader(false))
            return false;
        if (verifySignatures) {
            m_keyScope.emplace();
            m_pSignature = std::make_unique<CXMLChecksumSignature>();
            m_plugIn.SetSignatureTool(m_pSignature.get());
        }
        m_pLoader = std::make_unique<CFileLoader>(m_plugIn.GetLoader());
        return true;
    }
    // Reads the file into the object; the root element must carry the name.
    bool Load(const QString& path, const char* rootName, ISerializedClass* object)
    {
        return m_pLoader && m_pLoader->LoadFile(QFile::encodeName(path).constData(), rootName, object);
    }
    CFileLoader& GetFileLoader() { return *m_pLoader; }

private:
    // Made on the thread that loads; the reader does not move between threads.
    std::optional<CipherKey::CKeyScope> m_keyScope;
    CLoaderPlugIn m_plugIn;
    std::unique_ptr<CXMLChecksumSignature> m_pSignature;
    std::unique_ptr<CFileLoader> m_pLoader;
};
