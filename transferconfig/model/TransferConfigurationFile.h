#pragma once

#include "CTransferConfigurationObject.h"

#include <QString>

#include <vector>

class CFileTransferAgentConfiguration;
class ILoader;
class QIODevice;

// The transfer configuration file and its schema, and how it is read.
namespace TransferConfigurationFile
{
// "<root>/data/FileTransferAgentConfiguration.xml"
inline constexpr const char* FILE_NAME = "FileTransferAgentConfiguration.xml";
// The root element, an object of class "CFileTransferAgentConfiguration".
inline constexpr const char* ROOT_ELEMENT = "FileTransferAgentConfiguration";
// "<schema directory>/FileTransferAgent/FileTransferAgentConfiguration.xsd"
inline constexpr const char* SCHEMA_FILE_NAME = "FileTransferAgentConfiguration.xsd";
inline constexpr const char* SCHEMA_SUB_DIRECTORY = "FileTransferAgent";
// Nodes named in a description at most (Describe).
inline constexpr int DESCRIBED_NODES = 20;

// How much of a configuration file was read.
enum class EReading
{
    Whole,    // every node of the file is in the configuration
    Partly,   // the file was read, but the nodes of SReading::unread are not in the configuration
    NotRead,  // the file could not be read (not well-formed, refused by the schema, no configuration
              // in it, too large): SReading::unread holds where the reading stopped
    NotOpened // the file is missing or cannot be opened
};

struct SReading
{
    EReading how = EReading::NotOpened;
    // Partly: the nodes left out, in file order. NotRead and NotOpened: one node, where the
    // reading stopped (the root element when the reader does not tell).
    std::vector<SUnreadNode> unread;
};

// Reads the file through the reader (with the schema it was given) into a fresh configuration,
// which replaces the one given when the file was read whole or partly; otherwise that one stays
// as it was. Nothing of a node's value is traced or kept.
SReading Read(ILoader* loader, const QString& path, CFileTransferAgentConfiguration& configuration);
// The same for the file the caller opened (in its folder checked), path naming it.
SReading Read(ILoader* loader, QIODevice& file, const QString& path, CFileTransferAgentConfiguration& configuration);

// The nodes as a user finds them in the file: "'InstrumentConfiguration' (line 12), line 3,
// 'Port'" (the name where known, the line where known), the first DESCRIBED_NODES of them and
// "..." when there are more.
QString Describe(const std::vector<SUnreadNode>& nodes);
} // namespace TransferConfigurationFile
