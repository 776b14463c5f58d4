/*
 * Translates the enumerations of the file transfer into text, and file types and actions back
 * again. Each converter class is a fixed table of value and text handed to CEnumConverter, mostly
 * with a fallback text for values the table lacks. The free functions at the end are the only way
 * in: they fetch the shared converter through Instance, look the value up and turn the Latin-1
 * text into a QString. Only the captions of FileTypeDisplayName pass through Qt's translation; the
 * other texts are the same in every language.
 */
#include "FileTypes.h"

#include "FileTypeTexts.h"
#include "core/serialize/CEnumConverter.h"

#include <QCoreApplication>

namespace
{
// The texts are the names of the file transfer plug-in's directory options.
class CFileTypeConverter : public CEnumConverter<EFileType>
{
public:
    // This table serves both directions, FileTypeToText and FileTypeFromText, so its texts must
    // differ from one another or the way back would be ambiguous. A new file type needs a line
    // here and, to have a caption, one in the table below.
    CFileTypeConverter()
        : CEnumConverter<EFileType>({{FT_LABWARE, FileTypeTexts::LABWARE},
                                     {FT_WORKTABLE, FileTypeTexts::WORKTABLE},
                                     {FT_SCRIPT, FileTypeTexts::SCRIPT},
                                     {FT_ASSAYSET, FileTypeTexts::ASSAYSET},
                                     {FT_WORKLIST, FileTypeTexts::WORKLIST},
                                     {FT_LOG, FileTypeTexts::LOG},
                                     {FT_CONFIG, FileTypeTexts::CONFIG},
                                     {FT_SAMPLETRACK, FileTypeTexts::SAMPLETRACK},
                                     {FT_STARTBATCHCONFIRMATION, FileTypeTexts::STARTBATCHCONFIRMATION},
                                     {FT_SERVICESCRIPT_OPERATOR, FileTypeTexts::SERVICESCRIPT_OPERATOR},
                                     {FT_SERVICESCRIPT_DEVELOP, FileTypeTexts::SERVICESCRIPT_DEVELOP},
                                     {FT_SERVICESCRIPT_SERVICE, FileTypeTexts::SERVICESCRIPT_SERVICE},
                                     {FT_SERVICESCRIPT_MAINTENANCE, FileTypeTexts::SERVICESCRIPT_MAINTENANCE},
                                     {FT_ASSAYDEFINITION_AS, FileTypeTexts::ASSAYDEFINITION_AS},
                                     {FT_PLATEFILE, FileTypeTexts::PLATEFILE},
                                     {FT_BACKUP, FileTypeTexts::BACKUP},
                                     {FT_REAGENTDEFINITION, FileTypeTexts::REAGENTDEFINITION},
                                     {FT_NORMALIZATIONDEFINITION_AS, FileTypeTexts::NORMALIZATIONDEFINITION_AS},
                                     {FT_LABWARE_AS, FileTypeTexts::LABWARE_AS},
                                     {FT_RESULT_AS, FileTypeTexts::RESULT_AS},
                                     {FT_LOADING_INFORMATION_AS, FileTypeTexts::LOADING_INFORMATION_AS},
                                     {FT_CYCLER_AS, FileTypeTexts::CYCLER_AS},
                                     {FT_SERVICESCRIPT_OPERATOR_AS, FileTypeTexts::SERVICESCRIPT_OPERATOR_AS},
                                     {FT_SERVICESCRIPT_DEVELOP_AS, FileTypeTexts::SERVICESCRIPT_DEVELOP_AS},
                                     {FT_SERVICESCRIPT_SERVICE_AS, FileTypeTexts::SERVICESCRIPT_SERVICE_AS},
                                     {FT_SERVICESCRIPT_MAINTENANCE_AS, FileTypeTexts::SERVICESCRIPT_MAINTENANCE_AS},
                                     {FT_USERMANAGEMENT, FileTypeTexts::USERMANAGEMENT},
                                     {FT_PROTOCOL_NOT_FINISHED, FileTypeTexts::PROTOCOL_NOT_FINISHED},
                                     {FT_DIAGNOSISFILE, FileTypeTexts::DIAGNOSISFILE},
                                     {FT_PROCESSCONFIGURATIONPROFILE, FileTypeTexts::PROCESSCONFIGURATIONPROFILE},
                                     {FT_DATARECORDINGFILE, FileTypeTexts::DATARECORDINGFILE},
                                     {FT_DATARECORDINGFILE_AS, FileTypeTexts::DATARECORDINGFILE_AS},
                                     {FT_DURATIONFILE, FileTypeTexts::DURATIONFILE},
                                     {FT_DURATIONFILE_AS, FileTypeTexts::DURATIONFILE_AS},
                                     {FT_ASSAYPARAMETERSET_AS, FileTypeTexts::ASSAYPARAMETERSET_AS},
                                     {FT_CONCENTRATIONIMPORTFILE_AS, FileTypeTexts::CONCENTRATIONIMPORTFILE_AS},
                                     {FT_LANGUAGEPACKAGE, FileTypeTexts::LANGUAGEPACKAGE}},
                                    "<unknown file type>")
    {}
};

// Captions of the transfer window, translated in the context "FileType".
class CFileTypeDisplayNameConverter : public CEnumConverter<EFileType>
{
public:
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools and leaves the English text
    // in the table. The table is built once, so translating here would freeze the language of the
    // first call; FileTypeDisplayName translates at each call instead. The English caption is also
    // the key of its translation, so rewording one loses the translated text until the catalogue
    // follows. FT_BACKUP has no caption and no fallback text is given, which FileTypeDisplayName
    // allows for.
    CFileTypeDisplayNameConverter()
        : CEnumConverter<EFileType>(
            {{FT_LABWARE, QT_TRANSLATE_NOOP("FileType", "Labware SP")},
             {FT_WORKTABLE, QT_TRANSLATE_NOOP("FileType", "Work Table")},
             {FT_SCRIPT, QT_TRANSLATE_NOOP("FileType", "Protocol")},
             {FT_ASSAYSET, QT_TRANSLATE_NOOP("FileType", "Assay Control Set")},
             {FT_WORKLIST, QT_TRANSLATE_NOOP("FileType", "Work List")},
             {FT_LOG, QT_TRANSLATE_NOOP("FileType", "Log Files")},
             {FT_CONFIG, QT_TRANSLATE_NOOP("FileType", "Configuration")},
             {FT_SAMPLETRACK, QT_TRANSLATE_NOOP("FileType", "Result Files SP")},
             {FT_STARTBATCHCONFIRMATION, QT_TRANSLATE_NOOP("FileType", "Start Batch Confirmation")},
             {FT_SERVICESCRIPT_OPERATOR, QT_TRANSLATE_NOOP("FileType", "Service Script Operator SP")},
             {FT_SERVICESCRIPT_DEVELOP, QT_TRANSLATE_NOOP("FileType", "Service Script Developer SP")},
             {FT_SERVICESCRIPT_SERVICE, QT_TRANSLATE_NOOP("FileType", "Service Script Service SP")},
             {FT_SERVICESCRIPT_MAINTENANCE, QT_TRANSLATE_NOOP("FileType", "Service Script Maintenance SP")},
             {FT_ASSAYDEFINITION_AS, QT_TRANSLATE_NOOP("FileType", "Assay Definitions")},
             {FT_PLATEFILE, QT_TRANSLATE_NOOP("FileType", "Rack Files")},
             {FT_REAGENTDEFINITION, QT_TRANSLATE_NOOP("FileType", "Reagent Definitions")},
             {FT_NORMALIZATIONDEFINITION_AS, QT_TRANSLATE_NOOP("FileType", "Normalization Definitions AS")},
             {FT_LABWARE_AS, QT_TRANSLATE_NOOP("FileType", "Labware AS")},
             {FT_RESULT_AS, QT_TRANSLATE_NOOP("FileType", "Result Files AS")},
             {FT_LOADING_INFORMATION_AS, QT_TRANSLATE_NOOP("FileType", "Loading Information")},
             {FT_CYCLER_AS, QT_TRANSLATE_NOOP("FileType", "Cycler Files")},
             {FT_SERVICESCRIPT_OPERATOR_AS, QT_TRANSLATE_NOOP("FileType", "Service Script Operator AS")},
             {FT_SERVICESCRIPT_DEVELOP_AS, QT_TRANSLATE_NOOP("FileType", "Service Script Developer AS")},
             {FT_SERVICESCRIPT_SERVICE_AS, QT_TRANSLATE_NOOP("FileType", "Service Script Service AS")},
             {FT_SERVICESCRIPT_MAINTENANCE_AS, QT_TRANSLATE_NOOP("FileType", "Service Script Maintenance AS")},
             {FT_USERMANAGEMENT, QT_TRANSLATE_NOOP("FileType", "User Management")},
             {FT_PROTOCOL_NOT_FINISHED, QT_TRANSLATE_NOOP("FileType", "Protocol, Unfinished")},
             {FT_DIAGNOSISFILE, QT_TRANSLATE_NOOP("FileType", "Instrument Report File")},
             {FT_PROCESSCONFIGURATIONPROFILE, QT_TRANSLATE_NOOP("FileType", "Process Configuration Profile")},
             {FT_DATARECORDINGFILE, QT_TRANSLATE_NOOP("FileType", "Data Recording File")},
             {FT_DATARECORDINGFILE_AS, QT_TRANSLATE_NOOP("FileType", "Data Recording File AS")},
             {FT_DURATIONFILE, QT_TRANSLATE_NOOP("FileType", "Duration File")},
             {FT_DURATIONFILE_AS, QT_TRANSLATE_NOOP("FileType", "Duration File AS")},
             {FT_ASSAYPARAMETERSET_AS, QT_TRANSLATE_NOOP("FileType", "Assay Parameter Set")},
             {FT_CONCENTRATIONIMPORTFILE_AS, QT_TRANSLATE_NOOP("FileType", "Concentration Import File AS")},
             {FT_LANGUAGEPACKAGE, QT_TRANSLATE_NOOP("FileType", "Translation")}})
    {}
};

// Actions in lower case, for use within a sentence and for reading back with ActionTypeFromText.
// The entries are single actions although EActionType also serves as a set of bits: upload and
// download together match no line and give the fallback text. A set must be taken apart before its
// actions are named.
class CActionTypeConverter : public CEnumConverter<EActionType>
{
public:
    CActionTypeConverter()
        : CEnumConverter<EActionType>({{ACTION_NONE, "no action"},
                                       {ACTION_UPLOAD, "upload"},
                                       {ACTION_DOWNLOAD, "download"},
                                       {ACTION_REMOVE, "remove"},
                                       {ACTION_UPDATE, "update"}},
                                      "<unknown action>")
    {}
};

// The same actions as capitalised nouns, so that a text can begin with one: "Removal" here where
// the table above has "remove". This table is used for output only; ActionTypeFromText does not
// know these words.
class CActionTypeNounConverter : public CEnumConverter<EActionType>
{
public:
    CActionTypeNounConverter()
        : CEnumConverter<EActionType>({{ACTION_NONE, "No action"},
                                       {ACTION_UPLOAD, "Upload"},
                                       {ACTION_DOWNLOAD, "Download"},
                                       {ACTION_REMOVE, "Removal"},
                                       {ACTION_UPDATE, "Update"}},
                                      "<Unknown action>")
    {}
};

// Tells whether a notification comes before or after the action it belongs to; there is no third
// value, so anything else gives the fallback.
class CNotificationTimeConverter : public CEnumConverter<ENotificationTime>
{
public:
    CNotificationTimeConverter()
        : CEnumConverter<ENotificationTime>({{NOTIFICATION_BEFORE, "before"}, {NOTIFICATION_AFTER, "after"}},
                                            "<unknown>")
    {}
};

// The direction as an arrow from source to destination. This is the one direction table that lists
// TRANSFER_UNDEFINED; the two below leave it to their fallback text.
class CFileTransferDirectionConverter : public CEnumConverter<EFileTransferDirection>
{
public:
    CFileTransferDirectionConverter()
        : CEnumConverter<EFileTransferDirection>({{TRANSFER_UNDEFINED, "undefined"},
                                                  {TRANSFER_USB_TO_DEVICE, "USB->device"},
                                                  {TRANSFER_DEVICE_TO_USB, "device->USB"}},
                                                 "<unknown file transfer direction>")
    {}
};

// The preposition that goes with the USB side: a transfer from USB to the device gives "from", the
// opposite one "to". An undefined direction has no fitting word and gives the fallback.
class CFileTransferDirectionToFromUSBConverter : public CEnumConverter<EFileTransferDirection>
{
public:
    CFileTransferDirectionToFromUSBConverter()
        : CEnumConverter<EFileTransferDirection>({{TRANSFER_USB_TO_DEVICE, "from"}, {TRANSFER_DEVICE_TO_USB, "to"}},
                                                 "<undefined file transfer direction>")
    {}
};

// Names the place where the file ends up, not where it comes from: TRANSFER_USB_TO_DEVICE gives
// the instrument's name and TRANSFER_DEVICE_TO_USB the stick.
class CFileTransferDirectionToTargetConverter : public CEnumConverter<EFileTransferDirection>
{
public:
    CFileTransferDirectionToTargetConverter()
        : CEnumConverter<EFileTransferDirection>(
            {{TRANSFER_USB_TO_DEVICE, "Ondrivo"}, {TRANSFER_DEVICE_TO_USB, "USB stick"}},
            "<undefined file transfer target>")
    {}
};

// One instance of each, made on first use (safe from any static initialiser) and read-only
// afterwards.
template<class TConverter>
const TConverter& Instance()
{
    // Each converter class has a static of its own, because the template is instantiated per
    // class. The language makes its construction thread-safe: threads that arrive together wait
    // until the table is complete. The reference stays valid until the program exits.
    static const TConverter converter;
    return converter;
}
} // namespace

// A type missing from the table still gives a readable text, "<unknown file type>", so the result
// can go straight into a message; the registry does this for its event about an unsupported type.
QString FileTypeToText(EFileType type)
{
    return QString::fromLatin1(Instance<CFileTypeConverter>().ToText(type));
}

bool FileTypeFromText(const QString& text, EFileType& type)
{
    // The text is compared as Latin-1. Characters outside that set are replaced in the conversion,
    // so they do not survive into the comparison. The converted bytes are a temporary that lives
    // until the call is over.
    return Instance<CFileTypeConverter>().FromText(text.toLatin1().constData(), &type);
}

QString FileTypeDisplayName(EFileType type)
{
    const char* caption = Instance<CFileTypeDisplayNameConverter>().ToText(type);
    // A type without a caption, such as FT_BACKUP, gives an empty string and is not looked up in
    // the translations. For the others the context must be the same "FileType" as in the table's
    // marks, otherwise Qt finds no entry and returns the English caption.
    return *caption ? QCoreApplication::translate("FileType", caption) : QString();
}

QString ActionTypeToText(EActionType action)
{
    return QString::fromLatin1(Instance<CActionTypeConverter>().ToText(action));
}

// Differs from ActionTypeToText only in the table: ACTION_REMOVE gives "Removal" here and "remove"
// there.
QString ActionTypeNounToText(EActionType action)
{
    return QString::fromLatin1(Instance<CActionTypeNounConverter>().ToText(action));
}

bool ActionTypeFromText(const QString& text, EActionType& action)
{
    // Accepts the words of the lower-case table, the counterpart of ActionTypeToText. One word
    // gives one action; a set of several cannot be read this way.
    return Instance<CActionTypeConverter>().FromText(text.toLatin1().constData(), &action);
}

QString NotificationTimeToText(ENotificationTime time)
{
    return QString::fromLatin1(Instance<CNotificationTimeConverter>().ToText(time));
}

QString FileTransferDirectionToText(EFileTransferDirection direction)
{
    return QString::fromLatin1(Instance<CFileTransferDirectionConverter>().ToText(direction));
}

// Meant for a sentence that names the USB side itself, since the result is only the preposition.
QString FileTransferDirectionToFromUsbText(EFileTransferDirection direction)
{
    return QString::fromLatin1(Instance<CFileTransferDirectionToFromUSBConverter>().ToText(direction));
}

// Gives the destination alone; FileTransferDirectionToText gives both ends of the transfer.
QString FileTransferDirectionToTargetText(EFileTransferDirection direction)
{
    return QString::fromLatin1(Instance<CFileTransferDirectionToTargetConverter>().ToText(direction));
}

bool NeedsUploadNotice(EFileType type)
{
    // True for both labware types and the configuration; every other type gives false, including a
    // value that is in none of the tables. A new file type therefore has no notice until it is
    // added here.
    return type == FT_LABWARE || type == FT_CONFIG || type == FT_LABWARE_AS;
}
