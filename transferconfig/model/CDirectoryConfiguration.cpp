/*
 * Holds the settings of one transfer directory, compares them, checks their folder names and moves
 * them to and from the stored form. Serialize serves both directions: the serializer decides
 * whether a member is read or written, and enumerations pass through SerializeEnum as plain
 * integers. GetNamesOutside only reports names; CFileTransferAgentConfiguration turns them into
 * events or drops the directory.
 */
#include "CDirectoryConfiguration.h"

#include "FolderNames.h"
#include "core/xmlbinding/ISerializer.h"

namespace
{
// A signed item of an enumeration member, through a 32-bit temporary that reaches the member
// only when the item took part.
template<typename E>
bool SerializeEnum(ISerializer* serializer, const char* name, E& member)
{
    // Set from the member first, so that writing sends the current value: ORIENTATION_LANDSCAPE
    // goes out as 1, and a 1 read back gives it again.
    int value = int(member);
    if (!serializer->SerializeInt(name, &value))
        return false;
    // The number is taken over without a range check, so a member can hold a value that has no
    // enumerator.
    member = E(value);
    return true;
}
} // namespace

// The initialisers in the class apply: no file type, PC to instrument, pattern "*", landscape and
// the sub-folder "printed".
CDirectoryConfiguration::CDirectoryConfiguration() = default;

// These arguments replace all the defaults of the class, so an empty pattern stays empty and does
// not become "*". Two pairs of bool arguments stand side by side, and swapping the values of a
// pair still compiles.
CDirectoryConfiguration::CDirectoryConfiguration(const QString& directoryName, EFileType fileType,
                                                 bool fromPcToInstrument, bool unzipBundles, const QString& pattern,
                                                 bool keepFilesOnInstrument, bool printHtmlFiles,
                                                 EPrinterOrientation printerOrientation,
                                                 const QString& printedSubDirectoryName)
    : m_strDirectoryName(directoryName)
    , m_eFileType(fileType)
    , m_bFromPcToInstrument(fromPcToInstrument)
    , m_bUnzipBundles(unzipBundles)
    , m_strPattern(pattern)
    , m_bKeepFilesOnInstrument(keepFilesOnInstrument)
    , m_bPrintHtmlFiles(printHtmlFiles)
    , m_ePrinterOrientation(printerOrientation)
    , m_strPrintedSubDirectoryName(printedSubDirectoryName)
{}

CDirectoryConfiguration::CDirectoryConfiguration(const CDirectoryConfiguration& other) = default;
CDirectoryConfiguration& CDirectoryConfiguration::operator=(const CDirectoryConfiguration& other) = default;
CDirectoryConfiguration::~CDirectoryConfiguration() = default;

QStringList CDirectoryConfiguration::GetNamesOutside() const
{
    QStringList names;
    if (!FolderNames::StaysInside(m_strDirectoryName))
        names << m_strDirectoryName;
    // The printed sub-folder counts only while printing is on. With printing off, a name there
    // that leads outside is ignored and does not cost the directory its place; switching printing
    // on makes it count.
    if (m_bPrintHtmlFiles && !FolderNames::StaysInside(m_strPrintedSubDirectoryName))
        names << m_strPrintedSubDirectoryName;
    return names;
}

// Texts differ by case too: the patterns "*.xml" and "*.XML" make two directories unequal.
bool CDirectoryConfiguration::operator==(const CDirectoryConfiguration& other) const
{
    return m_strDirectoryName == other.m_strDirectoryName && m_eFileType == other.m_eFileType
           && m_bFromPcToInstrument == other.m_bFromPcToInstrument && m_bUnzipBundles == other.m_bUnzipBundles
           && m_strPattern == other.m_strPattern && m_bKeepFilesOnInstrument == other.m_bKeepFilesOnInstrument
           && m_bPrintHtmlFiles == other.m_bPrintHtmlFiles && m_ePrinterOrientation == other.m_ePrinterOrientation
           && m_strPrintedSubDirectoryName == other.m_strPrintedSubDirectoryName;
}

const char* CDirectoryConfiguration::GetClassName() const
{
    return "CDirectoryConfiguration";
}

const char* CDirectoryConfiguration::GetTracerCategory() const
{
    return "FileTransferAgent.DirectoryConfiguration";
}

// Returns true when at least one of the items took part, not when all of them did.
bool CDirectoryConfiguration::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Every item is visited, also after one took part.
    bool any = false;
    any = serializer->SerializeString("DirectoryName", &m_strDirectoryName) || any;
    // The item names are the stored format, including spellings such as "Filetype" and
    // "PrintHTMLFiles" that differ from the members; changing one would leave the item in existing
    // files unmatched.
    any = SerializeEnum(serializer, "Filetype", m_eFileType) || any;
    any = serializer->SerializeBool("FromPcToInstrument", &m_bFromPcToInstrument) || any;
    any = serializer->SerializeBool("UnzipBundles", &m_bUnzipBundles) || any;
    any = serializer->SerializeString("Pattern", &m_strPattern) || any;
    any = serializer->SerializeBool("KeepFilesOnInstrument", &m_bKeepFilesOnInstrument) || any;
    any = serializer->SerializeBool("PrintHTMLFiles", &m_bPrintHtmlFiles) || any;
    any = SerializeEnum(serializer, "PrinterOrientation", m_ePrinterOrientation) || any;
    any = serializer->SerializeString("PrintedSubDirectoryName", &m_strPrintedSubDirectoryName) || any;
    return any;
}
