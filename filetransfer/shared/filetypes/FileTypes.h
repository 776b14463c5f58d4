#pragma once

#include <QString>
#include <QtGlobal>

// The instrument's file types. The numbers travel on the wire (as an unsigned 32-bit value) and
// are stored in the transfer configuration: never renumber them.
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
// wire, in the registry and in the rights table).
enum EActionType : qint32
{
    ACTION_NONE = 0,
    ACTION_UPLOAD = 1,   // PC to instrument, new file
    ACTION_DOWNLOAD = 2, // instrument to PC
    ACTION_REMOVE = 4,   // on the instrument
    ACTION_UPDATE = 8,   // PC to instrument, existing file
    ACTION_ALL = ACTION_UPLOAD | ACTION_DOWNLOAD | ACTION_REMOVE | ACTION_UPDATE
};

enum ENotificationTime : qint32
{
    NOTIFICATION_BEFORE = 0,
    NOTIFICATION_AFTER = 1
};

enum EFileTransferDirection : qint32
{
    TRANSFER_UNDEFINED = 0,
    TRANSFER_USB_TO_DEVICE = 1,
    TRANSFER_DEVICE_TO_USB = 2
};

// The type's text ("LOG"); "<unknown file type>" for a value outside the enumeration.
QString FileTypeToText(EFileType type);
// The type whose text equals the text exactly (case matters); false and the value untouched
// when none does.
bool FileTypeFromText(const QString& text, EFileType& type);
// The translated caption of the type in the transfer window; empty for BACKUP and values
// outside the enumeration.
QString FileTypeDisplayName(EFileType type);

// Texts of the other enumerations (one action bit at a time for the action converters).
QString ActionTypeToText(EActionType action);
QString ActionTypeNounToText(EActionType action);
bool ActionTypeFromText(const QString& text, EActionType& action);
QString NotificationTimeToText(ENotificationTime time);
QString FileTransferDirectionToText(EFileTransferDirection direction);
QString FileTransferDirectionToFromUsbText(EFileTransferDirection direction);
QString FileTransferDirectionToTargetText(EFileTransferDirection direction);

// True for the types after whose upload the instrument must be told to take the files in:
// LABWARE, CONFIG and LABWARE_AS.
bool NeedsUploadNotice(EFileType type);
