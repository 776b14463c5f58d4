// The service program against what others can put into its folders: links, FIFOs, devices and
// folders in the upload and printing folders, and FIFOs in the place of its refusal store, its
// configuration or its key file. Nothing of them is read or moved, and nothing holds the service
// or its stop.

#include "XferServiceProgramSupport.h"

#include "checksum/crypto/CipherKey.h"
#include "checksum/signature/SignatureCodes.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace XferServiceProgramSupport;

namespace
{
// Puts a work list (aged, so that it is sent at once) into the instrument's upload folder and a
// page into its printing folder: what a cycle sends and prints.
::testing::AssertionResult PlaceWorklistAndPage(const QString& instrument)
{
    const QString worklist = instrument + QStringLiteral("export/Worklists/wl1.xml");
    if (!WriteFile(worklist, "<worklist/>")
        || !WriteFile(instrument + QStringLiteral("import/Results/report.html"), PagedHtml(1)))
        return ::testing::AssertionFailure() << "the work list and the page were not written";
    Age(worklist);
    return ::testing::AssertionSuccess();
}
} // namespace

// Links (to a file outside the transfer folders, to a FIFO, dangling), a FIFO, a device and a
// folder in the upload and the printing folder: none is uploaded, printed or moved, each is
// logged once, the plain files go on, and the stop is not held up.
TEST(XferServiceProgram, WhatIsNoPlainFileInATransferFolderIsLeftAloneAndHoldsNothingUp)
{
    CServiceInstallation installation;
    QProcess standin;
    ASSERT_TRUE(InstallWithStandin(installation, standin));
    const QString files = installation.Path(QStringLiteral("instrument"));
    const QString base = installation.Path(QStringLiteral("transfer"));
    const QByteArray key = "KEY-0123456789abcdef";
    const QString keyFile = installation.Path(QStringLiteral("data/config/cipher.key"));
    ASSERT_TRUE(WriteFile(keyFile, key));
    Age(keyFile);
    const QString fifo = installation.Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString instrument = base + QStringLiteral("/Ondrivo-1/");
    const QString worklists = instrument + QStringLiteral("export/Worklists");
    const QString results = instrument + QStringLiteral("import/Results");
    const QList<QPair<QString, mode_t>> others = MakeOtherKinds(worklists, QStringLiteral(".xml"), keyFile, fifo)
                                                 + MakeOtherKinds(results, QStringLiteral(".html"), keyFile, fifo);
    ASSERT_GE(others.size(), 10);
    ASSERT_TRUE(PlaceWorklistAndPage(instrument));

    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    const QString trace = installation.TraceLog();
    const auto cycles = [&] { return LinesWith(trace, QStringLiteral("file(s) were added")).size(); };
    qsizetype cyclesAtDone = 0;
    const bool done = WaitFor([&] {
        if (cyclesAtDone == 0) {
            if (Files(instrument + QStringLiteral("sent")).isEmpty()
                || !QFileInfo::exists(results + QStringLiteral("/printed/report.html")))
                return false;
            cyclesAtDone = cycles();
        }
        return cycles() >= cyclesAtDone + 2;
    });
    bool ended = false;
    Terminate(service, ended, 5000);
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(done) << ReadFile(trace).right(4000).constData();
    EXPECT_TRUE(ended);
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);

    EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")), QStringList{QStringLiteral("wl1.xml")});
    EXPECT_EQ(Files(instrument + QStringLiteral("sent")).size(), 1);
    EXPECT_EQ(Files(instrument + QStringLiteral("failed")), QStringList());
    EXPECT_EQ(Files(installation.Path(QStringLiteral("pdf"))), QStringList{QStringLiteral("report.pdf")});
    EXPECT_FALSE(PdfText(installation.Path(QStringLiteral("pdf/report.pdf"))).contains(QString::fromLatin1(key)));
    const QString events = installation.EventLog();
    const QString leftOut = QString::number(TransferServiceEvents::LEFT_OUT);
    for (const auto& [path, kind] : others) {
        SCOPED_TRACE(qPrintable(path));
        EXPECT_EQ(KindAt(path), kind);
        EXPECT_EQ(LinesWith(events, leftOut).filter(path).size(), 1);
    }
    EXPECT_EQ(LinesWith(events, leftOut).size(), others.size());
    EXPECT_EQ(LinesWith(events, QString::number(TransferServiceEvents::PRINT_FAILED)).size(), 0);
}

// A FIFO, or a link to one, where the printing refusals are kept is not read: the service starts,
// transfers and prints, and ends on the stop.
TEST(XferServiceProgram, ARefusalStoreThatIsAFifoOrALinkToOneHoldsNothingUp)
{
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a FIFO" : "a FIFO");
        CServiceInstallation installation;
        QProcess standin;
        ASSERT_TRUE(InstallWithStandin(installation, standin));
        const QString base = installation.Path(QStringLiteral("transfer"));
        const QString store = installation.Path(QLatin1String("data/")
                                                + QLatin1String(CFileTransferAgent::PrintRefusalsFileName));
        const QString fifo = link ? installation.Path(QStringLiteral("pipe")) : store;
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (link) {
            ASSERT_TRUE(QFile::link(fifo, store));
        }
        const QString instrument = base + QStringLiteral("/Ondrivo-1/");
        ASSERT_TRUE(PlaceWorklistAndPage(instrument));

        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service));
        const bool done = WaitFor([&] {
            return Files(instrument + QStringLiteral("sent")).size() == 1
                   && QFileInfo::exists(instrument + QStringLiteral("import/Results/printed/report.html"));
        });
        bool ended = false;
        Terminate(service, ended, 5000);
        standin.terminate();
        standin.waitForFinished(10000);
        ASSERT_TRUE(done) << ReadFile(installation.TraceLog()).right(4000).constData();
        ASSERT_TRUE(ended);
        EXPECT_EQ(service.exitCode(), 0);
        EXPECT_EQ(KindAt(store), link ? S_IFLNK : S_IFIFO);
        EXPECT_FALSE(
            LinesWith(installation.TraceLog(), QStringLiteral("cannot be read, all are tried again")).isEmpty());
    }
}

// A FIFO, or a link to one, in the place of the configuration or of the key file is not waited
// for: the service reports the file it cannot read (310001, 250002 with the key file) and ends
// on the stop.
TEST(XferServiceProgram, AConfigurationOrKeyFileThatIsAFifoHoldsNothingUp)
{
    enum class EPlace
    {
        Configuration,
        ConfigurationLink,
        KeyFile
    };
    struct Case
    {
        const char* what;
        EPlace place;
    };
    for (const Case& c : {Case{"the configuration a FIFO", EPlace::Configuration},
                          Case{"the configuration a link to a FIFO", EPlace::ConfigurationLink},
                          Case{"the key file a FIFO", EPlace::KeyFile}}) {
        SCOPED_TRACE(c.what);
        CServiceInstallation installation;
        QString error;
        ASSERT_TRUE(installation.Create(error)) << qPrintable(error);
        const QString fifo = c.place == EPlace::Configuration ? installation.ConfigurationPath()
                                                              : installation.Path(QStringLiteral("data/config/pipe"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcessEnvironment environment = installation.Environment();
        QString expected;
        if (c.place == EPlace::KeyFile) {
            CFileTransferAgentConfiguration configuration = Configuration(installation.Path(QStringLiteral("transfer")),
                                                                          DeadPort(), true);
            MakeFolders(configuration);
            ASSERT_TRUE(SaveConfiguration(configuration, installation.ConfigurationPath()));
            environment.insert(QLatin1String(CipherKey::ENV_KEY_FILE), fifo);
            expected = QString::number(SignatureCodes::SIGNATURE_NOT_COMPUTED);
        } else {
            if (c.place == EPlace::ConfigurationLink) {
                ASSERT_TRUE(QFile::link(fifo, installation.ConfigurationPath()));
            }
            expected = QString::number(TransferServiceEvents::CONFIGURATION_NOT_LOADED);
        }

        QProcess service;
        EndWithTest(service);
        ASSERT_TRUE(StartService(installation, service, environment));
        const bool reported = WaitFor([&] { return !LinesWith(installation.EventLog(), expected).isEmpty(); });
        // The key's fault is traced once while it lasts, not in every cycle.
        const auto cycles = [&] {
            return LinesWith(installation.TraceLog(), QStringLiteral("file(s) were added")).size();
        };
        const auto traced = [&] {
            return LinesWith(installation.TraceLog(), fifo).size()
                   + LinesWith(installation.TraceLog(), QStringLiteral("cannot be deciphered")).size();
        };
        qsizetype tracedEarly = -1;
        const bool cycled = c.place != EPlace::KeyFile || WaitFor([&] {
                                if (tracedEarly < 0 && cycles() >= 2)
                                    tracedEarly = traced();
                                return cycles() >= 5;
                            });
        bool ended = false;
        Terminate(service, ended, 5000);
        ASSERT_TRUE(reported) << ReadFile(installation.TraceLog()).right(4000).constData();
        EXPECT_TRUE(ended);
        EXPECT_EQ(service.exitCode(), 0);
        EXPECT_EQ(KindAt(fifo), mode_t(S_IFIFO));
        if (c.place == EPlace::KeyFile) {
            EXPECT_EQ(LinesWith(installation.EventLog(), expected).filter(fifo).size(), 1);
            ASSERT_TRUE(cycled) << ReadFile(installation.TraceLog()).right(4000).constData();
            EXPECT_GT(tracedEarly, 0);
            EXPECT_EQ(traced(), tracedEarly) << ReadFile(installation.TraceLog()).right(4000).constData();
        }
    }
}

// The upload folder a symbolic link to a share, made by another account: that folder alone is
// left out, named with the link as the cause, while the instrument's download folder transfers;
// once the link is the service's own account's, it is followed and the work list goes. A link at
// a download's name is named once as the cause and nothing is written through it. The traces of
// both do not grow from cycle to cycle.
TEST(XferServiceProgram, ALinkOfAnotherAccountLeavesOutItsFolderAloneAndALinkAtADownloadNameIsNamedOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives a link to another account; the agent's tests cover the rest";
    CServiceInstallation installation;
    QProcess standin;
    ASSERT_TRUE(InstallWithStandin(installation, standin));
    const QString files = installation.Path(QStringLiteral("instrument"));
    const QString instrument = installation.Path(QStringLiteral("transfer/Ondrivo-1/"));
    const QString share = installation.Path(QStringLiteral("share"));
    ASSERT_TRUE(WriteFile(share + QStringLiteral("/wl1.xml"), "<worklist/>"));
    Age(share + QStringLiteral("/wl1.xml"));
    const QString worklists = instrument + QStringLiteral("export/Worklists");
    ASSERT_TRUE(QDir(worklists).removeRecursively());
    ASSERT_TRUE(QFile::link(share, worklists));
    constexpr uid_t other = 65534;
    ASSERT_EQ(::lchown(QFile::encodeName(worklists).constData(), other, other), 0);
    const QString victim = installation.Path(QStringLiteral("victim.gz"));
    ASSERT_TRUE(WriteFile(victim, "outside"));
    const QString taken = instrument + QStringLiteral("import/Logfiles/keep.gz");
    ASSERT_TRUE(QFile::link(victim, taken));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/run.gz"), "run"));
    ASSERT_TRUE(WriteFile(files + QStringLiteral("/LOG/keep.gz"), "instrument"));

    QProcess service;
    EndWithTest(service);
    ASSERT_TRUE(StartService(installation, service));
    const QString trace = installation.TraceLog();
    const auto cycles = [&] { return LinesWith(trace, QStringLiteral("file(s) were added")).size(); };
    const auto traced = [&] {
        return LinesWith(trace, QStringLiteral("keep.gz")).size()
               + LinesWith(trace, QStringLiteral("Worklists")).size();
    };
    qsizetype tracedEarly = -1;
    const bool cycled = WaitFor([&] {
        if (tracedEarly < 0 && cycles() >= 2)
            tracedEarly = traced();
        return cycles() >= 6;
    });
    const qsizetype tracedLate = traced();
    const QStringList sentWhileForeign = Files(files + QStringLiteral("/WORKLIST"));
    // The link handed to the service's own account: followed from the next cycle on.
    ASSERT_EQ(::lchown(QFile::encodeName(worklists).constData(), 0, 0), 0);
    const bool sent = WaitFor([&] { return !Files(files + QStringLiteral("/WORKLIST")).isEmpty(); });
    bool ended = false;
    Terminate(service, ended, 5000);
    standin.terminate();
    standin.waitForFinished(10000);
    ASSERT_TRUE(cycled) << ReadFile(trace).right(4000).constData();
    EXPECT_TRUE(ended);

    EXPECT_EQ(ReadFile(instrument + QStringLiteral("import/Logfiles/run.gz")), QByteArray("run"));
    EXPECT_EQ(sentWhileForeign, QStringList());
    EXPECT_EQ(tracedLate, tracedEarly) << ReadFile(trace).right(4000).constData();
    EXPECT_TRUE(sent);
    EXPECT_EQ(Files(files + QStringLiteral("/WORKLIST")), QStringList{QStringLiteral("wl1.xml")});
    EXPECT_EQ(Files(share), QStringList());
    EXPECT_EQ(ReadFile(victim), QByteArray("outside"));
    EXPECT_EQ(QFileInfo(taken).symLinkTarget(), victim);
    EXPECT_EQ(ReadFile(files + QStringLiteral("/LOG/keep.gz")), QByteArray("instrument"));

    const QString events = installation.EventLog();
    const QStringList foreign = LinesWith(events, QString::number(TransferServiceEvents::FOREIGN_LINK));
    ASSERT_EQ(foreign.size(), 1) << ReadFile(events).constData();
    EXPECT_TRUE(foreign.front().contains(worklists + QStringLiteral(" is a symbolic link"))) << qPrintable(foreign[0]);
    const QStringList nameTaken = LinesWith(events, QString::number(TransferServiceEvents::DOWNLOAD_NAME_TAKEN));
    ASSERT_EQ(nameTaken.size(), 1) << ReadFile(events).constData();
    EXPECT_TRUE(nameTaken.front().contains(QStringLiteral("a symbolic link has its name"))) << qPrintable(nameTaken[0]);
    for (const int code : {TransferServiceEvents::DIRECTORY_MISSING, TransferServiceEvents::DOWNLOAD_FAILED})
        EXPECT_TRUE(LinesWith(events, QString::number(code)).isEmpty()) << code;
}
