// The stand-in program serving the assay parameter set service named by its configuration file,
// and its file manager checking the sets uploaded into the service's folder as the service does.

#include "RunSamples.h"
#include "StandinTestSupport.h"
#include "tests/support/RawBrokerExchange.h"
#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/apsmanager/StandinApsManager.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"
#include "tools/standin-instrument/samples/SampleDocuments.h"

#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CRequest.h"
#include "core/cdr/IDecoder.h"
#include "core/procevent/CProcEvent.h"
#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "platform/process/CMiddlewareSettings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace StandinApsServiceTests
{
// A configuration with the users and a folder of sets (empty).
QString WriteConfig(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("standin.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"({ "users": [ { "name": "admin", "password": "admin", "rights": ["*"] } ],
                    "assayParameterSets": { "folder": "aps" } })");
    QDir(dir.path()).mkdir(QStringLiteral("aps"));
    return path;
}

TEST(StandinApsService, TheProgramAnswersOnKey10)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = WriteConfig(dir);
    QProcess process;
    const int port = StartStandinProgram(
        process, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"), config});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();
    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    const CInetAddress address("127.0.0.1", port);

    const RawExchange isA = ExchangeRaw(address, "_is_a", 10,
                                        [](IEncoder& e) { e.WriteString("IDL:RemoteAssayParameterSetManager:1.0"); });
    CRequest list(address, CKey(10), "GetAssayParameterSetList");
    CProcEvent().Marshal(list.GetEncoder());
    CProcEvent event;
    const bool invoked = list.Invoke(event);

    process.terminate(); // SIGTERM to the program's own process id
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);

    ASSERT_EQ(isA.types, std::vector<int>{CPdu::MSG_REPLY});
    EXPECT_EQ(isA.bodySizes[0], 1u);
    ASSERT_TRUE(invoked) << event.GetCode();
    ASSERT_FALSE(list.IsException());
    CProcEvent replied;
    replied.Unmarshal(list.GetDecoder());
    EXPECT_EQ(replied.GetCode(), 0);
    EXPECT_TRUE(list.ReadBoolean());
    // Nothing provides assay definitions: no set passes its checks.
    EXPECT_EQ(list.GetDecoder()->ReadStringList(), QStringList());
    EXPECT_TRUE(list.CheckReply(event));
}

TEST(StandinApsService, IsServedOnLoopbackOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = WriteConfig(dir);
    QProcess process;
    const int port = StartStandinProgram(
        process, {QStringLiteral("--host"), QStringLiteral("0.0.0.0"), QStringLiteral("--port"), QStringLiteral("0"),
                  QStringLiteral("--allow-remote"), QStringLiteral("--config"), config});
    EXPECT_EQ(port, 0);
    ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("loopback addresses only"));
}
// The run command's sample folder, made in the folder: samples is its path.
void MakeRunSamples(const QTemporaryDir& dir, QString& samples)
{
    ASSERT_TRUE(dir.isValid());
    samples = dir.filePath(QStringLiteral("samples"));
    const QString failure = RunSamples::Make(samples);
    ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
}

// A set of the run data's "Disc Screen", a definition without standards and without a
// no-template control, with the standards' count given.
CAssayParameterSet DiscSet(int standardReplicates)
{
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("Disc_Check"));
    set.SetAssayDefinitionName(QStringLiteral("Disc Screen"));
    set.SetUID(QStringLiteral("DISC-1"));
    AcsEditor::CAssayParameterSetManager::ApplyReplicateDefaults(set);
    set.SetNTCReplicateCountWithIC(0);
    set.SetNTCReplicateCountWithoutIC(0);
    set.SetStandardReplicateCount(standardReplicates);
    return set;
}

struct SDiscSetCase
{
    const char* name;
    int standardReplicates;
    std::vector<int> codes; // the findings' codes; none: accepted
};

// With the run command's configuration the stand-in checks sets as the editor does, against the
// run data's assay definitions: the instrument's set is listed, a set that was never put right
// (standards counted on a definition without standards) is refused with 320013, the set put right
// is accepted.
TEST(StandinApsService, ChecksSetsAgainstTheDefinitionsOfTheRunData)
{
    QTemporaryDir dir;
    QString samples;
    ASSERT_NO_FATAL_FAILURE(MakeRunSamples(dir, samples));
    CStandinOptions options;
    options.configPath = samples + QStringLiteral("/standin-instrument.json");
    options.host = QStringLiteral("127.0.0.1");
    QString error;
    const SStandinApsFolders folders = StandinApsFolders(options, error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_EQ(folders.definitions, QDir(samples).absoluteFilePath(QStringLiteral("local/data/AssayDefinitions")));

    CStandinApsManager service(folders);
    EXPECT_EQ(service.GetComponent().GetAssayParameterSetList(), QStringList{QStringLiteral("HBV_Routine")});

    const SDiscSetCase cases[] = {
        {"uncorrected: standards counted", 2, {ApsManagerCodes::StandardCountWithoutStandards}},
        {"put right", 0, {}},
    };
    for (const SDiscSetCase& item : cases) {
        SCOPED_TRACE(item.name);
        CAssayParameterSet set = DiscSet(item.standardReplicates);
        AcsEditor::FindingsList findings;
        EXPECT_EQ(service.CheckSet(set, findings), item.codes.empty());
        std::vector<int> codes;
        for (const CProcEvent& finding : findings)
            codes.push_back(finding.GetCode());
        EXPECT_EQ(codes, item.codes);
    }
}

// A case of a file sent to the stand-in of the run command.
struct SStoreCase
{
    const char* name;
    EFileType type;
    const char* fileName;
    int standardReplicates; // of the Disc set sent; -1: the instrument's own set, sent again
    bool update;
    int code; // of the refusal; 0: stored
};

// The run command's stand-in in this process: its file manager stores a set uploaded or updated
// into the assay parameter set service's folder only when the service's check accepts it. An
// uncorrected set (standards counted on "Disc Screen") is refused with the check's own finding,
// 320013, and nothing is stored; the corrected set, the instrument's own set sent again (its UID
// is not taken for another set's), the same bytes as another kind of file or under a name the
// service does not read go in as before.
TEST(StandinApsService, TheFileManagerStoresOnlySetsThatPassTheServicesCheck)
{
    QTemporaryDir dir;
    QString samples;
    ASSERT_NO_FATAL_FAILURE(MakeRunSamples(dir, samples));
    CInProcessStandin standin;
    QString error;
    standin.Options().configPath = samples + QStringLiteral("/standin-instrument.json");
    standin.Options().host = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(standin.Config().Load(standin.Options().configPath, error)) << qPrintable(error);
    ASSERT_TRUE(standin.Start(error)) << qPrintable(error);
    std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(standin.Context(), standin.Servants(), error);
    ASSERT_TRUE(fileManager) << qPrintable(error);
    const SStandinApsFolders folders = StandinApsFolders(standin.Options(), error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    CStandinApsManager service(folders);
    service.CheckSetsStoredBy(*fileManager);
    standin.Servants().push_back(std::move(fileManager));
    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    const QString sessionId = CInProcessStandin::Login(QStringLiteral("admin"));
    ASSERT_FALSE(sessionId.isEmpty());

    const QString instrument = samples + QStringLiteral("/instrument/");
    const QString ownSetPath = folders.sets + QStringLiteral("/APS_HBV_Routine.xml");
    const QByteArray ownSet = RunSamples::Read(ownSetPath);
    ASSERT_FALSE(ownSet.isEmpty());
    const SStoreCase cases[] = {
        {"the corrected set", FT_ASSAYPARAMETERSET_AS, "APS_Disc_Check.xml", 0, false, 0},
        {"the uncorrected set", FT_ASSAYPARAMETERSET_AS, "APS_Disc_Uncorrected.xml", 2, false,
         ApsManagerCodes::StandardCountWithoutStandards},
        {"the uncorrected set over the instrument's own", FT_ASSAYPARAMETERSET_AS, "APS_HBV_Routine.xml", 2, true,
         ApsManagerCodes::StandardCountWithoutStandards},
        {"the instrument's own set sent again", FT_ASSAYPARAMETERSET_AS, "APS_HBV_Routine.xml", -1, true, 0},
        {"the uncorrected set as a protocol", FT_SCRIPT, "APS_Disc_Uncorrected.xml", 2, false, 0},
        {"the uncorrected set under a name the service does not read", FT_ASSAYPARAMETERSET_AS,
         "APS_Disc_Uncorrected.txt", 2, false, 0},
    };
    int transferId = 0;
    for (const SStoreCase& item : cases) {
        SCOPED_TRACE(item.name);
        CAssayParameterSet set = DiscSet(item.standardReplicates);
        const QByteArray content = item.standardReplicates < 0
                                       ? ownSet
                                       : StandinSamples::StoredXml(&set, "AssayParameterSet", true, error);
        ASSERT_FALSE(content.isEmpty()) << qPrintable(error);
        const QString target = instrument + FileTypeToText(item.type) + QLatin1Char('/') + QLatin1String(item.fileName);
        const QByteArray before = RunSamples::Read(target);

        CRemoteFileManagerStub stub(CInProcessStandin::Address());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const FileInfo info(QLatin1String(item.fileName), content.size(), now, now, now, false);
        CProcEvent event;
        const bool stored = item.update
                                ? stub.UpdateFile(item.type, info, sessionId, ++transferId, content, true, event)
                                : stub.UploadFile(item.type, info, sessionId, ++transferId, content, true, event);

        EXPECT_EQ(stored, item.code == 0);
        EXPECT_EQ(event.GetCode(), item.code);
        EXPECT_EQ(RunSamples::Read(target), item.code == 0 ? content : before);
        if (item.code != 0) {
            EXPECT_EQ(event.GetType(), ERROR);
            // As the console's file transfer page shows it.
            EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("Disc_Check"));
            EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("StandardReplicateCount"));
        }
    }
    // Nothing of a refused transfer is left behind.
    EXPECT_EQ(QDir(instrument + QStringLiteral(".partial")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The program started as the run command starts it refuses the uncorrected set the same way.
TEST(StandinApsService, TheProgramsFileManagerRefusesAnUncorrectedSet)
{
    QTemporaryDir dir;
    QString samples;
    ASSERT_NO_FATAL_FAILURE(MakeRunSamples(dir, samples));
    QProcess process;
    const int port = StartStandinProgram(process,
                                         {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"),
                                          samples + QStringLiteral("/standin-instrument.json")});
    ASSERT_GT(port, 0) << process.readAllStandardError().constData();
    CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    const CInetAddress address("127.0.0.1", port);
    QString sessionId;
    CProcEvent event;
    ASSERT_TRUE(
        CRemoteSessionManagerStub(address).Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event))
        << event.GetCode();
    CAssayParameterSet set = DiscSet(2);
    QString error;
    const QByteArray content = StandinSamples::StoredXml(&set, "AssayParameterSet", true, error);
    ASSERT_FALSE(content.isEmpty()) << qPrintable(error);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const FileInfo info(QStringLiteral("APS_Disc_Check.xml"), content.size(), now, now, now, false);
    const bool stored = CRemoteFileManagerStub(address).UploadFile(FT_ASSAYPARAMETERSET_AS, info, sessionId, 1, content,
                                                                   true, event);

    process.terminate();
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_FALSE(stored);
    EXPECT_EQ(event.GetCode(), ApsManagerCodes::StandardCountWithoutStandards);
    EXPECT_FALSE(QFileInfo::exists(samples + QStringLiteral("/instrument/ASSAYPARAMETERSET_AS/APS_Disc_Check.xml")));
}
} // namespace StandinApsServiceTests
