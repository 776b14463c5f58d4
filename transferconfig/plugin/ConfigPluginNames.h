#pragma once

// The plug-in's classes live in namespace TransferConfig. The forms that uic makes
// (Ui::CMainWidgetClass, Ui::COptionPageClass) stay in the global namespace: their names are the
// class names in the .ui files, which Qt Designer reads back.

// Text constants of the transfer configuration plug-in.
namespace ConfigPluginNames
{
// The plug-in's identifier; its text form names the plug-in's settings group.
inline constexpr const char* PLUGIN_ID = "{8a5de1b0-3ea4-11dd-ae16-0800200c9a66}";
// The file transfer plug-in, which answers the local directory of a file type ("LOG").
inline constexpr const char* FILE_TRANSFER_PLUGIN_ID = "{BD07B7E9-9C82-4ec9-A1D8-B6D6B8CB8EE0}";
inline constexpr const char* TRACER_CATEGORY = "AutoTransfer";

// The plug-in log: <log folder>/PluginFileTransferConfiguration/FileTransferConfiguration.log.
inline constexpr const char* LOG_FILE_NAME = "FileTransferConfiguration.log";
inline constexpr const char* LOG_COMPONENT_TAG = "FileTransferConfiguration";
inline constexpr const char* LOG_SUB_DIRECTORY = "PluginFileTransferConfiguration";

// The list name of the recently used root directories (MruRootDirs, MaxMruRootDirs).
inline constexpr const char* ROOT_DIR_LIST = "RootDir";
// Plug-in options.
inline constexpr const char* OPTION_DIR = "Dir";
inline constexpr const char* OPTION_MAX_MRU_DIRS = "MaxMruDirs";
}
