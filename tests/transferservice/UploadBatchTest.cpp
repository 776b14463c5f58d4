// A batch of uploads asks the instrument for its list of a file type once, not once per file,
// and decides as a list read before each file would: a file the instrument holds is replaced
// (UpdateFile), a new one sent (UploadFile), and a file the batch sent before is held from then on.

#include "TransferAgentFixture.h"

#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/jobs/CUploadListings.h"

namespace TransferAgentTests
{
TEST_F(TransferAgent, AnUploadBatchListsTheInstrumentOnceAndDecidesAsBefore)
{
    // Two upload folders of one file type; the instrument holds one file of the first already,
    // and both folders hold a file of one name.
    Install(Configuration({Directory(QStringLiteral("export/Plates"), FT_PLATEFILE, true, QStringLiteral("*.xml")),
                           Directory(QStringLiteral("export/More"), FT_PLATEFILE, true, QStringLiteral("*.xml"))}));
    const QString plates = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Plates"));
    const QString more = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/More"));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("PLATEFILE"), QStringLiteral("held.xml")), "the instrument's"));
    QStringList names;
    for (int number = 0; number < 20; ++number)
        names << QStringLiteral("p%1.xml").arg(number, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("held.xml") << QStringLiteral("both.xml");
    for (const QString& name : names) {
        ASSERT_TRUE(WriteFile(plates + QLatin1Char('/') + name, "plates " + name.toLatin1()));
        Age(plates + QLatin1Char('/') + name);
    }
    ASSERT_TRUE(WriteFile(more + QStringLiteral("/both.xml"), "more both.xml"));
    Age(more + QStringLiteral("/both.xml"));

    CFileTransferAgent agent(ConfigurationPath());
    ASSERT_TRUE(agent.Execute());

    // One list for the whole batch of 23 files.
    EXPECT_EQ(Requests(QStringLiteral("GetFileInfos")), 1);
    // Replaced: the file the instrument held, and the file of the second folder that the first
    // sent in the same batch; every other file new.
    EXPECT_EQ(Requests(QStringLiteral("UpdateFile")), 2);
    EXPECT_EQ(Requests(QStringLiteral("UploadFile")), names.size() - 1);
    EXPECT_EQ(Logged(TransferServiceEvents::UPLOAD_RETRY), 0);
    EXPECT_TRUE(Files(plates).isEmpty());
    EXPECT_TRUE(Files(more).isEmpty());
    EXPECT_EQ(ReadFile(Remote(QStringLiteral("PLATEFILE"), QStringLiteral("held.xml"))), "plates held.xml");
    EXPECT_EQ(ReadFile(Remote(QStringLiteral("PLATEFILE"), QStringLiteral("both.xml"))), "more both.xml");
    EXPECT_EQ(Files(Remote(QStringLiteral("PLATEFILE"))).size(), names.size());
}

// The batch's list in step with the uploads: a file sent is held without asking the instrument
// again; whether a file whose upload failed reached the instrument is asked anew, and so is a
// list that could not be read.
TEST_F(TransferAgent, TheBatchListKeepsInStepWithWhatTheBatchSends)
{
    QString sessionId;
    CProcEvent login;
    ASSERT_TRUE(CRemoteSessionManagerStub(CInProcessStandin::Address())
                    .Login(QStringLiteral("FileTransfer"), kPassword, sessionId, login));
    const QString instrument = QStringLiteral("Ondrivo-1");
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("PLATEFILE"), QStringLiteral("held.xml")), "held"));
    CRemoteFileManagerStub stub(CInProcessStandin::Address());
    CUploadListings listings;
    CProcEvent event;
    using EHeld = CUploadListings::EHeld;

    EXPECT_EQ(listings.Holds(stub, instrument, FT_PLATEFILE, sessionId, QStringLiteral("held.xml"), event), EHeld::Yes);
    EXPECT_EQ(listings.Holds(stub, instrument, FT_PLATEFILE, sessionId, QStringLiteral("new.xml"), event), EHeld::No);
    EXPECT_EQ(listings.GetListingCount(), 1);
    // Sent: held, without a list.
    listings.Sent(instrument, FT_PLATEFILE, sessionId, QStringLiteral("new.xml"));
    EXPECT_EQ(listings.Holds(stub, instrument, FT_PLATEFILE, sessionId, QStringLiteral("new.xml"), event), EHeld::Yes);
    EXPECT_EQ(listings.GetListingCount(), 1);
    // Failed after part of it arrived: the instrument is asked, and its answer taken.
    listings.Failed(instrument, FT_PLATEFILE, sessionId, QStringLiteral("half.xml"));
    ASSERT_TRUE(WriteFile(Remote(QStringLiteral("PLATEFILE"), QStringLiteral("half.xml")), "half"));
    EXPECT_EQ(listings.Holds(stub, instrument, FT_PLATEFILE, sessionId, QStringLiteral("half.xml"), event), EHeld::Yes);
    EXPECT_EQ(listings.GetListingCount(), 2);
    EXPECT_EQ(listings.Holds(stub, instrument, FT_PLATEFILE, sessionId, QStringLiteral("half.xml"), event), EHeld::Yes);
    EXPECT_EQ(listings.GetListingCount(), 2);
    // Another file type, and another session, have lists of their own.
    EXPECT_EQ(listings.Holds(stub, instrument, FT_WORKLIST, sessionId, QStringLiteral("held.xml"), event), EHeld::No);
    EXPECT_EQ(listings.GetListingCount(), 3);
    // A list that cannot be read is asked for again by the next file.
    CUploadListings refused;
    EXPECT_EQ(
        refused.Holds(stub, instrument, FT_PLATEFILE, QStringLiteral("no-session"), QStringLiteral("held.xml"), event),
        EHeld::NotListed);
    EXPECT_NE(event.GetCode(), 0);
    CProcEvent again;
    EXPECT_EQ(
        refused.Holds(stub, instrument, FT_PLATEFILE, QStringLiteral("no-session"), QStringLiteral("held.xml"), again),
        EHeld::NotListed);
    EXPECT_EQ(refused.GetListingCount(), 2);
}
} // namespace TransferAgentTests
