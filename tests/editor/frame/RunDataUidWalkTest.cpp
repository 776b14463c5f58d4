// The unique IDs of the parameter sets on the run data, in a console of its own whose folder also
// holds a set that normalizes: the first assay setup reads the folder without an error; a new set
// is checked against every set of the folder, whatever was edited, cancelled or finished before,
// and a set is never compared with itself.
#include "RunDataWalkInConsole.h"

#include "tests/support/CDesktopRequests.h"

namespace
{
using namespace RunDataWalk;

// The unique IDs of the sets in a console of their own: a new set is checked against every set of
// the folder, whatever was edited, cancelled or finished before, and a set is never compared with
// itself.
class RunDataUidWalk : public RunDataWalkInConsole
{
protected:
    // The run data and a set that normalizes with "Norm RNA".
    static void SetUpTestSuite() { StartConsole(WriteNormalizingSet); }

    // A set of the sample set's definition without UID that normalizes with "Norm RNA", written
    // beside the sample set by the suite's own writer and signed.
    static bool WriteNormalizingSet(const QString& localRoot)
    {
        const QString folder = localRoot + QLatin1Char('/') + kApsFolder;
        CPersistenceLibraries libraries;
        CAssayParameterSet set;
        if (!libraries.IsReady()
            || !libraries.Read(QString::fromUtf8(ReadAll(folder + QStringLiteral("/APS_HBV_Routine.xml"))),
                               "AssayParameterSet", &set))
            return false;
        set.SetAssayParameterSetName(QStringLiteral("HBV_Normalized"));
        set.SetUID(QString());
        // An integrated run is not combined with normalization.
        set.SetAssayControlSetName(QString());
        CNormalizationParameters normalization;
        normalization.SetNormalizationDefinitionName(QStringLiteral("Norm RNA"));
        normalization.SetNormalizationRackType(QStringLiteral("Rack96"));
        normalization.SetMinimumConcentration(0.1);
        normalization.SetTargetConcentration(0.25);
        normalization.SetMaximumConcentration(0.5);
        set.SetNormalizationParameters(normalization);
        QString text = libraries.Write(&set, "AssayParameterSet");
        CXMLChecksumSignature signature;
        CProcEvent signing;
        return libraries.LastWriteOk() && signature.Sign(signing, text)
               && WriteAll(folder + QStringLiteral("/APS_HBV_Normalized.xml"), text.toUtf8());
    }

    // A new set through the quick pages up to its file information page, named and authored.
    void NewSetToFileInfo(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(StartEditor(false));
        ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
        ASSERT_NO_FATAL_FAILURE(WalkQuickToFileInfo(QStringLiteral("HBV Quant")));
        ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunInQuickTourNo"));
        ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
        ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", name));
    }
    // The UID typed: marked with its warning, and the set cannot be finished.
    void ExpectUidRefused(const QString& uid)
    {
        ASSERT_NO_FATAL_FAILURE(Enter("txtUniqueID", uid));
        EXPECT_NE(Offered<QAbstractButton>("btnWarnUID"), nullptr) << qPrintable(uid);
        EXPECT_FALSE(IsOffered("FinishButton")) << qPrintable(uid);
    }
    void CancelWorkFlow()
    {
        Console().Boxes().AnswerNext({QMessageBox::Yes});
        ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
        ASSERT_EQ(Now(), "AcsEditor::CProcessSelectionDlg") << Boxes();
        Console().Boxes().Clear();
    }
    // Edit of the file transfer page on a set of the folder: the set opens on the quick page
    // without a box.
    void ExpectEditOpens(const QString& fileName)
    {
        ASSERT_TRUE(EditFromFileTransfer(fileName, QStringLiteral("Assay Parameter Set"))) << Boxes();
        EXPECT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << qPrintable(fileName) << ": " << Boxes();
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << qPrintable(fileName) << ": " << Boxes();
        Console().Boxes().Clear();
    }
};

// The first assay setup after the start reads the set folder with every definition folder set: a
// set that normalizes is read without an error, and opens.
TEST_F(RunDataUidWalk, TheFirstAssaySetupTracesNoErrorWithASetThatNormalizes)
{
    ASSERT_NO_FATAL_FAILURE(ExpectAssaySetupStartsWithoutAnError(false, "AcsEditor::CAPSEditProcessAssaySetup2"));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Normalized.xml")));
}

TEST_F(RunDataUidWalk, ANewSetTakesNoUidOfTheFolderAfterASetWasEditedAndCancelled)
{
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Test")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-R1")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());

    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());

    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Test")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-R1")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    EXPECT_EQ(WrittenSets(), before);
    // The sample set still opens.
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
}

TEST_F(RunDataUidWalk, ASetWithAUidOpensOnTheFirstEditAfterANewSetIsFinished)
{
    CDesktopRequests desktop;
    const QStringList before = WrittenSets();
    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Fresh")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtUniqueID", QStringLiteral("HBV-F1")));
    ASSERT_TRUE(IsOffered("FinishButton")) << Warnings();
    CAssayParameterSet written;
    ASSERT_NO_FATAL_FAILURE(FinishSet(QStringLiteral("Uid Fresh"), before, written));
    ASSERT_EQ(written.GetUID(), QStringLiteral("HBV-F1"));
    const QStringList after = WrittenSets();
    ASSERT_EQ(after.size(), before.size() + 1);

    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    // The finished set itself, and the sample set once more.
    QStringList added = after;
    for (const QString& old : before)
        added.removeAll(old);
    ASSERT_EQ(added.size(), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(added.front()));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());
    ASSERT_NO_FATAL_FAILURE(ExpectEditOpens(QStringLiteral("APS_HBV_Routine.xml")));
    ASSERT_NO_FATAL_FAILURE(CancelWorkFlow());

    // Neither UID is free for a new set.
    ASSERT_NO_FATAL_FAILURE(NewSetToFileInfo(QStringLiteral("Uid Other")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-F1")));
    ASSERT_NO_FATAL_FAILURE(ExpectUidRefused(QStringLiteral("HBV-R1")));
}
} // namespace
