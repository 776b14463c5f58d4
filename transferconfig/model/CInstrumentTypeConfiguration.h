#pragma once

#include "CDirectoryConfiguration.h"
#include "CTransferConfigurationObject.h"

#include <QString>

#include <vector>

// An instrument type with its transfer directories (in insertion order).
class CInstrumentTypeConfiguration : public CTransferConfigurationObject
{
public:
    CInstrumentTypeConfiguration();
    explicit CInstrumentTypeConfiguration(const QString& instrumentTypeName);
    CInstrumentTypeConfiguration(const CInstrumentTypeConfiguration& other);
    CInstrumentTypeConfiguration& operator=(const CInstrumentTypeConfiguration& other);
    ~CInstrumentTypeConfiguration() override;

    // The name and the directories, in order.
    bool operator==(const CInstrumentTypeConfiguration& other) const;
    bool operator!=(const CInstrumentTypeConfiguration& other) const { return !(*this == other); }

    QString GetInstrumentTypeName() const { return m_strInstrumentTypeName; }
    void SetInstrumentTypeName(const QString& name) { m_strInstrumentTypeName = name; }

    const std::vector<CDirectoryConfiguration>& GetDirectoryConfigurations() const { return m_directories; }
    std::vector<CDirectoryConfiguration>& GetDirectoryConfigurations() { return m_directories; }
    void AddDirectoryConfiguration(const CDirectoryConfiguration& directory) { m_directories.push_back(directory); }
    void ClearDirectoryConfigurations() { m_directories.clear(); }

    const char* GetClassName() const override;
    bool Serialize(ISerializer* serializer) override;
    // Reads a "CDirectoryConfiguration" entry (an entry without a class is one); any other entry
    // is not read (see HandleNode).
    bool LoadElement(ISerializer* serializer, const char* className) override;
    // Writes the directories under "DirectoryConfiguration".
    bool StoreElements(ISerializer* serializer, const char* name) override;
    const char* GetTracerCategory() const override;

private:
    QString m_strInstrumentTypeName;
    std::vector<CDirectoryConfiguration> m_directories;
};
