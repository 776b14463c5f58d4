#pragma once

// The plug-in's classes live in namespace TransferConfig. The forms that uic makes
// (Ui::CMainWidgetClass, Ui::COptionPageClass) stay in the global namespace: their names are the
// class names in the .ui files, which Qt Designer reads back.

// Text constants of the transfer configuration plug-in.
namespace ConfigPluginNames
{
// The plug-in's identifier and the file transfer plug-in's, whose options give the local directory
// of each file type, are published in console/contract/PluginIds.h.
inline constexpr const char* TRACER_CATEGORY = "AutoTransfer";

// The plug-in log: <log folder>/PluginFileTransferConfiguration/FileTransferConfiguration.log.
inline constexpr const char* LOG_FILE_NAME = "FileTransferConfiguration.log";
inline constexpr const char* LOG_COMPONENT_TAG = "FileTransferConfiguration";
inline constexpr const char* LOG_SUB_DIRECTORY = "PluginFileTransferConfiguration";

// The list name of the recently used root directories (MruRootDirs, MaxMruRootDirs).
inline constexpr const char* ROOT_DIR_LIST = "RootDir";
}
