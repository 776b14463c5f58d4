#pragma once

// The names of the file transfer plug-in's options (IOption): the plug-in's own, and the local
// directory of each file type. The plug-in answers them, and every other part reads them from here
// (through IPluginManager::GetPluginOption with PluginIds::kFileTransfer, console/contract/PluginIds.h).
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

// The text of each file type (FileTypeToText, filetransfer/shared/filetypes/FileTypes.h), which
// names the option of the type's local directory (for the types that have one), named as the type
// (FT_ASSAYSET: ASSAYSET).
inline constexpr char LABWARE[] = "LABWARE";
inline constexpr char WORKTABLE[] = "WORKTABLE";
inline constexpr char SCRIPT[] = "SCRIPT";
inline constexpr char ASSAYSET[] = "ASSAYSET";
inline constexpr char WORKLIST[] = "WORKLIST";
inline constexpr char LOG[] = "LOG";
inline constexpr char CONFIG[] = "CONFIG";
inline constexpr char SAMPLETRACK[] = "SAMPLETRACK";
inline constexpr char STARTBATCHCONFIRMATION[] = "STARTBATCHCONFIRMATION";
inline constexpr char SERVICESCRIPT_OPERATOR[] = "SERVICESCRIPT_OPERATOR";
inline constexpr char SERVICESCRIPT_DEVELOP[] = "SERVICESCRIPT_DEVELOP";
inline constexpr char SERVICESCRIPT_SERVICE[] = "SERVICESCRIPT_SERVICE";
inline constexpr char SERVICESCRIPT_MAINTENANCE[] = "SERVICESCRIPT_MAINTENANCE";
inline constexpr char ASSAYDEFINITION_AS[] = "ASSAYDEFINITION_AS";
inline constexpr char PLATEFILE[] = "PLATEFILE";
inline constexpr char BACKUP[] = "BACKUP";
inline constexpr char REAGENTDEFINITION[] = "REAGENTDEFINITION";
inline constexpr char NORMALIZATIONDEFINITION_AS[] = "NORMALIZATIONDEFINITION_AS";
inline constexpr char LABWARE_AS[] = "LABWARE_AS";
inline constexpr char RESULT_AS[] = "RESULT_AS";
inline constexpr char LOADING_INFORMATION_AS[] = "LOADING_INFORMATION_AS";
inline constexpr char CYCLER_AS[] = "CYCLER_AS";
inline constexpr char SERVICESCRIPT_OPERATOR_AS[] = "SERVICESCRIPT_OPERATOR_AS";
inline constexpr char SERVICESCRIPT_DEVELOP_AS[] = "SERVICESCRIPT_DEVELOP_AS";
inline constexpr char SERVICESCRIPT_SERVICE_AS[] = "SERVICESCRIPT_SERVICE_AS";
inline constexpr char SERVICESCRIPT_MAINTENANCE_AS[] = "SERVICESCRIPT_MAINTENANCE_AS";
inline constexpr char USERMANAGEMENT[] = "USERMANAGEMENT";
inline constexpr char PROTOCOL_NOT_FINISHED[] = "PROTOCOL_NOT_FINISHED";
inline constexpr char DIAGNOSISFILE[] = "DIAGNOSISFILE";
inline constexpr char PROCESSCONFIGURATIONPROFILE[] = "PROCESSCONFIGURATIONPROFILE";
inline constexpr char DATARECORDINGFILE[] = "DATARECORDINGFILE";
inline constexpr char DATARECORDINGFILE_AS[] = "DATARECORDINGFILE_AS";
inline constexpr char DURATIONFILE[] = "DURATIONFILE";
inline constexpr char DURATIONFILE_AS[] = "DURATIONFILE_AS";
inline constexpr char ASSAYPARAMETERSET_AS[] = "ASSAYPARAMETERSET_AS";
inline constexpr char CONCENTRATIONIMPORTFILE_AS[] = "CONCENTRATIONIMPORTFILE_AS";
inline constexpr char LANGUAGEPACKAGE[] = "LANGUAGEPACKAGE";
} // namespace PluginOptions
