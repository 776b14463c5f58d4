#pragma once

#include "CCredential.h"
#include "CTransferConfigurationObject.h"

#include <QString>

// One instrument the service serves: its name (the name of its PC folder), its type (a key of
// the configuration's type map), the port of its broker and its login data.
class CInstrumentConfiguration : public CTransferConfigurationObject
{
public:
    CInstrumentConfiguration();
    CInstrumentConfiguration(const QString& instrumentName, const QString& instrumentTypeName, int port,
                             const CCredential& credential);
    CInstrumentConfiguration(const CInstrumentConfiguration& other);
    CInstrumentConfiguration& operator=(const CInstrumentConfiguration& other);
    ~CInstrumentConfiguration() override;

    // Credential, names and port.
    bool operator==(const CInstrumentConfiguration& other) const;
    bool operator!=(const CInstrumentConfiguration& other) const { return !(*this == other); }

    QString GetInstrumentName() const { return m_strInstrumentName; }
    void SetInstrumentName(const QString& name) { m_strInstrumentName = name; }
    QString GetInstrumentTypeName() const { return m_strInstrumentTypeName; }
    void SetInstrumentTypeName(const QString& name) { m_strInstrumentTypeName = name; }
    int GetPort() const { return m_nPort; }
    void SetPort(int port) { m_nPort = port; }
    const CCredential& GetCredential() const { return m_credential; }
    CCredential& GetCredential() { return m_credential; }
    void SetCredential(const CCredential& credential) { m_credential = credential; }

    const char* GetClassName() const override;
    bool Serialize(ISerializer* serializer) override;
    // Traces under the instrument type's category.
    const char* GetTracerCategory() const override;

private:
    CCredential m_credential;
    QString m_strInstrumentName;
    QString m_strInstrumentTypeName;
    int m_nPort = 0;
};
