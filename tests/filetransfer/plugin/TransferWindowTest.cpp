// The transfer window against the stand-in instrument on loopback: selectors, buttons,
// transfers both ways on both carriers, the notice after labware and configuration uploads,
// result archives, and the faults of a transfer.

#include "TransferTestSupport.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "filetransfer/plugin/window/CMainWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <sys/resource.h>
#include <zip.h>

#include <csignal>

using namespace FileTransferTest;
using FileTransfer::CARRIER_NONE;
using platform::EDriveKind;

namespace TransferWindowTests
{
// Adds nothing to the fixture; it gives the tests their suite name and the parameterised classes
// below a common base.
class TransferWindow : public CTransferWindowFixture
{};

QStringList Items(const QComboBox* pCombo)
{
    QStringList items;
    for (int i = 0; i < pCombo->count(); ++i)
        items << pCombo->itemText(i);
    return items;
}

// Builds the archive in a temporary folder and returns its bytes, so the folder can vanish on
// return. Entry names go in as given, which lets a test use names such as "../escaped.txt".
QByteArray Zip(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& entry : entries) {
        // The last argument 0 means that libzip neither copies nor frees the data. The entries
        // must therefore stay alive until zip_close, which is where they are read.
        zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), entry.second.size(), 0);
        zip_file_add(archive, entry.first.constData(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
    // Can be read just after zip_close, which writes the archive to disk.
    return ReadFile(QString::fromLocal8Bit(path));
}

TEST_F(TransferWindow, TheFileTypesFollowTheCarrier)
{
    auto* pTypes = Child<QComboBox>("m_pFileType");
    // Before a login there is no carrier to narrow the choice, so the whole set of types is
    // offered.
    EXPECT_EQ(pTypes->count(), 36);

    // The instrument's types that the window knows (BACKUP it does not), by caption.
    LogIn();
    EXPECT_EQ(Child<QComboBox>("m_pCarrierType")->currentText(), QStringLiteral("[Remote]"));
    // The configuration names nine types and eight appear here, in the order of their captions and
    // not of the configuration. SCRIPT, for example, appears as Protocol and SAMPLETRACK as Result
    // Files SP.
    EXPECT_EQ(Items(pTypes), (QStringList{"Assay Control Set", "Configuration", "Labware AS", "Labware SP", "Log Files",
                                          "Protocol", "Result Files SP", "Work List"}));

    // A drive offers every type; back on the instrument the chosen type stays chosen.
    m_volumes.Set({CFakeVolumes::Volume(qPrintable(m_dir.filePath(QStringLiteral("stick"))), EDriveKind::Removable)});
    // Set changes just what the monitor would report; the window learns of the drive from the
    // event. The folder therefore has to exist by the time the event is posted, not earlier.
    QDir().mkpath(m_dir.filePath(QStringLiteral("stick")));
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, m_dir.filePath(QStringLiteral("stick"))));
    // The arriving drive becomes the current carrier by itself, although the window is logged in
    // to the instrument.
    EXPECT_EQ(Child<QComboBox>("m_pCarrierType")->currentText(), m_dir.filePath(QStringLiteral("stick")));
    EXPECT_EQ(pTypes->count(), 36);
    SelectType(QStringLiteral("Protocol"));
    auto* pCarrier = Child<QComboBox>("m_pCarrierType");
    // The text is looked up each time, because the entries of this box change as drives come.
    pCarrier->setCurrentIndex(pCarrier->findText(QStringLiteral("[Remote]")));
    EXPECT_EQ(pTypes->currentText(), QStringLiteral("Protocol"));

    // A type the instrument does not offer falls back to the first entry.
    pCarrier->setCurrentIndex(pCarrier->findText(m_dir.filePath(QStringLiteral("stick"))));
    // A type that drives offer and that is missing from the instrument's eight above.
    SelectType(QStringLiteral("Translation"));
    pCarrier->setCurrentIndex(pCarrier->findText(QStringLiteral("[Remote]")));
    EXPECT_EQ(pTypes->currentIndex(), 0);
}

TEST_F(TransferWindow, TheButtonsFollowTheSelectionTheAllowedActionsAndTheCarrier)
{
    WriteFile(Local("data/BioScripts", "local.lua"), "x");
    WriteFile(Local("log", "local.log"), "x");
    WriteFile(Local("data/Worklists", "local.csv"), "x");
    WriteFile(Remote("SCRIPT", "remote.lua"), "y");
    WriteFile(Remote("LOG", "remote.log"), "y");
    WriteFile(Remote("WORKLIST", "remote.csv"), "y");
    LogIn();
    // Upload needs a local selection and the instrument's leave, download a remote selection and
    // its leave. Removing a local file needs no leave: local.log can be removed but not uploaded.
    // For remote.csv all three stay off, as WORKLIST allows nothing but uploads.
    const struct
    {
        const char* type;
        const char* file;
        bool remote;
        bool upload, download, remove;
    } cases[] = {
        {"Protocol", "local.lua", false, true, false, true},    {"Protocol", "remote.lua", true, false, true, true},
        {"Protocol", "", false, false, false, false},           {"Log Files", "local.log", false, false, false, true},
        {"Log Files", "remote.log", true, false, true, true},   {"Work List", "local.csv", false, true, false, true},
        {"Work List", "remote.csv", true, false, false, false},
    };
    for (const auto& c : cases) {
        SelectType(QLatin1String(c.type));
        // The first three cases share one type, so SelectType reloads nothing between them and the
        // selection of the case before would otherwise remain.
        LocalList()->clearSelection();
        RemoteList()->clearSelection();
        // An empty name stands for the case with no selection at all.
        if (*c.file)
            Select(c.remote ? RemoteList() : LocalList(), {QLatin1String(c.file)});
        EXPECT_EQ(Child<QWidget>("m_pUpload")->isEnabled(), c.upload) << c.type << " " << c.file;
        EXPECT_EQ(Child<QWidget>("m_pDownload")->isEnabled(), c.download) << c.type << " " << c.file;
        EXPECT_EQ(Child<QWidget>("m_pRemove")->isEnabled(), c.remove) << c.type << " " << c.file;
    }

    // Only empty rows selected counts as nothing selected; selecting in one list clears the other.
    SelectType(QStringLiteral("Protocol"));
    // The remote file is selected first, so that the local selection after it has something to
    // clear.
    Select(RemoteList(), {QStringLiteral("remote.lua")});
    Select(LocalList(), {QStringLiteral("local.lua")});
    EXPECT_TRUE(RemoteList()->selectedItems().isEmpty());
    LocalList()->clearSelection();
    for (int row = 0; row < LocalList()->rowCount(); ++row) {
        // Such a row exists because remote.lua has no local partner: the local list shows
        // local.lua in one row and an empty row beside remote.lua.
        if (LocalList()->GetItemInfo(row).IsEmpty())
            LocalList()->selectionModel()->select(LocalList()->model()->index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Makes sure that rows really are selected; otherwise the disabled button below would prove
    // nothing about empty ones.
    EXPECT_FALSE(LocalList()->selectedItems().isEmpty());
    EXPECT_FALSE(Child<QWidget>("m_pRemove")->isEnabled());

    // Without a carrier only local removal; on a drive everything.
    Child<QComboBox>("m_pCarrierType")->setCurrentIndex(0);
    // The change of carrier changes the list of types too, so the type is chosen again before
    // selecting.
    SelectType(QStringLiteral("Protocol"));
    Select(LocalList(), {QStringLiteral("local.lua")});
    EXPECT_FALSE(Child<QWidget>("m_pUpload")->isEnabled());
    EXPECT_TRUE(Child<QWidget>("m_pRemove")->isEnabled());
    const QString stick = m_dir.filePath(QStringLiteral("stick"));
    QDir().mkpath(stick + QStringLiteral("/log"));
    // Written before the arrival is posted, so that the file is there when the window lists the
    // drive.
    WriteFile(stick + QStringLiteral("/log/drive.log"), "z");
    m_volumes.Set({CFakeVolumes::Volume(qPrintable(stick), EDriveKind::Removable)});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, stick));
    SelectType(QStringLiteral("Log Files"));
    Select(RemoteList(), {QStringLiteral("drive.log")});
    // The instrument's rules don't hold for a drive: local.log, which could not be uploaded in the
    // table above, can be copied here.
    EXPECT_TRUE(Child<QWidget>("m_pDownload")->isEnabled());
    EXPECT_TRUE(Child<QWidget>("m_pRemove")->isEnabled());
    Select(LocalList(), {QStringLiteral("local.log")});
    EXPECT_TRUE(Child<QWidget>("m_pUpload")->isEnabled());
}

TEST_F(TransferWindow, FilesGoUpAndComeDownWithTheirTimes)
{
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1).addMSecs(-123);
    // The size is 250 * 1024 + 17 = 256017 bytes. A transfer that handled just whole kilobytes
    // would drop the last 17 and fail the comparison.
    const QByteArray big(250 * 1024 + 17, 'b');
    WriteFile(Local("data/BioScripts", "new.lua"), big, yesterday);
    WriteFile(Local("data/BioScripts", "old.lua"), "local version", yesterday);
    WriteFile(Remote("SCRIPT", "old.lua"), "instrument version", yesterday.addDays(-2));
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    EXPECT_EQ(Names(LocalList()), (QStringList{"new.lua", "old.lua"}));
    EXPECT_EQ(Names(RemoteList()), (QStringList{"", "old.lua"}));
    // The instrument's old.lua is two days older than the local one, which gives the pair newer
    // and older; new.lua has no partner and faces an empty row.
    EXPECT_EQ(States(LocalList()), (QList<int>{ITEM_SINGLE, ITEM_NEWER}));
    EXPECT_EQ(States(RemoteList()), (QList<int>{ITEM_EMPTY, ITEM_OLDER}));

    // No: only the file the instrument lacks goes up.
    Select(LocalList(), {QStringLiteral("new.lua"), QStringLiteral("old.lua")});
    // For an upload to the instrument, No leaves out the file that was asked about and lets the
    // others go. The download further down behaves differently.
    m_boxes.AnswerNext({QMessageBox::No});
    Click("m_pUpload");
    // The question names the one selected file the instrument has (the local one is newer).
    EXPECT_EQ(m_boxes.Texts(), QStringList{"'old.lua' already exists on the remote side.\n"
                                           "Do you really want to overwrite it?"});
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "new.lua")), big);
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "old.lua")), QByteArray("instrument version"));
    // Compared in whole seconds, so a fraction of a second lost on the way doesn't matter.
    EXPECT_EQ(QFileInfo(Remote("SCRIPT", "new.lua")).lastModified().toSecsSinceEpoch(), yesterday.toSecsSinceEpoch());

    // Yes: the existing file is updated (the new one is not asked about twice).
    QFile::remove(Remote("SCRIPT", "new.lua"));
    // The lists still show the new.lua of the first upload on the instrument. Without the refresh
    // the window would take it as existing and not as new.
    Refresh();
    Select(LocalList(), {QStringLiteral("new.lua"), QStringLiteral("old.lua")});
    // Drops the question recorded by the first upload, so the count below covers this click alone.
    m_boxes.Clear();
    m_boxes.AnswerNext({QMessageBox::Yes});
    Click("m_pUpload");
    EXPECT_EQ(m_boxes.Texts().size(), 1);
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "old.lua")), QByteArray("local version"));
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "new.lua")), big);
    // An existing file is replaced through a request of its own, UpdateFile, and not through
    // UploadFile.
    EXPECT_TRUE(CStandin::Instance().RequestLog().contains(QStringLiteral("UpdateFile")));
    // The upload took the modification times along, and the window listed the files again by
    // itself, so both pairs now count as identical.
    EXPECT_EQ(States(LocalList()), (QList<int>{ITEM_IDENTICAL, ITEM_IDENTICAL}));

    // Down again: the local copy takes the instrument's times.
    const QDateTime instrumentTime = QDateTime::currentDateTime().addDays(-5);
    WriteFile(Remote("SCRIPT", "old.lua"), "changed on the instrument", instrumentTime);
    Refresh();
    // Read before the click, because the download replaces this file and its time, and the
    // question must show the old one.
    const QDateTime localTime = QFileInfo(Local("data/BioScripts", "old.lua")).lastModified();
    Select(RemoteList(), {QStringLiteral("old.lua")});
    m_boxes.Clear();
    m_boxes.AnswerNext({QMessageBox::Yes});
    Click("m_pDownload");
    // The instrument's file is older than the local one it replaces: the question says so.
    const QLocale locale = QLocale::system();
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    // The local file is from yesterday and the instrument's is five days old, so the text gains
    // the sentence about the older file. An upload of a newer file, as above, gets the short text.
    EXPECT_EQ(m_boxes.Texts(),
              QStringList{QStringLiteral("'old.lua' already exists on the local side.\nAn older file replaces a newer "
                                         "one: the file there was modified %1, the one that replaces it %2.\n"
                                         "Do you really want to overwrite it?")
                              .arg(locale.toString(localTime, format), locale.toString(instrumentTime, format))});
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "old.lua")), QByteArray("changed on the instrument"));
    EXPECT_EQ(QFileInfo(Local("data/BioScripts", "old.lua")).lastModified().toSecsSinceEpoch(),
              instrumentTime.toSecsSinceEpoch());

    // The download question's No stops the whole download.
    WriteFile(Remote("SCRIPT", "old.lua"), "again", instrumentTime);
    // The name sorts after old.lua, so this file would come down after the question. Its absence
    // below shows that No ended the download and didn't just skip one file.
    WriteFile(Remote("SCRIPT", "zz_extra.lua"), "extra", instrumentTime);
    Refresh();
    Select(RemoteList(), {QStringLiteral("old.lua"), QStringLiteral("zz_extra.lua")});
    m_boxes.AnswerNext({QMessageBox::No});
    Click("m_pDownload");
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "zz_extra.lua")), QByteArray("<missing>"));
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "old.lua")), QByteArray("changed on the instrument"));
}

TEST_F(TransferWindow, RemovalAsksAndTakesLocalFilesFirst)
{
    WriteFile(Local("data/BioScripts", "both.lua"), "l");
    WriteFile(Remote("SCRIPT", "both.lua"), "r");
    WriteFile(Remote("SCRIPT", "remote.lua"), "r");
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    Select(RemoteList(), {QStringLiteral("remote.lua")});
    m_boxes.AnswerNext({QMessageBox::No});
    Click("m_pRemove");
    EXPECT_TRUE(QFileInfo::exists(Remote("SCRIPT", "remote.lua")));
    // One selected file gives the wording for a single file.
    EXPECT_EQ(m_boxes.Texts(),
              QStringList{"This file will be deleted permanently. Do you really want to delete this file?"});

    // No answer is scripted this time, so the recorder's default, Yes, confirms the removal.
    Select(RemoteList(), {QStringLiteral("remote.lua")});
    Click("m_pRemove");
    EXPECT_FALSE(QFileInfo::exists(Remote("SCRIPT", "remote.lua")));

    // Just the local copy is selected; its partner of the same name on the instrument must
    // survive.
    Select(LocalList(), {QStringLiteral("both.lua")});
    Click("m_pRemove");
    EXPECT_FALSE(QFileInfo::exists(Local("data/BioScripts", "both.lua")));
    EXPECT_TRUE(QFileInfo::exists(Remote("SCRIPT", "both.lua")));
    // The row of remote.lua is gone, as neither side has that file any more. The row of both.lua
    // stays because the instrument still has it.
    EXPECT_EQ(Names(RemoteList()), QStringList{"both.lua"});
}

TEST_F(TransferWindow, LabwareAndConfigurationUploadsEndWithOneNotice)
{
    LogIn();
    // The last case is the counterpart: the same two files as a type that needs no notice must
    // produce no box.
    const struct
    {
        const char* caption;
        const char* folder;
        bool notice;
    } cases[] = {
        {"Labware SP", "data/Labware/SP", true},
        {"Configuration", "data/config", true},
        {"Labware AS", "data/Labware/AS", true},
        {"Protocol", "data/BioScripts", false},
    };
    for (const auto& c : cases) {
        // Both names are new on the instrument, so no overwrite question mixes with the notice.
        WriteFile(Local(QLatin1String(c.folder), QStringLiteral("one.xml")), "1");
        WriteFile(Local(QLatin1String(c.folder), QStringLiteral("two.xml")), "2");
        SelectType(QLatin1String(c.caption));
        Select(LocalList(), {QStringLiteral("one.xml"), QStringLiteral("two.xml")});
        m_boxes.Clear();
        Click("m_pUpload");
        if (!c.notice) {
            EXPECT_TRUE(m_boxes.Boxes().empty()) << c.caption;
            continue;
        }
        // Two files were uploaded, so a notice for each file would give two boxes here.
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << c.caption;
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Information);
        const QStringList lines = m_boxes.Boxes().front().text.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.value(0), QStringLiteral("Uploading succeeded, but note the following:")) << c.caption;
        EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("I200016: "))) << qPrintable(lines.value(1));
    }

    // A failed upload gives no notice.
    Standin().m_nFailUploadChunk = 1;
    // The chunk counter has run on through the uploads above. The refusal still works for the next
    // chunk, as its number only has to reach 1 and not equal it.
    WriteFile(Local("data/config", QStringLiteral("three.xml")), "3");
    SelectType(QStringLiteral("Configuration"));
    Select(LocalList(), {QStringLiteral("three.xml")});
    m_boxes.Clear();
    Click("m_pUpload");
    // The error is the single box: a configuration upload that failed doesn't show the notice as
    // well.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Critical);
}

TEST_F(TransferWindow, AResultArchiveIsUnpackedAndRemoved)
{
    // Both entries lie at the top of the archive and carry its base name, the plain case that must
    // unpack without a question.
    WriteFile(Remote("SAMPLETRACK", "Run_7.zip"), Zip({{"Run_7.xml", "<Run/>"}, {"Run_7.csv", "a;b"}}));
    LogIn();
    SelectType(QStringLiteral("Result Files SP"));
    Select(RemoteList(), {QStringLiteral("Run_7.zip")});
    Click("m_pDownload");
    EXPECT_EQ(ReadFile(Local("log/Results/SP", "Run_7.xml")), QByteArray("<Run/>"));
    EXPECT_EQ(ReadFile(Local("log/Results/SP", "Run_7.csv")), QByteArray("a;b"));
    // The local archive is a means of transport and goes once its entries are unpacked. The
    // instrument keeps its own, as the next check shows.
    EXPECT_FALSE(QFileInfo::exists(Local("log/Results/SP", "Run_7.zip")));
    EXPECT_TRUE(QFileInfo::exists(Remote("SAMPLETRACK", "Run_7.zip")));
}

TEST_F(TransferWindow, AHostileArchiveIsRefusedWithNothingWritten)
{
    // The good entry comes first on purpose. Unpacking one by one would have written fine.xml
    // before reaching the second name, so its absence shows that a refusal covers the whole
    // archive.
    WriteFile(Remote("SAMPLETRACK", "evil.zip"), Zip({{"fine.xml", "ok"}, {"../escaped.txt", "out"}}));
    LogIn();
    SelectType(QStringLiteral("Result Files SP"));
    Select(RemoteList(), {QStringLiteral("evil.zip")});
    Click("m_pDownload");
    EXPECT_FALSE(QFileInfo::exists(Local("log/Results/SP", "fine.xml")));
    // One level up from log/Results/SP is log/Results, the place where "../escaped.txt" would end.
    EXPECT_FALSE(QFileInfo::exists(Local("log/Results", "escaped.txt")));
    EXPECT_TRUE(QFileInfo::exists(Local("log/Results/SP", "evil.zip"))) << "the archive is kept";
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    // A warning and not an error: the download itself worked and left the archive, and just the
    // unpacking was refused.
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Warning);
    EXPECT_TRUE(m_boxes.Boxes().front().text.contains(QStringLiteral("W200024")))
        << qPrintable(m_boxes.Texts().join('|'));
}

// A result archive holding an entry that would take the archive's own place.
class ClashingArchive : public TransferWindow, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ClashingArchive, IsRefusedAndNothingIsLostLocallyOrOnTheInstrument)
{
    // The ordinary entry comes first again, so a partly unpacked archive would leave Run_7.xml
    // behind.
    const QByteArray archive = Zip({{"Run_7.xml", "<Run/>"}, {GetParam(), "the entry"}});
    WriteFile(Remote("SAMPLETRACK", "Run_7.zip"), archive);
    LogIn();
    SelectType(QStringLiteral("Result Files SP"));
    Select(RemoteList(), {QStringLiteral("Run_7.zip")});
    Click("m_pDownload");
    // Lists hidden and system entries too, so that a forgotten temporary file or folder would fail
    // the comparison, and not just an unpacked entry.
    EXPECT_EQ(QDir(Local("log/Results/SP", QString()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Run_7.zip")});
    // Compared byte by byte: a file of that name would also exist if the entry had replaced the
    // archive.
    EXPECT_EQ(ReadFile(Local("log/Results/SP", "Run_7.zip")), archive);
    EXPECT_EQ(ReadFile(Remote("SAMPLETRACK", "Run_7.zip")), archive);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes().front().text.contains(QStringLiteral("W200024")))
        << qPrintable(m_boxes.Texts().join('|'));
}

// The three names clash in different ways: the very name of the archive, the same name in other
// letter case, which is one file where the file system ignores case, and a path that needs a
// folder where the archive lies.
INSTANTIATE_TEST_SUITE_P(Entries, ClashingArchive, ::testing::Values("Run_7.zip", "run_7.ZIP", "Run_7.zip/inner.txt"));

// A name on the drive or in the local folder that is a symbolic link: dangling, to a file
// outside, to a folder.
enum class ELink
{
    // The link points to a name that doesn't exist, so a write through it would create the file
    // outside.
    Dangling,
    FileOutside,
    Folder
};

// Runs its test once for each kind of link. The targets lie in a temporary folder apart from both
// the local root and the drive, so a write that follows a link becomes visible there.
class LinkedName : public TransferWindow, public ::testing::WithParamInterface<ELink>
{
protected:
    // A link at name to a target outside, made as the case says; the target.
    QString MakeLink(const QString& name)
    {
        // The dangling link uses the same target name as the link to a file; the difference is
        // that nothing is created there.
        const QString target = m_outside.filePath(GetParam() == ELink::Folder ? QStringLiteral("folder")
                                                                              : QStringLiteral("victim.lua"));
        if (GetParam() == ELink::FileOutside)
            WriteFile(target, "outside");
        if (GetParam() == ELink::Folder) {
            // EXPECT and not ASSERT, as the function returns a value and ASSERT works just in void
            // functions.
            EXPECT_TRUE(QDir().mkpath(target));
        }
        // QFile::link takes the existing target first and the name of the link second.
        EXPECT_TRUE(QFile::link(target, name));
        return target;
    }
    // The target and the link are as they were, and the refusal was shown.
    void ExpectUntouched(const QString& name, const QString& target)
    {
        // A copy that put a new file in the link's place would leave the outside untouched but
        // would lose the link, so this is checked on its own.
        EXPECT_EQ(QFileInfo(name).symLinkTarget(), target);
        // The outside folder holds exactly what MakeLink put there: nothing for the dangling link,
        // otherwise the one target.
        EXPECT_EQ(QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  GetParam() == ELink::Dangling ? QStringList() : QStringList{QFileInfo(target).fileName()});
        if (GetParam() == ELink::FileOutside) {
            EXPECT_EQ(ReadFile(target), QByteArray("outside"));
        }
        if (GetParam() == ELink::Folder) {
            // A copy into a linked folder could put the file inside it under its own name, which
            // the listing one level above wouldn't show.
            EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        }
        EXPECT_EQ(QDir(QFileInfo(name).absolutePath())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .filter(QStringLiteral(".a.lua")),
                  QStringList());
        // ASSERT, because back() on an empty list of boxes is undefined.
        ASSERT_FALSE(m_boxes.Boxes().empty());
        EXPECT_TRUE(m_boxes.Boxes().back().text.contains(QStringLiteral("E200022")))
            << qPrintable(m_boxes.Texts().join('|'));
    }

    QTemporaryDir m_outside;
};

TEST_P(LinkedName, ACopyToOrFromADriveIsRefusedAndTheTargetUntouched)
{
    const QString stick = m_dir.filePath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    m_volumes.Set({CFakeVolumes::Volume(qPrintable(stick), EDriveKind::Removable)});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, stick));
    // The arrival's question got the default Yes, which created the tree. The link below needs
    // this folder, so the test can't go on without it.
    ASSERT_TRUE(QFileInfo(stick + QStringLiteral("/data/BioScripts")).isDir());
    SelectType(QStringLiteral("Protocol"));

    // To the drive.
    WriteFile(Local("data/BioScripts", "a.lua"), "local a");
    const QString onStick = stick + QStringLiteral("/data/BioScripts/a.lua");
    const QString target = MakeLink(onStick);
    // Lists the drive again, so that the window knows the name before the copy starts.
    Refresh();
    Select(LocalList(), {QStringLiteral("a.lua")});
    // Drops the question about the folder structure, so the refusal looked for next can come from
    // this copy alone.
    m_boxes.Clear();
    Click("m_pUpload");
    ExpectUntouched(onStick, target);

    // From the drive, into a local name that is a link.
    WriteFile(stick + QStringLiteral("/data/BioScripts/b.lua"), "stick b");
    const QString local = Local("data/BioScripts", "b.lua");
    // MakeLink uses the same target for both directions, so the first one is cleared away.
    // remove() takes a file and rmdir() an empty folder; the call that doesn't fit the kind fails
    // and changes nothing.
    QFile::remove(target);
    QDir().rmdir(target);
    const QString localTarget = MakeLink(local);
    Refresh();
    Select(RemoteList(), {QStringLiteral("b.lua")});
    m_boxes.Clear();
    Click("m_pDownload");
    ExpectUntouched(local, localTarget);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinkedName, ::testing::Values(ELink::Dangling, ELink::FileOutside, ELink::Folder));

TEST_F(TransferWindow, FilesMoveToAndFromADrive)
{
    const QString stick = m_dir.filePath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    m_volumes.Set({CFakeVolumes::Volume(qPrintable(stick), EDriveKind::Removable)});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, stick));
    // The drive gets the instrument's tree when the user agrees.
    ASSERT_FALSE(m_boxes.Boxes().empty());
    // The question comes with the arrival, before any file type or file is chosen.
    EXPECT_EQ(m_boxes.Boxes().front().text,
              QStringLiteral("Do you want to create the Ondrivo folder structure in %1 ?").arg(stick));
    EXPECT_TRUE(QFileInfo(stick + QStringLiteral("/data/BioScripts")).isDir());

    const QDateTime time = QDateTime::currentDateTime().addDays(-3);
    WriteFile(Local("data/BioScripts", "a.lua"), "local a", time);
    WriteFile(Local("data/BioScripts", "b.lua"), "local b", time);
    // One day older than the local b.lua, so the upload replaces an older file by a newer one.
    WriteFile(stick + QStringLiteral("/data/BioScripts/b.lua"), "stick b", time.addDays(-1));
    WriteFile(stick + QStringLiteral("/data/BioScripts/c.lua"), "stick c", time.addDays(-1));
    SelectType(QStringLiteral("Protocol"));
    Select(LocalList(), {QStringLiteral("a.lua"), QStringLiteral("b.lua")});
    m_boxes.Clear();
    // One answer is enough: b.lua is on the drive and a.lua is not.
    m_boxes.AnswerNext({QMessageBox::Yes});
    Click("m_pUpload");
    EXPECT_EQ(ReadFile(stick + QStringLiteral("/data/BioScripts/a.lua")), QByteArray("local a"));
    EXPECT_EQ(ReadFile(stick + QStringLiteral("/data/BioScripts/b.lua")), QByteArray("local b"));
    // A copy to a drive keeps the modification time, as an upload to the instrument does.
    EXPECT_EQ(QFileInfo(stick + QStringLiteral("/data/BioScripts/a.lua")).lastModified().toSecsSinceEpoch(),
              time.toSecsSinceEpoch());
    // Temporary copies would carry a ~ in their name. Hidden files are listed too, so that one
    // left behind is found.
    EXPECT_TRUE(QDir(stick + QStringLiteral("/data/BioScripts"))
                    .entryList(QDir::Hidden | QDir::Files)
                    .filter(QStringLiteral("~"))
                    .isEmpty());

    // A stale list: the file appeared on the drive after the refresh. The question offers Yes
    // (overwrite) and No (keep).
    WriteFile(Local("data/BioScripts", "d.lua"), "local d", time);
    Refresh();
    // Written after the refresh, so the lists still show d.lua as missing on the drive. The clash
    // is met while copying, and this leads to a different question from the one for a clash
    // already listed.
    WriteFile(stick + QStringLiteral("/data/BioScripts/d.lua"), "stick d", time);
    Select(LocalList(), {QStringLiteral("d.lua")});
    m_boxes.Clear();
    m_boxes.AnswerNext({QMessageBox::No});
    Click("m_pUpload");
    EXPECT_EQ(ReadFile(stick + QStringLiteral("/data/BioScripts/d.lua")), QByteArray("stick d"));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("There already exists a file called\n'")));
    // The same copy again, now with Yes: the No before it must not have left anything that keeps
    // the file from going.
    Select(LocalList(), {QStringLiteral("d.lua")});
    m_boxes.AnswerNext({QMessageBox::Yes});
    Click("m_pUpload");
    EXPECT_EQ(ReadFile(stick + QStringLiteral("/data/BioScripts/d.lua")), QByteArray("local d"));

    Select(RemoteList(), {QStringLiteral("c.lua")});
    // c.lua has no local partner, so nothing has to be asked.
    Click("m_pDownload");
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "c.lua")), QByteArray("stick c"));
    // c.lua is now on both sides. The remote list is the selected one, so the removal takes the
    // file on the drive.
    Select(RemoteList(), {QStringLiteral("c.lua")});
    m_boxes.AnswerNext({QMessageBox::Yes});
    Click("m_pRemove");
    EXPECT_FALSE(QFileInfo::exists(stick + QStringLiteral("/data/BioScripts/c.lua")));
}

// Three files that appeared on the other site after the lists were made: one overwrite
// question, answered "Yes to All", replaces all three, both ways.
TEST_F(TransferWindow, YesToAllOnADriveReplacesEveryClashingFileAfterOneQuestion)
{
    const QString stick = m_dir.filePath(QStringLiteral("stick"));
    // The folder is there before the drive is announced, so the tests of both directions can write
    // into it directly.
    QDir().mkpath(stick + QStringLiteral("/data/BioScripts"));
    m_volumes.Set({CFakeVolumes::Volume(qPrintable(stick), EDriveKind::Removable)});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, stick));
    const QStringList names{QStringLiteral("a.lua"), QStringLiteral("b.lua"), QStringLiteral("c.lua")};
    const QString onStick = stick + QStringLiteral("/data/BioScripts/");
    const struct
    {
        const char* pszName;
        bool upload;
    } cases[] = {{"upload", true}, {"download", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (const QString& name : names) {
            // Both sides are cleared first, because the upload round leaves its files on both and
            // the download round must again start with the source alone.
            QFile::remove(Local("data/BioScripts", name));
            QFile::remove(onStick + name);
            WriteFile(c.upload ? Local("data/BioScripts", name) : onStick + name, "new " + name.toUtf8());
        }
        SelectType(QStringLiteral("Protocol"));
        // The lists are taken while the targets are missing, and the loop below creates them
        // afterwards. A refresh placed after that loop would turn the clashes into known ones with
        // another question.
        Refresh();
        for (const QString& name : names)
            WriteFile(c.upload ? onStick + name : Local("data/BioScripts", name), "old");
        Select(c.upload ? LocalList() : RemoteList(), names);
        m_boxes.Clear();
        m_boxes.AnswerNext({QMessageBox::YesToAll});
        Click(c.upload ? "m_pUpload" : "m_pDownload");
        // A single answer was scripted and a single box may appear. If the answer held for one
        // file, b.lua and c.lua would each have asked again.
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("There already exists a file called\n'")));
        // Each target must have its own content, for example "new b.lua", so a mix-up of the files
        // would show as well.
        for (const QString& name : names)
            EXPECT_EQ(ReadFile(c.upload ? onStick + name : Local("data/BioScripts", name)), "new " + name.toUtf8())
                << qPrintable(name);
    }
}

TEST_F(TransferWindow, AnUploadTheInstrumentFailsMidwayLeavesNothingComplete)
{
    // The size is 3 * 102400 + 5 = 307205 bytes, so the upload needs several chunks and the
    // refused second one falls in the middle of it.
    const QByteArray big(3 * 102400 + 5, 'u');
    WriteFile(Local("data/BioScripts", "big.lua"), big);
    WriteFile(Local("data/BioScripts", "next.lua"), "next");
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    Standin().m_nFailUploadChunk = 2;
    // big.lua stands before next.lua in the list and is sent first, so next.lua shows what happens
    // after the failure.
    Select(LocalList(), {QStringLiteral("big.lua"), QStringLiteral("next.lua")});
    Click("m_pUpload");
    // The first chunk was accepted, yet no file may appear under the final name before the last
    // chunk has come.
    EXPECT_FALSE(QFileInfo::exists(Remote("SCRIPT", "big.lua")));
    EXPECT_FALSE(QFileInfo::exists(Remote("SCRIPT", "next.lua"))) << "the upload stops at the failure";
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("Uploading 'big.lua' failed:\nE200002: ")))
        << qPrintable(m_boxes.Boxes().front().text);
}

TEST_F(TransferWindow, AnUploadAnsweredFalseWithoutAMessageStopsAndIsReported)
{
    const QByteArray big(3 * 102400 + 5, 'u');
    WriteFile(Local("data/BioScripts", "big.lua"), big);
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    Standin().m_nFailUploadChunk = 2;
    // The second chunk is now answered with a bare false, so the sender has to look at the result
    // and can't rely on an event.
    Standin().m_bFailWithoutEvent = true;
    Select(LocalList(), {QStringLiteral("big.lua")});
    Click("m_pUpload");
    // Chunk 1 was accepted and chunk 2 refused. A sender that ignored the false would have brought
    // the counter to 3 or more.
    EXPECT_EQ(Standin().m_nUploadChunks, 2) << "no chunk follows the refused one";
    EXPECT_FALSE(QFileInfo::exists(Remote("SCRIPT", "big.lua")));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Critical);
    // With no event to pass on, the box shows another code, 200021, where the test above has the
    // instrument's 200002.
    EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("Uploading 'big.lua' failed:\nE200021: ")))
        << qPrintable(m_boxes.Boxes().front().text);
}

TEST_F(TransferWindow, AnUploadRefusedAtOnceNeverRemovesTheInstrumentsFile)
{
    WriteFile(Local("data/BioScripts", "late.lua"), "ours");
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    // Arrives on the instrument after the lists were built: the upload goes as a new file and
    // the instrument refuses its first chunk.
    WriteFile(Remote("SCRIPT", "late.lua"), "theirs");
    Select(LocalList(), {QStringLiteral("late.lua")});
    Click("m_pUpload");
    // Clearing up after a failed upload by removing its name on the instrument would delete a file
    // that this upload never wrote.
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "late.lua")), QByteArray("theirs"));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Critical);
}

// The catalogue's text of the write failure, so that its parameters are shown.
class CWriteFailedText : public QTranslator
{
public:
    // A QTranslator without a loaded catalogue counts as empty, and Qt then doesn't treat its
    // installation as successful. The text of this one comes from translate().
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Answers for the one message and returns a null string for the rest, which lets Qt go on
        // to other translators or the source text. qstrcmp also accepts null pointers.
        return qstrcmp(context, "ErrorCodes") == 0 && qstrcmp(source, "200022") == 0
                   ? QStringLiteral("%1 could not be written: %2")
                   : QString();
    }
};

TEST_F(TransferWindow, ADownloadWhoseWriteFailsChangesNothing)
{
    CWriteFailedText catalogue;
    QCoreApplication::installTranslator(&catalogue);
    const QByteArray big(300 * 1024, 'd');
    // Written before the limit is set, because the limit holds for files that the test writes as
    // well.
    WriteFile(Remote("SAMPLETRACK", "Run_9.zip"), big);
    // The local file of the same name brings the overwrite question and is what must survive the
    // failed download.
    WriteFile(Local("log/Results/SP", "Run_9.zip"), "old local");
    LogIn();
    SelectType(QStringLiteral("Result Files SP"));
    Select(RemoteList(), {QStringLiteral("Run_9.zip")});
    m_boxes.AnswerNext({QMessageBox::Yes});

    // No file of this process may grow beyond 100 KB while the download runs.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit fails with an error and doesn't end the
    // process. The previous limit is kept to be put back after the click.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Just the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    rlimit limit = previous;
    limit.rlim_cur = 100 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    Click("m_pDownload");
    ::setrlimit(RLIMIT_FSIZE, &previous);

    // The old content is still complete, so the new data can't have been written straight into
    // this file.
    EXPECT_EQ(ReadFile(Local("log/Results/SP", "Run_9.zip")), QByteArray("old local"));
    EXPECT_TRUE(QFileInfo::exists(Remote("SAMPLETRACK", "Run_9.zip")));
    // Hidden files are listed too: the partly written download must not stay behind.
    EXPECT_EQ(QDir(Local("log/Results/SP", QString())).entryList(QDir::Files | QDir::Hidden), QStringList{"Run_9.zip"});
    // The overwrite question and one error, which names the cause: the limit lets the second
    // chunk in only in part, and the rest of it is refused with the reason.
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    // The first chunk ends at 65536 bytes and the second would end at 131072. The limit is 102400,
    // so 36864 bytes of the second still fit and the rest fails.
    EXPECT_TRUE(m_boxes.Boxes().back().text.contains(QStringLiteral("E200022")))
        << qPrintable(m_boxes.Texts().join('|'));
    // The system's text for the error of a write beyond the size limit. It has to be picked up at
    // the failed write, or the box would show the general text that is ruled out below.
    EXPECT_TRUE(m_boxes.Boxes().back().text.contains(QStringLiteral("File too large")))
        << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_FALSE(m_boxes.Boxes().back().text.contains(QStringLiteral("Unknown error")));
    QCoreApplication::removeTranslator(&catalogue);
}

TEST_F(TransferWindow, ADownloadShortOfItsSizeChangesNothing)
{
    // The file has ten bytes and the fault adds ten to the size, so the instrument promises 20 and
    // delivers 10.
    WriteFile(Remote("SCRIPT", "short.lua"), "instrument");
    WriteFile(Local("data/BioScripts", "short.lua"), "local");
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    Standin().m_bClaimLargerFiles = true;
    Select(RemoteList(), {QStringLiteral("short.lua")});
    m_boxes.AnswerNext({QMessageBox::Yes});
    Click("m_pDownload");
    // The length is checked before the local file is replaced; otherwise the short content would
    // stand here.
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "short.lua")), QByteArray("local"));
    // The first box is the overwrite question, answered with Yes, and the second is the error.
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_TRUE(m_boxes.Boxes().back().text.contains(QStringLiteral("E200023")))
        << qPrintable(m_boxes.Texts().join('|'));
}

TEST_F(TransferWindow, AnUnreadableInstrumentListLogsTheConsoleOut)
{
    LogIn();
    // Switched on after LogIn, so that the listing at login still works and the change of type is
    // the one that fails.
    Standin().m_bFailListing = true;
    m_boxes.Clear();
    SelectType(QStringLiteral("Protocol"));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("Updating file list failed:\n")));
    // The window asks the console to log out, and the console of the test counts the requests.
    EXPECT_EQ(m_console.m_nLogouts, 1);
}

// The console answers the logout as it does: it forgets the session and tells the page. A
// login whose listing fails shows that failure once, asks nothing of the forgotten instrument,
// and the page goes on with the local files of every type.
TEST_F(TransferWindow, AfterAFailedListingThePageStaysUsableWithoutTheInstrument)
{
    WriteFile(Local("data/BioScripts", "kept.lua"), "k");
    // Chosen before the login, to show further down that neither the login nor the forced logout
    // changes the chosen type.
    SelectType(QStringLiteral("Protocol"));
    // Tells the test's console which page to inform about a logout. In the test above it's not
    // set, and the logout is just counted.
    m_console.m_pPage = m_pWindow;
    Standin().m_bFailListing = true;
    m_boxes.Clear();
    LogIn();
    // Runs the events that the logout left waiting, so that a second failing listing would show
    // its box before the count below.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("Updating file list failed:\n")));
    EXPECT_EQ(m_console.m_nLogouts, 1);
    EXPECT_EQ(m_pWindow->GetCurrentCarrierType(), int(CARRIER_NONE));
    auto* pTypes = Child<QComboBox>("m_pFileType");
    // The same number as before a login: without a carrier the full set of types is back.
    EXPECT_EQ(pTypes->count(), 36);
    EXPECT_EQ(pTypes->currentText(), QStringLiteral("Protocol"));
    EXPECT_EQ(Names(LocalList()), QStringList{QStringLiteral("kept.lua")});

    // Refreshing asks nothing more.
    Refresh();
    // The boxes weren't cleared, so the count of 1 still means the box of the failed login.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_EQ(Names(LocalList()), QStringList{QStringLiteral("kept.lua")});
}

// A folder of a few thousand files: every file gets its row, paired with the instrument's
// file of the same name, and the columns are wide enough for the longest name.
TEST_F(TransferWindow, AFolderOfThousandsOfFilesIsListedWhole)
{
    constexpr int kFiles = 3000;
    constexpr int kEvery = 8; // one in so many is on the instrument as well
    QStringList expected;
    for (int i = 0; i < kFiles; ++i) {
        // The number is padded to four digits, so the order of names equals the order of numbers:
        // run-0999 comes before run-1000.
        const QString name = QStringLiteral("run-%1.lua").arg(i, 4, 10, QLatin1Char('0'));
        expected << name;
        WriteFile(Local("data/BioScripts", name), "x");
        // With 3000 files and every eighth on the instrument, 3000 / 8 = 375 of them have a
        // partner.
        if (i % kEvery == 0)
            WriteFile(Remote("SCRIPT", name), "x");
    }
    const QString longest = QStringLiteral("a-file-whose-name-is-longer-than-all-the-others.lua");
    WriteFile(Local("data/BioScripts", longest), "x");
    // Its name starts with "a" and sorts before "run-", so it takes row 0 and moves the numbered
    // files down by one.
    expected.prepend(longest);
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    EXPECT_EQ(Names(LocalList()), expected);
    // The first entry is the empty row beside the longest name. Because of that row, file i is
    // found at expected.at(i + 1).
    QStringList remote{QString()};
    for (int i = 0; i < kFiles; ++i)
        remote << (i % kEvery == 0 ? expected.at(i + 1) : QString());
    EXPECT_EQ(Names(RemoteList()), remote);
    // There are 3001 rows, so index 3000 is the last one, and its number column reads 3001.
    EXPECT_EQ(LocalList()->item(kFiles, 1)->text(), QString::number(kFiles + 1));
    // Checked on the last row, so a row height set for just the first rows would be noticed.
    EXPECT_EQ(LocalList()->rowHeight(kFiles), 18);
    EXPECT_GE(LocalList()->columnWidth(2), QFontMetrics(LocalList()->font()).horizontalAdvance(longest));
}

TEST_F(TransferWindow, TheListsShowPairsSideBySide)
{
    const QDateTime time = QDateTime::currentDateTime().addDays(-2);
    WriteFile(Local("data/BioScripts", "apple.lua"), "a", time);
    WriteFile(Remote("SCRIPT", "apple.lua"), "a", time);
    WriteFile(Local("data/BioScripts", "Banana.lua"), "b", time);
    // Differs from the local name in letter case alone and is one second older. It must still
    // count as the same file, and one second must be enough for newer and older.
    WriteFile(Remote("SCRIPT", "banana.LUA"), "bb", time.addSecs(-1));
    WriteFile(Local("data/BioScripts", "cherry.lua"), QByteArray(1025, 'c'), time);
    WriteFile(Remote("SCRIPT", "date.lua"), "d", time);
    // Set before the login, so that the lists built by it already have the status column.
    m_plugin.SetOption(QStringLiteral("ShowStatus"), true);
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    // Sorted without regard to letter case: by character codes, Banana.lua would stand before
    // apple.lua.
    EXPECT_EQ(Names(LocalList()), (QStringList{"apple.lua", "Banana.lua", "cherry.lua", ""}));
    EXPECT_EQ(Names(RemoteList()), (QStringList{"apple.lua", "banana.LUA", "", "date.lua"}));
    EXPECT_EQ(States(LocalList()), (QList<int>{ITEM_IDENTICAL, ITEM_NEWER, ITEM_SINGLE, ITEM_EMPTY}));
    EXPECT_EQ(States(RemoteList()), (QList<int>{ITEM_IDENTICAL, ITEM_OLDER, ITEM_EMPTY, ITEM_SINGLE}));
    // Sizes are rounded up: 1025 bytes are one more than a kilobyte and show as 2 KB.
    EXPECT_EQ(LocalList()->item(2, 3)->text(), QStringLiteral("2 KB"));
    // An empty row still has its number, 4 for index 3, but no size.
    EXPECT_EQ(LocalList()->item(3, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(LocalList()->item(3, 3)->text(), QString());
    // The modification time in the system's short form, on both sides; a second apart is
    // a different text.
    ASSERT_EQ(LocalList()->horizontalHeaderItem(4)->text(), QStringLiteral("Modified"));
    const auto shown = [](const QDateTime& t) { return QLocale::system().toString(t, QLocale::ShortFormat); };
    EXPECT_EQ(LocalList()->item(0, 4)->text(), shown(time));
    EXPECT_EQ(RemoteList()->item(0, 4)->text(), shown(time));
    // Takes off the seconds, so 12:34:56 becomes 12:34:00. The two files then lie 59 seconds apart
    // within the same minute, where a format without seconds shows one text for both.
    const QDateTime minuteStart = time.addSecs(-time.time().second());
    WriteFile(Local("data/BioScripts", "early.lua"), "e", minuteStart);
    WriteFile(Local("data/BioScripts", "late.lua"), "l", minuteStart.addSecs(59));
    // Logging in again makes the window list both sides anew; SelectType alone would do nothing,
    // as Protocol is already chosen.
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    const QStringList names = Names(LocalList());
    ASSERT_TRUE(names.contains(QStringLiteral("early.lua")) && names.contains(QStringLiteral("late.lua")));
    // Names has one entry for each row, so the index of a name is its row.
    EXPECT_EQ(LocalList()->item(names.indexOf(QStringLiteral("early.lua")), 4)->text(), shown(minuteStart));
    EXPECT_EQ(LocalList()->item(names.indexOf(QStringLiteral("late.lua")), 4)->text(), shown(minuteStart.addSecs(59)));
    // The two texts can differ just where the system's short format shows seconds, so the check
    // depends on the format and not on a fixed locale.
    if (QLocale::system().dateTimeFormat(QLocale::ShortFormat).contains(QLatin1Char('s'))) {
        EXPECT_NE(shown(minuteStart), shown(minuteStart.addSecs(59)));
    }
    // The two extra files are taken out again, so the pictures saved below show the pairs set up
    // at the start.
    ASSERT_TRUE(QFile::remove(Local("data/BioScripts", "early.lua"))
                && QFile::remove(Local("data/BioScripts", "late.lua")));
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    // The status column is the local list's only.
    EXPECT_EQ(LocalList()->horizontalHeaderItem(5)->text(), QStringLiteral("Status"));
    // The file holds a single letter and no signature.
    EXPECT_EQ(LocalList()->item(0, 5)->text(), QStringLiteral("unsigned"));
    EXPECT_EQ(RemoteList()->columnCount(), 6);
    EXPECT_TRUE(
        Child<QLabel>("m_pLocalDir")->toolTip().endsWith(QDir::toNativeSeparators(Root() + "/data/BioScripts)")));

    // Saving a picture doesn't create missing folders, so the folder is made first.
    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(m_pWindow->grab().save(TestPaths::Screenshots() + QStringLiteral("/filetransfer_window_paired.png")));

    // As users see it: in the console's main window, nothing cut off.
    CConsoleHost console;
    console.Show(m_pWindow);
    EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("filetransfer_page.png")));
    EXPECT_TRUE(console.ClippedWidgets().isEmpty()) << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
}
}
