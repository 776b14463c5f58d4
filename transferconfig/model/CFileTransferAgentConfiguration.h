#pragma once

#include "CInstrumentConfiguration.h"
#include "CInstrumentTypeConfiguration.h"
#include "CTransferConfigurationObject.h"
#include "TransferConfigCodes.h"

#include <QString>
#include <QStringList>

#include <list>
#include <map>
#include <vector>

class CProcEvent;

// The configuration of the automatic file transfer: PC directories, printer, retry and timing
// values, the instrument types (by name, in ordinal order of the names) and the instruments
// (in insertion order). Persisted as "FileTransferAgentConfiguration.xml".
class CFileTransferAgentConfiguration : public CTransferConfigurationObject
{
public:
    using InstrumentTypeMap = std::map<QString, CInstrumentTypeConfiguration>;
    using InstrumentList = std::vector<CInstrumentConfiguration>;

    static constexpr unsigned int DefaultReadTimeoutMs = 30000;
    static constexpr unsigned int DefaultServiceSleepMs = 60000;
    static constexpr int DefaultMaxTransferSize = 102400;

    CFileTransferAgentConfiguration();
    CFileTransferAgentConfiguration(const CFileTransferAgentConfiguration& other);
    // A deep copy of the values, the type map and the instrument list.
    CFileTransferAgentConfiguration& operator=(const CFileTransferAgentConfiguration& other);
    ~CFileTransferAgentConfiguration() override;

    // Equal values, equal type maps (keys, names and directories in order) and equal
    // instrument lists (in order).
    bool operator==(const CFileTransferAgentConfiguration& other) const;
    bool operator!=(const CFileTransferAgentConfiguration& other) const { return !(*this == other); }

    QString GetBaseDirectory() const { return m_strBaseDirectory; }
    void SetBaseDirectory(const QString& directory) { m_strBaseDirectory = directory; }
    QString GetSentDirectory() const { return m_strSentDirectory; }
    void SetSentDirectory(const QString& directory) { m_strSentDirectory = directory; }
    QString GetFailedDirectory() const { return m_strFailedDirectory; }
    void SetFailedDirectory(const QString& directory) { m_strFailedDirectory = directory; }
    QString GetPrinterName() const { return m_strPrinterName; }
    void SetPrinterName(const QString& printer) { m_strPrinterName = printer; }
    int GetNumberOfRetries() const { return m_nNumberOfRetries; }
    void SetNumberOfRetries(int retries) { m_nNumberOfRetries = retries; }
    unsigned int GetReadTimeoutMs() const { return m_nReadTimeoutMs; }
    void SetReadTimeoutMs(unsigned int timeoutMs) { m_nReadTimeoutMs = timeoutMs; }
    unsigned int GetServiceSleepMs() const { return m_nServiceSleepMs; }
    void SetServiceSleepMs(unsigned int sleepMs) { m_nServiceSleepMs = sleepMs; }
    int GetMaxTransferSize() const { return m_nMaxTransferSize; }
    void SetMaxTransferSize(int bytes) { m_nMaxTransferSize = bytes; }

    // Stores the type under its own name, replacing an entry of that name.
    void SetInstrumentTypeConfiguration(CInstrumentTypeConfiguration type);
    // The entry named by the instrument's type name, or null when there is none (nothing is
    // added to the map).
    CInstrumentTypeConfiguration* GetInstrumentTypeConfiguration(const CInstrumentConfiguration& instrument);
    const CInstrumentTypeConfiguration*
    GetInstrumentTypeConfiguration(const CInstrumentConfiguration& instrument) const;
    // Copies of the named type's directories of the file type, in list order (empty when the
    // type does not exist).
    std::vector<CDirectoryConfiguration> GetDirectoryConfigurations(const QString& typeName, EFileType fileType) const;
    // The first of them; false and the output unchanged when there is none.
    bool GetDirectoryConfiguration(const QString& typeName, EFileType fileType,
                                   CDirectoryConfiguration& directory) const;

    const InstrumentTypeMap& GetInstrumentTypes() const { return m_instrumentTypes; }
    InstrumentTypeMap& GetInstrumentTypes() { return m_instrumentTypes; }
    const InstrumentList& GetInstruments() const { return m_instruments; }
    InstrumentList& GetInstruments() { return m_instruments; }
    void AddInstrument(const CInstrumentConfiguration& instrument) { m_instruments.push_back(instrument); }
    void ClearInstruments() { m_instruments.clear(); }

    // After reading: whether the instrument's stored password could be deciphered. Otherwise
    // false with a warning that says why: the installation's fault when the cipher cannot work
    // here (CheckCipherInstallation: its module or its key missing), the same for every
    // instrument; else TransferConfigEvents::PASSWORD_UNDECIPHERABLE (instrument name, host name).
    bool CheckPassword(const CInstrumentConfiguration& instrument, CProcEvent& event) const;
    // The same for every instrument: appends each warning once (the installation's fault once
    // for all instruments); false when there was one.
    bool CheckPasswords(std::list<CProcEvent>& events) const;

    // The names of the instrument's own folders that lead out of their folder
    // (FolderNames::StaysInside): its name below the base directory, the sent and the failed
    // folder names below its folder.
    QStringList GetFolderNamesOutside(const CInstrumentConfiguration& instrument) const;
    // Appends an error TransferConfigEvents::FOLDER_NAME_OUTSIDE (name, instrument name) for
    // every such name of every instrument and of the directories of its type; false when there
    // was one.
    bool CheckFolderNames(std::list<CProcEvent>& events) const;
    // Removes from every instrument type the directories whose names lead out of their folder.
    void RemoveDirectoriesOutside();

    const char* GetClassName() const override;
    bool Serialize(ISerializer* serializer) override;
    // Reads "CInstrumentTypeConfiguration" (the first of a name is kept) and
    // "CInstrumentConfiguration" entries; an entry without a class is of the class its element
    // names. Any other entry, and a later type of a name, is not read (see HandleNode).
    bool LoadElement(ISerializer* serializer, const char* className) override;
    // Writes the types (in name order) or the instruments (in list order).
    bool StoreElements(ISerializer* serializer, const char* name) override;
    const char* GetTracerCategory() const override;

private:
    QString m_strBaseDirectory;
    QString m_strSentDirectory;
    QString m_strFailedDirectory;
    QString m_strPrinterName;
    int m_nNumberOfRetries = 0;
    unsigned int m_nReadTimeoutMs = DefaultReadTimeoutMs;
    unsigned int m_nServiceSleepMs = DefaultServiceSleepMs;
    int m_nMaxTransferSize = DefaultMaxTransferSize;
    InstrumentTypeMap m_instrumentTypes;
    InstrumentList m_instruments;
};
