#pragma once

#include <QtGlobal>

// The instrument's file types. The numbers travel on the wire (as an unsigned 32-bit value), are
// stored in the transfer configuration and name the files of a file manager's notifications:
// never renumber them.
enum EFileType : qint32
{
    FT_LABWARE = 0,
    FT_WORKTABLE = 1,
    FT_SCRIPT = 2,
    FT_ASSAYSET = 3,
    FT_WORKLIST = 4,
    FT_LOG = 5,
    FT_CONFIG = 6,
    FT_SAMPLETRACK = 7,
    FT_STARTBATCHCONFIRMATION = 8,
    FT_SERVICESCRIPT_OPERATOR = 9,
    FT_SERVICESCRIPT_DEVELOP = 10,
    FT_SERVICESCRIPT_SERVICE = 11,
    FT_SERVICESCRIPT_MAINTENANCE = 12,
    FT_ASSAYDEFINITION_AS = 13,
    FT_PLATEFILE = 14,
    FT_BACKUP = 15,
    FT_REAGENTDEFINITION = 16,
    FT_NORMALIZATIONDEFINITION_AS = 17,
    FT_LABWARE_AS = 18,
    FT_RESULT_AS = 19,
    FT_LOADING_INFORMATION_AS = 20,
    FT_CYCLER_AS = 21,
    FT_SERVICESCRIPT_OPERATOR_AS = 22,
    FT_SERVICESCRIPT_DEVELOP_AS = 23,
    FT_SERVICESCRIPT_SERVICE_AS = 24,
    FT_SERVICESCRIPT_MAINTENANCE_AS = 25,
    FT_USERMANAGEMENT = 26,
    FT_PROTOCOL_NOT_FINISHED = 27,
    FT_DIAGNOSISFILE = 28,
    FT_PROCESSCONFIGURATIONPROFILE = 29,
    FT_DATARECORDINGFILE = 30,
    FT_DATARECORDINGFILE_AS = 31,
    FT_DURATIONFILE = 32,
    FT_DURATIONFILE_AS = 33,
    FT_ASSAYPARAMETERSET_AS = 34,
    FT_CONCENTRATIONIMPORTFILE_AS = 35,
    FT_LANGUAGEPACKAGE = 36
};

constexpr qint32 FILE_TYPE_COUNT = 37;

// What a session may do with the files of a type: a set of these bits (the same bits on the
// wire, in the registry, in the rights table and as the kinds of file notifications).
enum EActionType : qint32
{
    ACTION_NONE = 0,
    ACTION_UPLOAD = 1,   // PC to instrument, new file
    ACTION_DOWNLOAD = 2, // instrument to PC
    ACTION_REMOVE = 4,   // on the instrument
    ACTION_UPDATE = 8,   // PC to instrument, existing file
    ACTION_ALL = ACTION_UPLOAD | ACTION_DOWNLOAD | ACTION_REMOVE | ACTION_UPDATE
};
