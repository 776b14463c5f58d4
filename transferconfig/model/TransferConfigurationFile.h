#pragma once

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
}
