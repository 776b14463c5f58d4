/*
 * Reads, writes and compares an instrument type with its list of directories. Serialize handles
 * the name itself and gives the list to the serializer with this object as the factory:
 * LoadElement takes in one entry when reading, StoreElements writes the entries when writing. Both
 * use the same element name, so that what is written can be read back.
 */
#include "CInstrumentTypeConfiguration.h"

#include "core/xmlbinding/ISerializer.h"

#include <cstring>

namespace
{
constexpr const char* DIRECTORY_ELEMENT = "DirectoryConfiguration";
}

CInstrumentTypeConfiguration::CInstrumentTypeConfiguration() = default;

CInstrumentTypeConfiguration::CInstrumentTypeConfiguration(const QString& instrumentTypeName)
    : m_strInstrumentTypeName(instrumentTypeName)
{}

CInstrumentTypeConfiguration::CInstrumentTypeConfiguration(const CInstrumentTypeConfiguration& other) = default;
CInstrumentTypeConfiguration&
CInstrumentTypeConfiguration::operator=(const CInstrumentTypeConfiguration& other) = default;
CInstrumentTypeConfiguration::~CInstrumentTypeConfiguration() = default;

bool CInstrumentTypeConfiguration::operator==(const CInstrumentTypeConfiguration& other) const
{
    return m_strInstrumentTypeName == other.m_strInstrumentTypeName && m_directories == other.m_directories;
}

const char* CInstrumentTypeConfiguration::GetClassName() const
{
    return "CInstrumentTypeConfiguration";
}

const char* CInstrumentTypeConfiguration::GetTracerCategory() const
{
    return "FileTransferAgent.InstrumentTypeConfiguration";
}

bool CInstrumentTypeConfiguration::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    bool any = false;
    any = serializer->SerializeString("InstrumentTypeName", &m_strInstrumentTypeName) || any;
    any = serializer->SerializeList(DIRECTORY_ELEMENT, this) || any;
    return any;
}

bool CInstrumentTypeConfiguration::LoadElement(ISerializer* serializer, const char* className)
{
    if (!IsEntryOf(serializer, className, DIRECTORY_ELEMENT, "CDirectoryConfiguration"))
        return false;
    // Read into a local object and appended only after success, so an entry that fails leaves
    // m_directories as it was.
    CDirectoryConfiguration directory;
    if (!serializer->SerializeObject(DIRECTORY_ELEMENT, &directory))
        return false;
    // Done before the append, so that the stored directory has an empty unread list and no node is
    // held twice.
    KeepUnreadNodesOf(directory);
    m_directories.push_back(directory);
    return true;
}

bool CInstrumentTypeConfiguration::StoreElements(ISerializer* serializer, const char* name)
{
    // A list of another name has nothing to write here, which counts as success.
    if (!name || std::strcmp(name, DIRECTORY_ELEMENT) != 0)
        return true;
    bool written = true;
    for (const CDirectoryConfiguration& directory : m_directories) {
        CDirectoryConfiguration copy(directory);
        // The call stands before &&, so the remaining directories are still written after one has
        // failed; an empty list gives true.
        written = serializer->SerializeObject(DIRECTORY_ELEMENT, &copy) && written;
    }
    return written;
}
