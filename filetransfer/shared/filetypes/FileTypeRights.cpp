/*
 * Two fixed tables tie each file type to its rights and to its place on disk.
 * MakeFileTypeRightTable expands one row per type into a map from action bit to right id, built
 * afresh and returned by value at each call. RegisterBuiltInFileTypes walks two other row lists
 * and hands type, path id and allowed actions to the registry it is given. The two functions share
 * no state and call nothing of each other, so a type that needs both must have a row in the rights
 * table and in one of the registration lists.
 */
#include "FileTypeRights.h"

#include "IFileManagerInfoRegistry.h"
#include "core/paths/CApplicationPath.h"

CFileTypeRightTable MakeFileTypeRightTable()
{
    struct SRow
    {
        EFileType type;
        int download; // 0: no entry
        // One number serves two actions: the loop below stores it under both ACTION_UPLOAD and
        // ACTION_UPDATE, so neither can be granted without the other.
        int uploadAndUpdate;
        int remove;
    };
    // Several types share their ids, so one right opens all of them: 22, 23 and 24 stand for
    // FT_SAMPLETRACK, FT_STARTBATCHCONFIRMATION and FT_RESULT_AS, and 49 to 51 for FT_LABWARE and
    // FT_LABWARE_AS. Changing a number in one row alone separates such types.
    static const SRow rows[] = {
        {FT_LABWARE, 49, 50, 51},
        {FT_WORKTABLE, 52, 53, 54},
        {FT_SCRIPT, 40, 41, 42},
        {FT_ASSAYSET, 37, 38, 39},
        {FT_WORKLIST, 58, 59, 60},
        {FT_LOG, 28, 29, 30},
        {FT_CONFIG, 43, 44, 45},
        {FT_SAMPLETRACK, 22, 23, 24},
        {FT_STARTBATCHCONFIRMATION, 22, 23, 24},
        {FT_SERVICESCRIPT_OPERATOR, 73, 74, 75},
        {FT_SERVICESCRIPT_DEVELOP, 82, 83, 84},
        {FT_SERVICESCRIPT_SERVICE, 79, 80, 81},
        {FT_SERVICESCRIPT_MAINTENANCE, 76, 77, 78},
        {FT_ASSAYDEFINITION_AS, 64, 65, 66},
        {FT_PLATEFILE, 55, 56, 57},
        {FT_REAGENTDEFINITION, 46, 47, 48},
        {FT_NORMALIZATIONDEFINITION_AS, 61, 62, 63},
        {FT_LABWARE_AS, 49, 50, 51},
        {FT_RESULT_AS, 22, 23, 24},
        {FT_LOADING_INFORMATION_AS, 31, 32, 33},
        {FT_CYCLER_AS, 34, 35, 36},
        {FT_SERVICESCRIPT_OPERATOR_AS, 73, 74, 75},
        {FT_SERVICESCRIPT_DEVELOP_AS, 82, 83, 84},
        {FT_SERVICESCRIPT_SERVICE_AS, 79, 80, 81},
        {FT_SERVICESCRIPT_MAINTENANCE_AS, 76, 77, 78},
        {FT_USERMANAGEMENT, 70, 71, 72},
        {FT_DIAGNOSISFILE, 96, 97, 98},
        {FT_PROCESSCONFIGURATIONPROFILE, 149, 150, 151},
        {FT_DATARECORDINGFILE, 153, 154, 155},
        {FT_DATARECORDINGFILE_AS, 153, 154, 155},
        {FT_DURATIONFILE, 158, 159, 160},
        {FT_DURATIONFILE_AS, 158, 159, 160},
        {FT_ASSAYPARAMETERSET_AS, 67, 68, 69},
        {FT_CONCENTRATIONIMPORTFILE_AS, 0, 162, 163},
        {FT_LANGUAGEPACKAGE, 0, 165, 0},
    };

    CFileTypeRightTable table;
    for (const SRow& row : rows) {
        // The subscript creates the type's inner map when it is not there yet. A second row for
        // the same type would write into the same map and replace the ids it repeats.
        std::map<EActionType, int>& rights = table[row.type];
        // A zero leaves the action out of the map instead of storing 0. FT_LANGUAGEPACKAGE (0,
        // 165, 0) ends with two entries, upload and update, both 165.
        if (row.download)
            rights[ACTION_DOWNLOAD] = row.download;
        if (row.uploadAndUpdate) {
            rights[ACTION_UPLOAD] = row.uploadAndUpdate;
            rights[ACTION_UPDATE] = row.uploadAndUpdate;
        }
        if (row.remove)
            rights[ACTION_REMOVE] = row.remove;
    }
    return table;
}

void RegisterBuiltInFileTypes(IFileManagerInfoRegistry& registry, bool includeAssaySetupTypes)
{
    struct SRow
    {
        EFileType type;
        int pathId;
        EActionType actions;
    };
    // The or of the two bits is a plain integer, so it is cast back to the enumeration that the
    // rows hold.
    constexpr EActionType ReadAndRemove = EActionType(ACTION_DOWNLOAD | ACTION_REMOVE);
    // Types with ReadAndRemove can be fetched and deleted but not uploaded or updated, even though
    // the rights table has an id for that (23 for FT_SAMPLETRACK). The registration decides which
    // actions exist, the right only who may take them.
    static const SRow always[] = {
        {FT_LOG, PATH_LOG, ACTION_ALL},
        {FT_CONFIG, PATH_CONFIG, ACTION_ALL},
        {FT_WORKLIST, PATH_WORKLISTS, ACTION_ALL},
        {FT_PLATEFILE, PATH_RACK_FILES, ACTION_ALL},
        {FT_SCRIPT, PATH_BIO_SCRIPTS, ACTION_ALL},
        {FT_ASSAYSET, PATH_ASSAY_CONTROL_SETS, ACTION_ALL},
        {FT_LABWARE, PATH_LABWARE_SYSTEM, ACTION_ALL},
        {FT_WORKTABLE, PATH_DATA_2, ACTION_ALL},
        {FT_SAMPLETRACK, PATH_RESULTS_SYSTEM, ReadAndRemove},
        {FT_STARTBATCHCONFIRMATION, PATH_START_BATCH_CONFIRMATION_SYSTEM, ReadAndRemove},
        {FT_SERVICESCRIPT_SERVICE, PATH_SERVICE_SCRIPTS_SERVICE, ACTION_ALL},
        {FT_SERVICESCRIPT_DEVELOP, PATH_SERVICE_SCRIPTS_DEVELOPER, ACTION_ALL},
        {FT_SERVICESCRIPT_OPERATOR, PATH_SERVICE_SCRIPTS_OPERATOR, ACTION_ALL},
        {FT_SERVICESCRIPT_MAINTENANCE, PATH_SERVICE_SCRIPTS_MAINTENANCE, ACTION_ALL},
        {FT_REAGENTDEFINITION, PATH_REAGENT_DEFINITIONS, ACTION_ALL},
        {FT_USERMANAGEMENT, PATH_USERS, ACTION_ALL},
        {FT_DIAGNOSISFILE, PATH_INSTRUMENT_REPORTS, ACTION_ALL},
        {FT_PROCESSCONFIGURATIONPROFILE, PATH_PROFILES, ACTION_ALL},
        {FT_DATARECORDINGFILE, PATH_RECORD_SYSTEM, ACTION_ALL},
        {FT_DURATIONFILE, PATH_DURATION_SYSTEM, ACTION_ALL},
        {FT_LANGUAGEPACKAGE, PATH_TRANSLATION, ACTION_ALL},
    };
    // Types with a counterpart in the list above have a path id of their own here, for example
    // PATH_LABWARE_AS beside PATH_LABWARE_SYSTEM, so their files stay apart although their rights
    // are shared.
    static const SRow assaySetup[] = {
        {FT_ASSAYPARAMETERSET_AS, PATH_ASSAY_PARAMETER_SETS, ACTION_ALL},
        {FT_ASSAYDEFINITION_AS, PATH_ASSAY_DEFINITIONS, ACTION_ALL},
        {FT_NORMALIZATIONDEFINITION_AS, PATH_NORMALIZATION_DEFINITIONS, ACTION_ALL},
        {FT_CONCENTRATIONIMPORTFILE_AS, PATH_CONCENTRATION_DATA, ACTION_ALL},
        {FT_LABWARE_AS, PATH_LABWARE_AS, ACTION_ALL},
        {FT_RESULT_AS, PATH_RESULTS_AS, ReadAndRemove},
        {FT_CYCLER_AS, PATH_CYCLER_EXPORT, ReadAndRemove},
        {FT_LOADING_INFORMATION_AS, PATH_LOADING_INFORMATION, ReadAndRemove},
        {FT_SERVICESCRIPT_SERVICE_AS, PATH_SERVICE_SCRIPTS_AS_SERVICE, ACTION_ALL},
        {FT_SERVICESCRIPT_DEVELOP_AS, PATH_SERVICE_SCRIPTS_AS_DEVELOPER, ACTION_ALL},
        {FT_SERVICESCRIPT_OPERATOR_AS, PATH_SERVICE_SCRIPTS_AS_OPERATOR, ACTION_ALL},
        {FT_SERVICESCRIPT_MAINTENANCE_AS, PATH_SERVICE_SCRIPTS_AS_MAINTENANCE, ACTION_ALL},
        {FT_DATARECORDINGFILE_AS, PATH_RECORD_AS, ACTION_ALL},
        {FT_DURATIONFILE_AS, PATH_DURATION_AS, ACTION_ALL},
    };
    // The result is dropped on purpose of the registry's contract: a type registered earlier gives
    // false and keeps its first path and actions. A later call with the flag set therefore still
    // adds the assay-setup types.
    for (const SRow& row : always)
        registry.RegisterFileType(row.type, row.pathId, row.actions);
    if (includeAssaySetupTypes) {
        for (const SRow& row : assaySetup)
            registry.RegisterFileType(row.type, row.pathId, row.actions);
    }
}
