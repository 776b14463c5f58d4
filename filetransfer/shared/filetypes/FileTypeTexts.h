/*
 * Constant strings only, one for each file type, with no code that runs. Each string is the stable
 * outside name of a type, while the enumeration value is used inside the program. The other facts
 * about a type are kept elsewhere: rights and registration in FileTypeRights.cpp, the directory
 * entry in SubDir.cpp.
 */
#pragma once

// The text of each file type (FileTypeToText, FileTypes.h), named as the type (FT_ASSAYSET:
// ASSAYSET). The texts also name the file transfer plug-in's option of each type's local directory
// (filetransfer/plugin/FileTransferOptions.h), which the users' settings keep: they never change.
namespace FileTypeTexts
{
// Being inline, each array is one object in the whole program, however many sources include the
// header, and its address can be handed on as a const char* without a lifetime concern.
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
// BACKUP has a text but neither a registration nor an entry in SubDirTable.
inline constexpr char BACKUP[] = "BACKUP";
inline constexpr char REAGENTDEFINITION[] = "REAGENTDEFINITION";
inline constexpr char NORMALIZATIONDEFINITION_AS[] = "NORMALIZATIONDEFINITION_AS";
// The text begins with that of another type, LABWARE, so texts must be compared whole; a
// comparison by prefix would mix the two up.
inline constexpr char LABWARE_AS[] = "LABWARE_AS";
inline constexpr char RESULT_AS[] = "RESULT_AS";
inline constexpr char LOADING_INFORMATION_AS[] = "LOADING_INFORMATION_AS";
inline constexpr char CYCLER_AS[] = "CYCLER_AS";
inline constexpr char SERVICESCRIPT_OPERATOR_AS[] = "SERVICESCRIPT_OPERATOR_AS";
inline constexpr char SERVICESCRIPT_DEVELOP_AS[] = "SERVICESCRIPT_DEVELOP_AS";
inline constexpr char SERVICESCRIPT_SERVICE_AS[] = "SERVICESCRIPT_SERVICE_AS";
inline constexpr char SERVICESCRIPT_MAINTENANCE_AS[] = "SERVICESCRIPT_MAINTENANCE_AS";
inline constexpr char USERMANAGEMENT[] = "USERMANAGEMENT";
// The registry does not know this type either, but SubDirTable gives it a fixed directory.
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
} // namespace FileTypeTexts
