#pragma once

#include "filetransfer/shared/filetypes/FileTypeTexts.h"

// The names of the file transfer plug-in's options (IOption): the plug-in's own, and the local
// directory of each file type. The plug-in answers them, and every other part reads them from here
// (through IPluginManager::GetPluginOption with PluginIds::kFileTransfer, console/contract/PluginIds.h).
// The texts name the options in the plug-in's settings group: they never change.
namespace FileTransferOptions
{
inline constexpr char kDir[] = "Dir";                 // the local transfer root
inline constexpr char kMaxMruDirs[] = "MaxMruDirs";   // length of the recent root list
inline constexpr char kShowCreated[] = "ShowCreated"; // list columns
inline constexpr char kShowModified[] = "ShowModified";
inline constexpr char kShowRead[] = "ShowRead";
inline constexpr char kShowStatus[] = "ShowStatus"; // signature status of local files
inline constexpr char kColorMode[] = "ColorMode";   // pair and mark the two lists
inline constexpr char kIdenticalColor[] = "IdenticalColor";
inline constexpr char kNewerColor[] = "NewerColor";
inline constexpr char kOlderColor[] = "OlderColor";
inline constexpr char kSingleColor[] = "SingleColor";
inline constexpr char kHighlightColor[] = "HighlightColor";

// The local directory of each file type (for the types that have one): the option named by the
// type's text, named as the type (FileTransferOptions::ASSAYSET, the text of FT_ASSAYSET).
using namespace FileTypeTexts;
} // namespace FileTransferOptions
