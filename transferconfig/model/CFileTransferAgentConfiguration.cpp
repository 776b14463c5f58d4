/*
 * Holds the whole transfer configuration, reads and writes it, and checks what was read. Serialize
 * handles the single values itself and passes the two lists to the serializer with this object,
 * whose LoadElement and StoreElements deal with the entries one at a time. Instruments refer to
 * their type by name only, so each use looks the type up and must allow for none. After reading,
 * CheckPasswords and CheckFolderNames append events to the caller's list, and
 * RemoveDirectoriesOutside drops offending directories. It has to run after CheckFolderNames,
 * which could otherwise no longer report them.
 */
#include "CFileTransferAgentConfiguration.h"

#include "FolderNames.h"
#include "TransferConfigCodes.h"
#include "TransferConfigurationFile.h"
#include "checksum/crypto/CryptoFunctions.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace
{
// Serialize, LoadElement and StoreElements must use the same two names, since an entry is
// recognised by them.
constexpr const char* TYPE_ELEMENT = "InstrumentTypeConfiguration";
constexpr const char* INSTRUMENT_ELEMENT = "InstrumentConfiguration";

// A null text matches nothing; strcmp itself must not be given one.
bool Is(const char* text, const char* expected)
{
    return text && std::strcmp(text, expected) == 0;
}
} // namespace

CFileTransferAgentConfiguration::CFileTransferAgentConfiguration() = default;
CFileTransferAgentConfiguration::CFileTransferAgentConfiguration(const CFileTransferAgentConfiguration& other) =
    default;
CFileTransferAgentConfiguration&
CFileTransferAgentConfiguration::operator=(const CFileTransferAgentConfiguration& other) = default;
CFileTransferAgentConfiguration::~CFileTransferAgentConfiguration() = default;

bool CFileTransferAgentConfiguration::operator==(const CFileTransferAgentConfiguration& other) const
{
    return m_strBaseDirectory == other.m_strBaseDirectory && m_strSentDirectory == other.m_strSentDirectory
           && m_strFailedDirectory == other.m_strFailedDirectory && m_strPrinterName == other.m_strPrinterName
           && m_nNumberOfRetries == other.m_nNumberOfRetries && m_nReadTimeoutMs == other.m_nReadTimeoutMs
           && m_nServiceSleepMs == other.m_nServiceSleepMs && m_nMaxTransferSize == other.m_nMaxTransferSize
           && m_instrumentTypes == other.m_instrumentTypes && m_instruments == other.m_instruments;
}

const char* CFileTransferAgentConfiguration::GetClassName() const
{
    return "CFileTransferAgentConfiguration";
}

const char* CFileTransferAgentConfiguration::GetTracerCategory() const
{
    return "FileTransferAgent.FileTransferAgentConfiguration";
}

void CFileTransferAgentConfiguration::SetInstrumentTypeConfiguration(CInstrumentTypeConfiguration type)
{
    // The key is taken before the object is moved from. It must equal the type's own name, because
    // lookups go by the key while LoadElement compares names.
    const QString name = type.GetInstrumentTypeName();
    m_instrumentTypes.insert_or_assign(name, std::move(type));
}

// The pointer leads into the map. Adding other types leaves it valid, but removing this entry or
// assigning the configuration ends its life.
CInstrumentTypeConfiguration*
CFileTransferAgentConfiguration::GetInstrumentTypeConfiguration(const CInstrumentConfiguration& instrument)
{
    const auto found = m_instrumentTypes.find(instrument.GetInstrumentTypeName());
    return found == m_instrumentTypes.end() ? nullptr : &found->second;
}

const CInstrumentTypeConfiguration*
CFileTransferAgentConfiguration::GetInstrumentTypeConfiguration(const CInstrumentConfiguration& instrument) const
{
    const auto found = m_instrumentTypes.find(instrument.GetInstrumentTypeName());
    return found == m_instrumentTypes.end() ? nullptr : &found->second;
}

std::vector<CDirectoryConfiguration>
CFileTransferAgentConfiguration::GetDirectoryConfigurations(const QString& typeName, EFileType fileType) const
{
    std::vector<CDirectoryConfiguration> directories;
    const auto found = m_instrumentTypes.find(typeName);
    if (found == m_instrumentTypes.end())
        return directories;
    for (const CDirectoryConfiguration& directory : found->second.GetDirectoryConfigurations()) {
        if (directory.GetFileType() == fileType)
            directories.push_back(directory);
    }
    return directories;
}

bool CFileTransferAgentConfiguration::GetDirectoryConfiguration(const QString& typeName, EFileType fileType,
                                                                CDirectoryConfiguration& directory) const
{
    const std::vector<CDirectoryConfiguration> directories = GetDirectoryConfigurations(typeName, fileType);
    if (directories.empty())
        return false;
    // Where several directories share the file type, the first in list order wins.
    directory = directories.front();
    return true;
}

bool CFileTransferAgentConfiguration::CheckPassword(const CInstrumentConfiguration& instrument, CProcEvent& event) const
{
    // On success the event is left untouched. Entries whose password is no Base64 text are not
    // handled here, as LoadElement keeps them out of the list.
    if (!instrument.GetCredential().IsPasswordUndecipherable())
        return true;
    // The cipher is examined only after a password has failed. If it cannot work here, that is the
    // cause to report, and the instrument's own data is not to blame.
    CProcEvent installation;
    // Code and the first two parameters are taken over, but the severity becomes WARNING.
    if (!CheckCipherInstallation(installation))
        event.Set(installation.GetCode(), WARNING, installation.GetParameter(0), installation.GetParameter(1));
    else
        event.Set(TransferConfigEvents::PASSWORD_UNDECIPHERABLE, WARNING, instrument.GetInstrumentName(),
                  instrument.GetCredential().GetHostname());
    return false;
}

bool CFileTransferAgentConfiguration::CheckPasswords(std::list<CProcEvent>& events) const
{
    bool allDeciphered = true;
    // Collected apart from the caller's list, so that duplicates are sought only among the
    // warnings of this call.
    std::list<CProcEvent> found;
    for (const CInstrumentConfiguration& instrument : m_instruments) {
        CProcEvent event;
        if (CheckPassword(instrument, event))
            continue;
        allDeciphered = false;
        const QString text = event.GetLogText(false, 0);
        // Events are compared by their text. With three instruments and no cipher key, the same
        // installation warning arises three times and is kept once; with a working cipher, the
        // instrument and host names in the parameters tell the warnings apart.
        if (std::none_of(found.begin(), found.end(),
                         [&](const CProcEvent& other) { return other.GetLogText(false, 0) == text; }))
            found.push_back(event);
    }
    events.splice(events.end(), found);
    return allDeciphered;
}

// Names are returned as configured, and one that is wrong in two places appears twice.
QStringList CFileTransferAgentConfiguration::GetFolderNamesOutside(const CInstrumentConfiguration& instrument) const
{
    QStringList names;
    for (const QString& name : {instrument.GetInstrumentName(), m_strSentDirectory, m_strFailedDirectory}) {
        if (!FolderNames::StaysInside(name))
            names << name;
    }
    return names;
}

bool CFileTransferAgentConfiguration::CheckFolderNames(std::list<CProcEvent>& events) const
{
    // The list may already hold events of other checks, so only its growth counts: two events
    // before and three after means one name was found, and the result is false.
    const size_t before = events.size();
    for (const CInstrumentConfiguration& instrument : m_instruments) {
        QStringList names = GetFolderNamesOutside(instrument);
        // An instrument whose type is not in the map is checked for its own folder names only.
        if (const CInstrumentTypeConfiguration* type = GetInstrumentTypeConfiguration(instrument)) {
            for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations())
                names += directory.GetNamesOutside();
        }
        // Nothing is merged here: a bad directory of a type used by two instruments gives two
        // events, one naming each instrument. A type that no instrument uses gives none.
        for (const QString& name : names)
            events.emplace_back(TransferConfigEvents::FOLDER_NAME_OUTSIDE, ERROR, name, instrument.GetInstrumentName());
    }
    return events.size() == before;
}

// Goes through all types, also those without an instrument. The instruments' own names and the
// sent and failed folders are not changed, so CheckFolderNames can still fail afterwards.
void CFileTransferAgentConfiguration::RemoveDirectoriesOutside()
{
    for (auto& entry : m_instrumentTypes) {
        auto& directories = entry.second.GetDirectoryConfigurations();
        // remove_if only moves the kept directories to the front, in their old order; erase then
        // cuts off the rest.
        directories.erase(std::remove_if(directories.begin(), directories.end(),
                                         [](const CDirectoryConfiguration& directory) {
                                             return !directory.GetNamesOutside().isEmpty();
                                         }),
                          directories.end());
    }
}

// Nothing is cleared first, so entries read are added to the types and instruments already held.
// Start from a new object to get just the content of the file.
bool CFileTransferAgentConfiguration::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    bool any = false;
    any = serializer->SerializeString("BaseDirectory", &m_strBaseDirectory) || any;
    any = serializer->SerializeString("SentDirectory", &m_strSentDirectory) || any;
    any = serializer->SerializeString("FailedDirectory", &m_strFailedDirectory) || any;
    any = serializer->SerializeString("PrinterName", &m_strPrinterName) || any;
    any = serializer->SerializeInt("NumberOfRetries", &m_nNumberOfRetries) || any;
    any = serializer->SerializeUInt("ReadTimeoutMs", &m_nReadTimeoutMs) || any;
    any = serializer->SerializeUInt("ServiceSleepMs", &m_nServiceSleepMs) || any;
    any = serializer->SerializeInt("MaxTransferSize", &m_nMaxTransferSize) || any;
    any = serializer->SerializeList(TYPE_ELEMENT, this) || any;
    any = serializer->SerializeList(INSTRUMENT_ELEMENT, this) || any;
    return any;
}

bool CFileTransferAgentConfiguration::LoadElement(ISerializer* serializer, const char* className)
{
    // An entry that is not read (of another class, no object, or a later type of a name already
    // read) fails its node: it is reported as not read.
    if (IsEntryOf(serializer, className, TYPE_ELEMENT, "CInstrumentTypeConfiguration")) {
        CInstrumentTypeConfiguration type;
        // The order of the two tests matters: the type's name is known only once the object has
        // been read. Of two entries named "A" the second is refused, whereas
        // SetInstrumentTypeConfiguration would replace the first.
        if (!serializer->SerializeObject(TYPE_ELEMENT, &type)
            || m_instrumentTypes.contains(type.GetInstrumentTypeName()))
            return false;
        // Done only for an entry that is accepted, and before the local object goes out of scope.
        KeepUnreadNodesOf(type);
        m_instrumentTypes.emplace(type.GetInstrumentTypeName(), type);
        return true;
    }
    if (IsEntryOf(serializer, className, INSTRUMENT_ELEMENT, "CInstrumentConfiguration")) {
        CInstrumentConfiguration instrument;
        // An entry whose stored password is no Base64 text is not read: nothing could log in
        // with it, and it is named as any other entry that cannot be read, with that reason.
        if (!serializer->SerializeObject(INSTRUMENT_ELEMENT, &instrument))
            return false;
        // Needs its own test, because the credential reports an unreadable password as an item
        // that took part and so does not fail the reading by it.
        if (instrument.GetCredential().IsPasswordUnreadable()) {
            SetReasonOfFailedNode(
                QCoreApplication::translate("TransferConfigurationFile", "the stored password is no Base64 text"));
            return false;
        }
        KeepUnreadNodesOf(instrument);
        // Unlike types, instruments are not checked for a name that is already there; each
        // accepted entry is appended.
        m_instruments.push_back(instrument);
        return true;
    }
    return false;
}

// A name other than the two element names writes nothing and still returns true, as does an empty
// list.
bool CFileTransferAgentConfiguration::StoreElements(ISerializer* serializer, const char* name)
{
    bool written = true;
    if (Is(name, TYPE_ELEMENT)) {
        for (const auto& entry : m_instrumentTypes) {
            // SerializeObject is given a pointer it may write through, so it gets a copy and the
            // held entry stays as it is.
            CInstrumentTypeConfiguration copy(entry.second);
            written = serializer->SerializeObject(TYPE_ELEMENT, &copy) && written;
        }
    } else if (Is(name, INSTRUMENT_ELEMENT)) {
        for (const CInstrumentConfiguration& instrument : m_instruments) {
            CInstrumentConfiguration copy(instrument);
            // The call stands before the && so that one failure does not stop the rest: if the
            // second of three instruments fails, the third is still attempted and the result is
            // false.
            written = serializer->SerializeObject(INSTRUMENT_ELEMENT, &copy) && written;
        }
    }
    return written;
}
