#pragma once

// Names of the file transfer plug-in's own options (IOption). Besides these, the text of every
// file type ("LOG", "SCRIPT", ...) answers that type's local directory.
namespace PluginOptions
{
inline constexpr char Dir[] = "Dir";                 // the local transfer root
inline constexpr char MaxMruDirs[] = "MaxMruDirs";   // length of the recent root list
inline constexpr char ShowCreated[] = "ShowCreated"; // list columns
inline constexpr char ShowModified[] = "ShowModified";
inline constexpr char ShowRead[] = "ShowRead";
inline constexpr char ShowStatus[] = "ShowStatus"; // signature status of local files
inline constexpr char ColorMode[] = "ColorMode";   // pair and mark the two lists
inline constexpr char IdenticalColor[] = "IdenticalColor";
inline constexpr char NewerColor[] = "NewerColor";
inline constexpr char OlderColor[] = "OlderColor";
inline constexpr char SingleColor[] = "SingleColor";
inline constexpr char HighlightColor[] = "HighlightColor";
}
