/*
 * Pins the lookups around the file transfer enumerations: type to text and back, type to caption,
 * type to subdirectory, and the wording for actions, notification times and directions. A table of
 * rows in numeric type order drives the per-type checks, while a separate list of numbers fixes
 * the order of the subdirectory table. Numbers outside the enumerations are cast in to show which
 * default a lookup falls back to. The tests share no mutable state, so they can run in any order.
 */
#include "filetransfer/shared/filetypes/FileTypes.h"
#include "filetransfer/shared/filetypes/SubDir.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

namespace
{
// Ties one type to the answers expected for it. An empty displayName is itself an expected
// caption, as for FT_BACKUP, whereas a missing directory is expressed by null and not by an empty
// text.
struct TypeRow
{
    EFileType type;
    const char* text;
    const char* displayName;
    const char* subDir; // in a program that is not an instrument executable; null: no entry
};

// The index of a row is the number of its type: FT_LOG stands in the sixth row and must equal 5. A
// new type therefore needs its row at the position of its value.
const TypeRow kTypes[] = {
    {FT_LABWARE, "LABWARE", "Labware SP", "data/Labware/SP"},
    {FT_WORKTABLE, "WORKTABLE", "Work Table", "data"},
    {FT_SCRIPT, "SCRIPT", "Protocol", "data/BioScripts"},
    {FT_ASSAYSET, "ASSAYSET", "Assay Control Set", "data/AssayControlSets"},
    {FT_WORKLIST, "WORKLIST", "Work List", "data/Worklists"},
    {FT_LOG, "LOG", "Log Files", "log"},
    {FT_CONFIG, "CONFIG", "Configuration", "data/config"},
    {FT_SAMPLETRACK, "SAMPLETRACK", "Result Files SP", "log/Results/SP"},
    {FT_STARTBATCHCONFIRMATION, "STARTBATCHCONFIRMATION", "Start Batch Confirmation", "log/StartBatchConfirmation/SP"},
    {FT_SERVICESCRIPT_OPERATOR, "SERVICESCRIPT_OPERATOR", "Service Script Operator SP",
     "data/ServiceScripts/SP/operator"},
    {FT_SERVICESCRIPT_DEVELOP, "SERVICESCRIPT_DEVELOP", "Service Script Developer SP",
     "data/ServiceScripts/SP/developer"},
    {FT_SERVICESCRIPT_SERVICE, "SERVICESCRIPT_SERVICE", "Service Script Service SP", "data/ServiceScripts/SP/service"},
    {FT_SERVICESCRIPT_MAINTENANCE, "SERVICESCRIPT_MAINTENANCE", "Service Script Maintenance SP",
     "data/ServiceScripts/SP/maintenance"},
    {FT_ASSAYDEFINITION_AS, "ASSAYDEFINITION_AS", "Assay Definitions", "data/AssayDefinitions"},
    {FT_PLATEFILE, "PLATEFILE", "Rack Files", "data/RackFiles"},
    {FT_BACKUP, "BACKUP", "", nullptr},
    {FT_REAGENTDEFINITION, "REAGENTDEFINITION", "Reagent Definitions", "data/ReagentDefinitions"},
    {FT_NORMALIZATIONDEFINITION_AS, "NORMALIZATIONDEFINITION_AS", "Normalization Definitions AS",
     "data/NormalizationDefinitions"},
    {FT_LABWARE_AS, "LABWARE_AS", "Labware AS", "data/Labware/AS"},
    {FT_RESULT_AS, "RESULT_AS", "Result Files AS", "log/Results/AS"},
    {FT_LOADING_INFORMATION_AS, "LOADING_INFORMATION_AS", "Loading Information", "log/LoadingInformation"},
    {FT_CYCLER_AS, "CYCLER_AS", "Cycler Files", "log/CyclerExport"},
    {FT_SERVICESCRIPT_OPERATOR_AS, "SERVICESCRIPT_OPERATOR_AS", "Service Script Operator AS",
     "data/ServiceScripts/AS/operator"},
    {FT_SERVICESCRIPT_DEVELOP_AS, "SERVICESCRIPT_DEVELOP_AS", "Service Script Developer AS",
     "data/ServiceScripts/AS/developer"},
    {FT_SERVICESCRIPT_SERVICE_AS, "SERVICESCRIPT_SERVICE_AS", "Service Script Service AS",
     "data/ServiceScripts/AS/service"},
    {FT_SERVICESCRIPT_MAINTENANCE_AS, "SERVICESCRIPT_MAINTENANCE_AS", "Service Script Maintenance AS",
     "data/ServiceScripts/AS/maintenance"},
    {FT_USERMANAGEMENT, "USERMANAGEMENT", "User Management", "data/Users"},
    {FT_PROTOCOL_NOT_FINISHED, "PROTOCOL_NOT_FINISHED", "Protocol, Unfinished", "data/ProtocolNotFinished"},
    {FT_DIAGNOSISFILE, "DIAGNOSISFILE", "Instrument Report File", "log/InstrumentReports"},
    {FT_PROCESSCONFIGURATIONPROFILE, "PROCESSCONFIGURATIONPROFILE", "Process Configuration Profile",
     "data/config/Profiles"},
    {FT_DATARECORDINGFILE, "DATARECORDINGFILE", "Data Recording File", "log/Record/SP"},
    {FT_DATARECORDINGFILE_AS, "DATARECORDINGFILE_AS", "Data Recording File AS", "log/Record/AS"},
    {FT_DURATIONFILE, "DURATIONFILE", "Duration File", "data/Duration/SP"},
    {FT_DURATIONFILE_AS, "DURATIONFILE_AS", "Duration File AS", "data/Duration/AS"},
    {FT_ASSAYPARAMETERSET_AS, "ASSAYPARAMETERSET_AS", "Assay Parameter Set", "data/AssayParameterSets"},
    {FT_CONCENTRATIONIMPORTFILE_AS, "CONCENTRATIONIMPORTFILE_AS", "Concentration Import File AS",
     "data/ConcentrationData"},
    {FT_LANGUAGEPACKAGE, "LANGUAGEPACKAGE", "Translation", "data/translation"},
};
} // namespace

TEST(FileTypes, EveryValueHasItsTextCaptionAndDirectory)
{
    // A type added without a row, or a row without a type, stops the test here, before the loop
    // compares positions.
    ASSERT_EQ(std::size(kTypes), std::size_t(FILE_TYPE_COUNT));
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        const TypeRow& row = kTypes[i];
        SCOPED_TRACE(row.text);
        // Holds the enumeration to consecutive values from 0, which the plain numbers in the table
        // order test below rely on.
        EXPECT_EQ(int(row.type), int(i));
        EXPECT_EQ(FileTypeToText(row.type), QString::fromLatin1(row.text));
        EXPECT_EQ(FileTypeDisplayName(row.type), QString::fromLatin1(row.displayName));
        // Starting from FT_BACKUP means that, in the rows of the other types, a lookup that
        // reports success without writing its result fails the comparison.
        EFileType parsed = FT_BACKUP;
        ASSERT_TRUE(FileTypeFromText(QString::fromLatin1(row.text), parsed));
        EXPECT_EQ(parsed, row.type);

        const SubDir* entry = FindSubDir(row.type);
        // Only the FT_BACKUP row has no directory; it must give a null entry, and the path checks
        // are skipped for it.
        if (!row.subDir) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        // ASSERT and not EXPECT, because the next lines dereference the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetPath(), QString::fromLatin1(row.subDir));
        // The conversion to QString must give the same path as GetPath(); the table test builds a
        // whole QStringList through it.
        EXPECT_EQ(QString(*entry), QString::fromLatin1(row.subDir));
    }
}

TEST(FileTypes, TextLookupIsExactAndUnknownValuesHaveTheDefaultText)
{
    // FT_SCRIPT is named by none of the texts tried, so finding it unchanged after each call
    // proves that a failed lookup leaves the output alone.
    EFileType type = FT_SCRIPT;
    // Varies "LOG" by letter case and by a blank on either side, then tries the empty text and the
    // default text, which must not be parsed back into a type.
    for (const char* text : {"log", "Log", " LOG", "LOG ", "", "<unknown file type>"}) {
        EXPECT_FALSE(FileTypeFromText(QString::fromLatin1(text), type)) << text;
        EXPECT_EQ(type, FT_SCRIPT);
    }
    // The valid values are 0 to 36, so -1 and 37 lie directly outside the range and 99 well beyond
    // it.
    for (int value : {-1, 37, 99})
        EXPECT_EQ(FileTypeToText(EFileType(value)), QStringLiteral("<unknown file type>")) << value;
    // An unknown value has an empty caption, just like FT_BACKUP, so an empty caption alone does
    // not tell that a value is invalid.
    EXPECT_TRUE(FileTypeDisplayName(EFileType(99)).isEmpty());
}

TEST(FileTypes, ActionNotificationAndDirectionTexts)
{
    // The number is cast to EActionType, which allows combinations of bits that have no enumerator
    // of their own.
    struct ActionRow
    {
        int bits;
        const char* verb;
        const char* noun;
    };
    // 1, 2, 4 and 8 are single bits with their own words. 3 is upload and download together and 15
    // is all four; a combination is not spelled out but gets the unknown text.
    for (const ActionRow& row : {ActionRow{0, "no action", "No action"}, ActionRow{1, "upload", "Upload"},
                                 ActionRow{2, "download", "Download"}, ActionRow{4, "remove", "Removal"},
                                 ActionRow{8, "update", "Update"}, ActionRow{3, "<unknown action>", "<Unknown action>"},
                                 ActionRow{15, "<unknown action>", "<Unknown action>"}}) {
        EXPECT_EQ(ActionTypeToText(EActionType(row.bits)), QString::fromLatin1(row.verb));
        EXPECT_EQ(ActionTypeNounToText(EActionType(row.bits)), QString::fromLatin1(row.noun));
    }
    // Begins with a value other than the expected one, so the parser has to write ACTION_REMOVE
    // itself.
    EActionType action = ACTION_NONE;
    EXPECT_TRUE(ActionTypeFromText(QStringLiteral("remove"), action));
    EXPECT_EQ(action, ACTION_REMOVE);

    EXPECT_EQ(NotificationTimeToText(NOTIFICATION_BEFORE), QStringLiteral("before"));
    EXPECT_EQ(NotificationTimeToText(NOTIFICATION_AFTER), QStringLiteral("after"));
    EXPECT_EQ(NotificationTimeToText(ENotificationTime(2)), QStringLiteral("<unknown>"));

    EXPECT_EQ(FileTransferDirectionToText(TRANSFER_UNDEFINED), QStringLiteral("undefined"));
    EXPECT_EQ(FileTransferDirectionToText(TRANSFER_USB_TO_DEVICE), QStringLiteral("USB->device"));
    EXPECT_EQ(FileTransferDirectionToText(TRANSFER_DEVICE_TO_USB), QStringLiteral("device->USB"));
    // A number outside the enumeration has a text different from TRANSFER_UNDEFINED, which is a
    // regular value with the text "undefined".
    EXPECT_EQ(FileTransferDirectionToText(EFileTransferDirection(3)),
              QStringLiteral("<unknown file transfer direction>"));
    // The word is chosen as seen from the USB side: a transfer to the device reads "from", the
    // opposite one "to".
    EXPECT_EQ(FileTransferDirectionToFromUsbText(TRANSFER_USB_TO_DEVICE), QStringLiteral("from"));
    EXPECT_EQ(FileTransferDirectionToFromUsbText(TRANSFER_DEVICE_TO_USB), QStringLiteral("to"));
    EXPECT_EQ(FileTransferDirectionToFromUsbText(TRANSFER_UNDEFINED),
              QStringLiteral("<undefined file transfer direction>"));
    // Names the receiving end of the transfer, so the USB stick is the target only for
    // TRANSFER_DEVICE_TO_USB.
    EXPECT_EQ(FileTransferDirectionToTargetText(TRANSFER_USB_TO_DEVICE), QStringLiteral("Ondrivo"));
    EXPECT_EQ(FileTransferDirectionToTargetText(TRANSFER_DEVICE_TO_USB), QStringLiteral("USB stick"));
    EXPECT_EQ(FileTransferDirectionToTargetText(TRANSFER_UNDEFINED),
              QStringLiteral("<undefined file transfer target>"));
}

TEST(FileTypes, UploadNoticeOnlyForLabwareAndConfiguration)
{
    const std::set<EFileType> withNotice = {FT_LABWARE, FT_CONFIG, FT_LABWARE_AS};
    // Runs from one below the first type to one past the last, so both neighbours of the valid
    // range must also answer false.
    for (int value = -1; value <= FILE_TYPE_COUNT; ++value)
        EXPECT_EQ(NeedsUploadNotice(EFileType(value)), withNotice.count(EFileType(value)) == 1) << value;
}

TEST(SubDirTable, HoldsEveryTypeButBackupInTreeOrder)
{
    // Numbers are type values, in the order the table must keep. 34 directly follows 13, which
    // puts the assay parameter sets next to the assay definitions; 15, FT_BACKUP, is the one value
    // left out.
    const int expectedOrder[] = {0,  1,  2,  3, 5,  6,  11, 9,  12, 10, 7,  8,  16, 13, 34, 18, 19, 24,
                                 22, 25, 23, 4, 14, 21, 20, 26, 27, 28, 29, 30, 31, 32, 33, 35, 17, 36};
    const auto& table = SubDirTable();
    // Equal sizes keep the loop, which is bounded by the table, inside expectedOrder.
    ASSERT_EQ(table.size(), std::size(expectedOrder));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_TRUE(table[i] == EFileType(expectedOrder[i])) << i;

    // The whole table as directory texts, in table order.
    const QStringList directories(table.begin(), table.end());
    // 37 types less FT_BACKUP.
    ASSERT_EQ(directories.size(), 36);
    EXPECT_EQ(directories.first(), QStringLiteral("data/Labware/SP"));
    // Position 34 holds type 17, the normalization definitions, whereas type 34 stands at position
    // 14: the texts follow the table and not the enumeration.
    EXPECT_EQ(directories.at(34), QStringLiteral("data/NormalizationDefinitions"));
    EXPECT_EQ(directories.last(), QStringLiteral("data/translation"));
    // The paths are relative and have no separator at either end, so a root and a single '/' can
    // be put in front of them.
    for (const QString& directory : directories) {
        EXPECT_FALSE(directory.isEmpty());
        EXPECT_FALSE(directory.startsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('/')))
            << qPrintable(directory);
    }

    EXPECT_EQ(FindSubDir(FT_BACKUP), nullptr);
    EXPECT_EQ(FindSubDir(EFileType(37)), nullptr);
    EXPECT_EQ(FindSubDir(EFileType(-1)), nullptr);
}
