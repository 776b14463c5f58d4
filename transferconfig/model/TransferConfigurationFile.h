#pragma once

#include "TransferConfigEvents.h"

// The transfer configuration file and its schema.
namespace TransferConfigurationFile
{
// "<root>/data/FileTransferAgentConfiguration.xml"
inline constexpr const char* FILE_NAME = "FileTransferAgentConfiguration.xml";
// The root element, an object of class "CFileTransferAgentConfiguration".
inline constexpr const char* ROOT_ELEMENT = "FileTransferAgentConfiguration";
// "<schema directory>/FileTransferAgent/FileTransferAgentConfiguration.xsd"
inline constexpr const char* SCHEMA_FILE_NAME = "FileTransferAgentConfiguration.xsd";
inline constexpr const char* SCHEMA_SUB_DIRECTORY = "FileTransferAgent";

// WARNING: the stored password of an instrument cannot be deciphered (made under another key
// or damaged); p1 the instrument name, p2 its host name. The password reads as empty and the
// stored text is written back unchanged until a new password is set.
inline constexpr int PASSWORD_UNDECIPHERABLE = TransferConfigEvents::PASSWORD_UNDECIPHERABLE;
}
