// Sets stored before, opened with Edit on the run data as a user opens them: an older quick set of
// "Disc Screen" opens with every count its save refuses put right; an unchanged set saved with the
// administrator's rights is left with Cancel without a question, parameter set and control set
// alike; a set stored under the package "Other" opens on it and saves it.
#include "RunDataWalkInConsole.h"

#include "tests/support/CDesktopRequests.h"
#include "tests/support/WidgetOverlaps.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>

namespace
{
using namespace RunDataWalk;

const QString kAcsFolder = QStringLiteral("data/AssayControlSets");

class RunDataStoredSets : public RunDataWalkInConsole
{
protected:
    // A document of the run data read.
    static void ReadStored(const QString& path, const char* root, ISerializedClass* object)
    {
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        ASSERT_TRUE(libraries.Read(QString::fromUtf8(ReadAll(Local(path))), root, object)) << qPrintable(path);
    }
    static QString ShotFolder()
    {
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
    // Cancel ends the edit without a question, on the file transfer page that opened it.
    void CancelAsksNothing()
    {
        Console().Boxes().Clear();
        ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
        EXPECT_EQ(Console().CurrentPage(), Console().Page(kFileTransferId));
    }
};

// A set of "Disc Screen" as quick mode wrote it before: a standard replicate although the
// definition has no standards, and both no-template control counts. Edit puts every count right
// that the save refuses and names each with its values; saved, the file and the PDF hold them.
TEST_F(RunDataStoredSets, AnOlderDiscSetOpensWithEveryCountItsSaveRefusesPutRight)
{
    CDesktopRequests desktop;
    CAssayParameterSet old = OlderQuickSet(QStringLiteral("Disc Old Quick"), QStringLiteral("Disc Screen"),
                                           QStringLiteral("Cycler Disc"), QStringLiteral("Disc72"),
                                           QStringLiteral("Cycler Disc"));
    const QString file = kApsFolder + QStringLiteral("/APS_Disc_Old_Quick.xml");
    ASSERT_NO_FATAL_FAILURE(WriteSigned(&old, "AssayParameterSet", file));

    QList<QPixmap> pictures;
    Console().Boxes().OnEveryBox([&pictures](CZELMessageBox& box) {
        box.show();
        Deliver(1);
        pictures << box.grab();
    });
    const bool opened = EditFromFileTransfer(QStringLiteral("APS_Disc_Old_Quick.xml"),
                                             QStringLiteral("Assay Parameter Set"));
    Console().Boxes().OnEveryBox({});
    ASSERT_TRUE(opened) << Boxes();
    ASSERT_EQ(Console().Boxes().Boxes().size(), 1u) << Boxes();
    const CMessageBoxRecorder::SBox said = Console().Boxes().Boxes().front();
    EXPECT_EQ(said.title, QStringLiteral("Assay Parameter Set put right"));
    // Each count by the label the pages show it under, never by its element.
    for (const char* count : {"Assay standards: Number of replicates was 1 and is now 0",
                              "Assay controls: Number of NTC with IC replicates was 1 and is now 0",
                              "Assay controls: Number of NTC without IC replicates was 1 and is now 0"})
        EXPECT_TRUE(said.text.contains(QLatin1String(count))) << count << " in " << qPrintable(said.text);
    EXPECT_FALSE(said.text.contains(QStringLiteral("ReplicateCount"))) << qPrintable(said.text);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures.front().save(ShotFolder() + QStringLiteral("/aps_disc_counts_put_right_box.png")));
    Console().Boxes().Clear();

    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    CAssayParameterSet saved;
    ASSERT_NO_FATAL_FAILURE(
        ExpectSignedAndReadable(Local(file), "AssayParameterSet", &saved, ShippedSchema("AssayParameterSet")));
    EXPECT_EQ(saved.GetStandardReplicateCount(), 0u);
    EXPECT_EQ(saved.GetNTCReplicateCountWithIC(), 0u);
    EXPECT_EQ(saved.GetNTCReplicateCountWithoutIC(), 0u);
    EXPECT_EQ(saved.GetACReplicateCount(), 1u);
    ASSERT_EQ(desktop.m_opened.size(), 1);
    const QString pdf = PdfText(desktop.m_opened.front());
    EXPECT_TRUE(pdf.contains(QStringLiteral("AssaystandardsReplicates:0"))) << qPrintable(pdf);

    // Saved, it opens without a word and nothing to save.
    ASSERT_NO_FATAL_FAILURE(CancelAsksNothing());
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("APS_Disc_Old_Quick.xml"), QStringLiteral("Assay Parameter Set")));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    EXPECT_FALSE(IsOffered("SaveButton"));
}

// A set saved with the administrator's rights opens with an empty Author and Save not offered:
// nothing is unsaved, and Cancel asks nothing, for a parameter set as for a control set. Once a
// value is changed Cancel asks, and No keeps the edit.
TEST_F(RunDataStoredSets, CancelOnAnUnchangedSetSavedAsAdminAsksNothing)
{
    CAssayParameterSet set;
    ASSERT_NO_FATAL_FAILURE(ReadStored(kApsFolder + QStringLiteral("/APS_HBV_Routine.xml"), "AssayParameterSet", &set));
    set.SetAssayParameterSetName(QStringLiteral("HBV Admin"));
    set.SetUID(QStringLiteral("HBV-A1"));
    set.SetAuthentic(true);
    ASSERT_NO_FATAL_FAILURE(WriteSigned(&set, "AssayParameterSet", kApsFolder + QStringLiteral("/APS_HBV_Admin.xml")));

    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("APS_HBV_Admin.xml"), QStringLiteral("Assay Parameter Set")))
        << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    auto* author = OnPage<QLineEdit>("txtAuthor");
    ASSERT_NE(author, nullptr);
    EXPECT_TRUE(author->text().isEmpty()) << "a set saved with the administrator's rights";
    EXPECT_FALSE(IsOffered("SaveButton"));
    ASSERT_NO_FATAL_FAILURE(CancelAsksNothing());

    // Changed, it asks; No keeps the edit.
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("APS_HBV_Admin.xml"), QStringLiteral("Assay Parameter Set")));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    auto* comment = OnPage<QTextEdit>("txtComment");
    ASSERT_NE(comment, nullptr);
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Changed."));
    Deliver(1);
    Console().Boxes().Clear();
    Console().Boxes().AnswerNext({QMessageBox::No});
    ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    EXPECT_EQ(Console().Boxes().Questions().size(), 1) << Boxes();
    EXPECT_EQ(Now(), "AcsEditor::CAPSAdditionalInfo");
    Console().Boxes().Clear();
    Console().Boxes().AnswerNext({QMessageBox::Yes});
    ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    Console().Boxes().Clear();

    // The control set of the run data, saved with the administrator's rights.
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("ACS_Influenza.xml"))) << Boxes();
    auto* acsAuthor = OnPage<QLineEdit>("AuthorEdit");
    ASSERT_NE(acsAuthor, nullptr);
    EXPECT_TRUE(acsAuthor->text().isEmpty());
    ASSERT_NO_FATAL_FAILURE(CancelAsksNothing());
}

// A package "Other" is no keyword of a stored set: written before the name was refused for new
// packages, a control set and a parameter set stored under it open on it, keep it and save.
TEST_F(RunDataStoredSets, ASetStoredUnderThePackageOtherOpensOnItAndSaves)
{
    CAssayControlSet control;
    ASSERT_NO_FATAL_FAILURE(ReadStored(kAcsFolder + QStringLiteral("/ACS_Influenza.xml"), "AssayControlSet", &control));
    control.SetAssayControlSetName(QStringLiteral("Influenza Other"));
    control.SetCategory(QStringLiteral("Other"));
    control.SetAuthentic(false);
    const QString acsFile = kAcsFolder + QStringLiteral("/ACS_Influenza_Other.xml");
    ASSERT_NO_FATAL_FAILURE(WriteSigned(&control, "AssayControlSet", acsFile));

    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("ACS_Influenza_Other.xml"))) << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    auto* packages = OnPage<QComboBox>("m_cmApplication");
    ASSERT_NE(packages, nullptr);
    EXPECT_EQ(packages->currentText(), QStringLiteral("Other"));
    QStringList items;
    for (int i = 0; i < packages->count(); ++i)
        items << packages->itemText(i);
    EXPECT_EQ(items.count(QStringLiteral("Other")), 1) << qPrintable(items.join(QLatin1Char(',')));
    EXPECT_FALSE(OnPage<QWidget>("m_dfApplicationName")->isEnabled());
    EXPECT_FALSE(Offered<QAbstractButton>("m_warnBtnAppName"));
    EXPECT_EQ(WidgetOverlaps::Find(CurrentStep()).join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_TRUE(Console().Window().grab().save(ShotFolder() + QStringLiteral("/acs_package_other.png")));
    ASSERT_NO_FATAL_FAILURE(Enter("AuthorEdit", QStringLiteral("admin")));
    ASSERT_TRUE(Choose(OnPage<QComboBox>("m_cmEluate"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    CAssayControlSet savedControl;
    ASSERT_NO_FATAL_FAILURE(
        ExpectSignedAndReadable(Local(acsFile), "AssayControlSet", &savedControl, ShippedSchema("AssayControlSet")));
    EXPECT_EQ(savedControl.GetCategory(), QStringLiteral("Other"));
    EXPECT_EQ(savedControl.GetEluateVolume(), 100.0);
    ASSERT_NO_FATAL_FAILURE(CancelAsksNothing());

    CDesktopRequests desktop;
    CAssayParameterSet parameters;
    ASSERT_NO_FATAL_FAILURE(
        ReadStored(kApsFolder + QStringLiteral("/APS_HBV_Routine.xml"), "AssayParameterSet", &parameters));
    parameters.SetAssayParameterSetName(QStringLiteral("HBV Other"));
    parameters.SetUID(QStringLiteral("HBV-O1"));
    parameters.SetGUICategory(QStringLiteral("Other"));
    const QString apsFile = kApsFolder + QStringLiteral("/APS_HBV_Other.xml");
    ASSERT_NO_FATAL_FAILURE(WriteSigned(&parameters, "AssayParameterSet", apsFile));
    ASSERT_TRUE(EditFromFileTransfer(QStringLiteral("APS_HBV_Other.xml"), QStringLiteral("Assay Parameter Set")))
        << Boxes();
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2");
    EXPECT_EQ(OnPage<QComboBox>("cmbPackage")->currentText(), QStringLiteral("Other"));
    EXPECT_FALSE(Offered<QAbstractButton>("btnWarnPackageName"));
    EXPECT_EQ(WidgetOverlaps::Find(CurrentStep()).join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_TRUE(Console().Window().grab().save(ShotFolder() + QStringLiteral("/aps_package_other.png")));
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("File Info/Panels")));
    auto* comment = OnPage<QTextEdit>("txtComment");
    ASSERT_NE(comment, nullptr);
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Kept under Other."));
    Deliver(1);
    ASSERT_NO_FATAL_FAILURE(Footer("SaveButton"));
    EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    CAssayParameterSet savedParameters;
    ASSERT_NO_FATAL_FAILURE(ExpectSignedAndReadable(Local(apsFile), "AssayParameterSet", &savedParameters,
                                                    ShippedSchema("AssayParameterSet")));
    EXPECT_EQ(savedParameters.GetGUICategory(), QStringLiteral("Other"));
    EXPECT_EQ(savedParameters.GetVersion(), QStringLiteral("2"));
}
} // namespace
