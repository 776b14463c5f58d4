// Another account that may write a shared set folder the console watches changes it again and
// again, once a second and a thousand times a second, while the user works on a parameter set
// page and then on the file transfer page: every choice made in an open list and every click is
// taken, no box or note comes over the page the user works on, the file transfer page asks the
// instrument nothing while it is not shown and refreshes at most once per spacing while it is, and
// the console announces the changes at most once per spacing. The console's quiet interval and
// spacing are scaled down (0.1 s and 0.5 s for 1 s and 5 s), and each stream lasts 3 s.

#include "RunDataWalkInConsole.h"

#include "tests/support/OutsideWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTest>

namespace
{
using namespace RunDataWalk;

constexpr int kQuietMs = 100;
constexpr int kSpacingMs = 500;
constexpr int kStreamMs = 3000;

// Counts the wait notes shown anywhere (the console's CInfoDlg; each plug-in carries its own copy
// of the class, so it is known by its name).
class CShownNotes : public QObject
{
public:
    CShownNotes() { qApp->installEventFilter(this); }
    ~CShownNotes() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && pWatched->inherits("CInfoDlg"))
            ++m_nShown;
        return false;
    }
    int m_nShown = 0;
};

class RunDataOutsideChanges : public RunDataWalkInConsole
{
protected:
    // The event loop runs for the time, as while a person looks at the page.
    static void Run(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents();
        }
    }
    static int Requests(const QString& operation)
    {
        int count = 0;
        for (const QString& request : Console().Standin().Requests())
            count += request.section(QLatin1Char(' '), 1) == operation ? 1 : 0;
        return count;
    }

    // The person opens the list, looks a while, and chooses the entry of the row with the keyboard.
    void ChooseThroughTheOpenList(QComboBox* pCombo, int row)
    {
        pCombo->showPopup();
        Run(kSpacingMs + kQuietMs);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list was closed";
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a box came over the page";
        QAbstractItemView* pView = pCombo->view();
        pView->setCurrentIndex(pCombo->model()->index(row, pCombo->modelColumn()));
        QTest::keyClick(pView, Qt::Key_Return);
        Run(kQuietMs);
        EXPECT_EQ(pCombo->currentIndex(), row) << "the choice was lost";
    }

    // The parameter set page with its lists; the combo whose choice the person changes.
    QComboBox* OpenParameterSetPage()
    {
        [this] {
            ASSERT_NO_FATAL_FAILURE(StartEditor(false));
            ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
            ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
            ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbAssayDef", QStringLiteral("HBV Quant")));
        }();
        for (const char* name : {"cmbMasterMixQues_2", "cmbDoesSampleContainIC", "cmbPackage"}) {
            auto* pCombo = Offered<QComboBox>(name);
            if (pCombo && pCombo->count() >= 2)
                return pCombo;
        }
        return nullptr;
    }

    void LeaveEditor()
    {
        Console().Boxes().AnswerNext({QMessageBox::Yes});
        if (IsOffered("CancelButton"))
            Click("CancelButton");
        Console().Boxes().ForgetNext();
        Console().Boxes().Clear();
    }
};

TEST_F(RunDataOutsideChanges, EveryChoiceAndClickIsTakenAndTheInstrumentIsAskedBoundedly)
{
    Console().Window().SetDirChangeTiming(kQuietMs, kSpacingMs);
    const QString folder = Local(kApsFolder);
    ASSERT_TRUE(Console().Window().GetDataDirectoryWatcher()->directories().contains(folder));
    WriteAll(Local(QStringLiteral("data/BioScripts/kept.lua")), "-- a protocol of the lab\n");

    for (const int changesPerSecond : {1, 1000}) {
        SCOPED_TRACE(testing::Message() << changesPerSecond << " changes a second");
        // On the parameter set page.
        QComboBox* pCombo = OpenParameterSetPage();
        ASSERT_NE(pCombo, nullptr) << Now();
        Console().Boxes().Clear();
        const int listedBefore = Requests(QStringLiteral("GetFileTypes"));
        const int noticesBefore = Console().Window().GetDirChangeNotices();
        CShownNotes notes;
        COutsideWriter writer(folder, changesPerSecond);
        if (!writer.Unavailable().isEmpty())
            GTEST_SKIP() << qPrintable(writer.Unavailable());
        QElapsedTimer stream;
        stream.start();
        for (int choice = 0; choice < 5; ++choice)
            ASSERT_NO_FATAL_FAILURE(ChooseThroughTheOpenList(pCombo, (pCombo->currentIndex() + 1) % pCombo->count()));
        Run(std::max<int>(0, kStreamMs - int(stream.elapsed())));
        EXPECT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2");
        EXPECT_EQ(notes.m_nShown, 0) << "a note came over the page";
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
        EXPECT_EQ(Requests(QStringLiteral("GetFileTypes")), listedBefore) << "the page not shown asked the instrument";
        const int announced = Console().Window().GetDirChangeNotices() - noticesBefore;
        EXPECT_GE(announced, 1);
        EXPECT_LE(announced, int(stream.elapsed() / kSpacingMs) + 1);

        // On the file transfer page, while the changes go on: the user selects a protocol and
        // reaches for Upload, five times.
        LeaveEditor();
        ASSERT_TRUE(Console().Activate(kFileTransferId));
        auto* pTypes = m_pTransfer->findChild<QComboBox*>(QStringLiteral("m_pFileType"));
        auto* pLocal = m_pTransfer->findChild<QTableWidget*>(QStringLiteral("m_pListLocal"));
        auto* pUpload = m_pTransfer->findChild<QAbstractButton*>(QStringLiteral("m_pUpload"));
        ASSERT_TRUE(pTypes && pLocal && pUpload);
        ASSERT_TRUE(PageHand::ChooseInCombo(pTypes, QStringLiteral("Protocol")));
        const int shownBefore = Requests(QStringLiteral("GetFileTypes"));
        QElapsedTimer shown;
        shown.start();
        for (int click = 0; click < 5; ++click) {
            pLocal->clearSelection();
            for (int row = 0; row < pLocal->rowCount(); ++row) {
                if (pLocal->item(row, 2) && pLocal->item(row, 2)->text() == QLatin1String("kept.lua"))
                    pLocal->selectRow(row);
            }
            Run(kSpacingMs + kQuietMs);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(pUpload->isEnabled()) << "the selection was lost";
        }
        const int refreshes = Requests(QStringLiteral("GetFileTypes")) - shownBefore;
        EXPECT_LE(refreshes, int(shown.elapsed() / kSpacingMs) + 1);
        writer.Stop();
        Run(kSpacingMs + kQuietMs);
        EXPECT_TRUE(Console().Boxes().IsEmpty()) << Boxes();
    }
}
} // namespace
