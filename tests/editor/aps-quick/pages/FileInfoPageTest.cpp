// The file information page in the frame: the five checks with their warning buttons and boxes,
// the name and file-name coupling, the version, history and validity of stored sets, the panel
// change in update mode with its backup, and what a refresh leaves alone.
#include "FileInfoPageRig.h"

#include "ui_CMainWidget.h"

#include <QCheckBox>
#include <QTableView>

#include <functional>

namespace
{
using namespace FileInfoTesting;

// The blanks at both ends belong to the message; the box text and the manager's warning are
// compared with it character by character.
const QString kNameInUse = QStringLiteral(" APS name already exists ");
// Four rows of the table expect this text: a blank in the file name, a missing extension, and the
// file names that come from names holding a slash or a double slash.
const QString kPattern = QStringLiteral(
    "Enter a valid file name with the following characters: a-z A-Z 0-9 -+_.@$#%^*~`!\"'()][{}\n\nNote: "
    "The file name must have the extension .xml.");
// Expected for the UID field. The rows for a name that is too wide have longer texts of their own,
// which say which side of the first blank is at fault.
const QString kTooWide = QStringLiteral("The text is too long to be correctly displayed. Enter a shorter text");

// One input that must raise one warning. The test runs act on a valid page, then looks up button,
// clicks it and compares the box it opens with title and text.
struct SWarnCase
{
    // Goes into the trace of a failure, as the rows share one loop and could not be told apart
    // otherwise.
    const char* name;
    // Takes the test as a parameter because the table is built at namespace scope, before a
    // fixture exists that a lambda could capture.
    std::function<void(CFileInfoPageTest&)> act;
    const char* button;
    const char* title;
    // Compared in full, so trailing blanks and line breaks count. The inputs sit just past their
    // limits where the limit is a count: 61 letters plus ".xml" make a file name of 65 characters,
    // and the comment has 201 for a limit of 200.
    QString text;
};

// Replaces the whole text in one step. QLineEdit::setText emits textChanged but not textEdited,
// and emits nothing when the text is the same, so a case must type something that differs from
// what the field holds to cause a refresh.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
}

// Each case starts from the new set "Fresh" on the page in quick mode, valid.
const SWarnCase kWarnCases[] = {
    {"name code 1: an umlaut",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), QStringLiteral(u"K\u00FCt")); }, "btnWarnAPSName",
     "Invalid APSName",
     QStringLiteral(u"name contains one of invalid characters \u00C4,\u00D6,\u00DC,\u00E4,\u00F6,\u00FC,//,\\")},
    {"name code 2: too wide without a blank",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), QString(30, QLatin1Char('W'))); }, "btnWarnAPSName",
     "Invalid APSName",
     QStringLiteral("The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text ")},
    {"name code 3: too wide before the blank",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), QString(30, QLatin1Char('W')) + QStringLiteral(" x")); },
     "btnWarnAPSName", "Invalid APSName",
     QStringLiteral("The text before the first space is too long to be correctly displayed on the Ondrivo. Enter a "
                    "shorter text before the first space.")},
    {"name code 4: too wide after the blank",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), QStringLiteral("x ") + QString(30, QLatin1Char('W'))); },
     "btnWarnAPSName", "Invalid APSName",
     QStringLiteral("The text after the first space is too long to be correctly displayed on the Ondrivo. Enter a "
                    "shorter text after the first space. ")},
    {"name code 5: too wide on both sides",
     [](CFileInfoPageTest& t) {
         // Thirty wide letters on both sides of a single blank. The two rows before this one put a
         // lone "x" on one side, so that just the other side is too wide.
         TypeInto(t.Line("txtAPSName"),
                  QString(30, QLatin1Char('W')) + QLatin1Char(' ') + QString(30, QLatin1Char('W')));
     },
     "btnWarnAPSName", "Invalid APSName",
     QStringLiteral("The text before and after the first space is too long to be correctly displayed on the Ondrivo. "
                    "Enter a shorter text before and after the first space.")},
    {"name code 7: the name of a stored set, its warning recorded first",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), "Stored A"); }, "btnWarnAPSName", "Invalid APSName",
     kNameInUse},
    {"name code 8: emptied", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), QString()); }, "btnWarnAPSName",
     "Invalid APSName", QStringLiteral("Enter a valid APS name")},
    {"name code 8: blanks only", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), "   "); }, "btnWarnAPSName",
     "Invalid APSName", QStringLiteral("Enter a valid APS name")},
    {"file name against the pattern", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtFileName"), "My Kit.xml"); },
     "btnWarnFileName", "Invalid APS File Name", kPattern},
    {"file name without its extension", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtFileName"), "APS_Fresh"); },
     "btnWarnFileName", "Invalid APS File Name", kPattern},
    {"a name holding a slash gives a file name the rule refuses",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), "Kit/One"); }, "btnWarnFileName",
     "Invalid APS File Name", kPattern},
    {"a name holding a double slash (no fault of the name) gives a file name the rule refuses",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), "Kit//One"); }, "btnWarnFileName",
     "Invalid APS File Name", kPattern},
    {"file name too long",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtFileName"), QString(61, QLatin1Char('A')) + ".xml"); },
     "btnWarnFileName", "Invalid APS File Name", QStringLiteral("File name length should be less than 64 characters")},
    {"file name of the stored set of that name, whose version is not below the one the save gives",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtAPSName"), "Stored A"); }, "btnWarnFileName",
     "Invalid APS File Name", QStringLiteral("File with higher version is available")},
    {"file name of another stored set",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtFileName"), "APS_Stored_B.xml"); }, "btnWarnFileName",
     "Invalid APS File Name", QStringLiteral("File with higher version is available")},
    {"file name of a file that holds no known set: the page's fallback",
     [](CFileInfoPageTest& t) {
         // The file must be on disk before its name is typed, as the check runs on the typing. The
         // manager has not read the folder since, so it cannot say what the file is and the
         // general text is expected.
         t.WriteForeignFile(QStringLiteral("Notes.xml"));
         TypeInto(t.Line("txtFileName"), "Notes.xml");
     },
     "btnWarnFileName", "Invalid APS File Name", QStringLiteral("Invalid file name")},
    {"file name of a file that holds no set, read with the folder: what the file is",
     [](CFileInfoPageTest& t) {
         // The same file, but the folder is read again before the name is typed. The manager then
         // knows the file as one without a set, and the expected text names it.
         t.WriteForeignFileTheFolderKnows(QStringLiteral("Notes.xml"));
         TypeInto(t.Line("txtFileName"), "Notes.xml");
     },
     "btnWarnFileName", "Invalid APS File Name",
     QStringLiteral("The file Notes.xml is not a signed Assay Parameter Set; it is not replaced.")},
    {"UID of another stored set", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtUniqueID"), "UID-Stored A"); },
     "btnWarnUID", "Invalid UID", QStringLiteral("UID already exists in 'Stored A'")},
    {"UID too wide in 10-point Arial",
     [](CFileInfoPageTest& t) { TypeInto(t.Line("txtUniqueID"), QString(40, QLatin1Char('W'))); }, "btnWarnUID",
     "Invalid UID", kTooWide},
    {"comment of 201 characters", [](CFileInfoPageTest& t) { t.Comments()->setPlainText(QString(201, 'c')); },
     "btnWarnComment", "Invalid Comment",
     QStringLiteral("The comment is invalid. Valid comments contain up to 200 arbitrary characters.")},
};

// Runs the table row by row: the button is hidden before the act and shown after it, the page and
// the Finish button follow, and the click opens exactly one box with the row's words.
TEST_F(CFileInfoPageTest, EachCheckShowsItsWarningButtonAndBox)
{
    for (const SWarnCase& row : kWarnCases) {
        SCOPED_TRACE(row.name);
        // A new set for every row, so that a warning or text left by the row before cannot make
        // this one pass.
        NewSet();
        CAPSEditProcessAssaySetup1& page = ShowFileInfo(QuickNew);
        // Asserted before the act: if the page were invalid already, or the button visible, the
        // checks below would prove nothing about the row's input. A failure here ends the whole
        // test, not just the row.
        ASSERT_TRUE(page.IsValid());
        ASSERT_FALSE(Visible(row.button));
        row.act(*this);
        EXPECT_TRUE(Visible(row.button));
        EXPECT_TRUE(F(row.button)->isEnabled());
        EXPECT_FALSE(page.IsValid());
        EXPECT_FALSE(Footer("FinishButton")->isEnabled());
        // WarnBox clears the recorded boxes before it clicks, so the box examined below comes from
        // this click. It returns two empty strings when the click opened no box or more than one.
        const auto [title, text] = WarnBox(row.button);
        EXPECT_EQ(title, QLatin1String(row.title));
        EXPECT_EQ(text, row.text);
        // Guards the calls of front() below, which need a recorded box; WarnBox reports a wrong
        // count as a failure but still returns.
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        // The box belongs to the main widget, not to the page.
        EXPECT_EQ(m_boxes.Boxes().front().pParent, m_widget.get());
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Warning);
        EXPECT_EQ(m_boxes.Boxes().front().buttons.size(), 1);
        // A name brings its file name along; UID and comment are found wrong only by themselves.
        for (const char* other : {"btnWarnUID", "btnWarnComment"}) {
            // The row's own button is skipped, since it is meant to be visible. The name and file
            // name buttons are not in this list because one input can raise both: "Stored A" typed
            // as the name appears in two rows, once for either button.
            if (qstrcmp(other, row.button) != 0) {
                EXPECT_FALSE(Visible(other)) << other;
            }
        }
        // Two rows write Notes.xml; without the removal the file would still be there for the rows
        // after them. For the other rows there is nothing to remove, so the result is ignored.
        QFile::remove(SetPath(QStringLiteral("Notes.xml")));
    }
}

TEST_F(CFileInfoPageTest, AStandardSetIsRefusedUnderItsOwnNameWithoutTheRight)
{
    // Name code 6: a maker-supplied set opened by a user without the right to change such sets.
    OpenSet(QStringLiteral("APS_Standard.xml"));
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(Editing);
    // Nothing has been typed yet: the warning comes from showing the opened set.
    EXPECT_TRUE(Visible("btnWarnAPSName"));
    EXPECT_FALSE(page.IsValid());
    EXPECT_EQ(WarnBox("btnWarnAPSName"),
              std::make_pair(QStringLiteral("Invalid APSName"),
                             QStringLiteral("You are not allowed to change a standard KELMORA Assay Parameter Set. If "
                                            "you want to reuse it, please use another APS Name to save it.")));
    // Under another name it is a set of the user's own.
    TypeInto(Line("txtAPSName"), QStringLiteral("My Standard"));
    // Checked right after the typing without processing events, so the refresh has to run within
    // the text change itself.
    EXPECT_FALSE(Visible("btnWarnAPSName"));
    // The file name is derived from the name: "APS_" in front, blanks turned into underscores and
    // ".xml" behind, so "My Standard" gives APS_My_Standard.xml.
    EXPECT_EQ(Line("txtFileName")->text(), QStringLiteral("APS_My_Standard.xml"));
    EXPECT_TRUE(page.IsValid());
}

// The counterpart of the warning table: inputs at or just inside the limits, after which the page
// must be valid and the four warning buttons hidden.
TEST_F(CFileInfoPageTest, ValidInputsKeepThePageValid)
{
    // Needs no button or text, because the same outcome is expected of every row.
    struct SValid
    {
        const char* name;
        std::function<void(CFileInfoPageTest&)> act;
    };
    // A UID may be empty or blank, whereas a name of blanks is refused. The comment of 200
    // characters is the longest one allowed.
    const SValid cases[] = {
        {"blank UID", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtUniqueID"), QString()); }},
        {"UID of blanks", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtUniqueID"), "   "); }},
        {"a UID of its own", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtUniqueID"), "UID-Fresh-2"); }},
        {"comment of 200 characters", [](CFileInfoPageTest& t) { t.Comments()->setPlainText(QString(200, 'c')); }},
        {"a file name of its own", [](CFileInfoPageTest& t) { TypeInto(t.Line("txtFileName"), "Fresh_2.xml"); }},
        {"read only", [](CFileInfoPageTest& t) { t.F<QCheckBox>("chkReadonly")->click(); }},
    };
    for (const SValid& row : cases) {
        SCOPED_TRACE(row.name);
        NewSet();
        CAPSEditProcessAssaySetup1& page = ShowFileInfo(QuickNew);
        row.act(*this);
        EXPECT_TRUE(page.IsValid());
        // All four buttons are looked at, not just the one of the changed field, since a change of
        // one field could raise the warning of another.
        for (const char* button : {"btnWarnUID", "btnWarnAPSName", "btnWarnFileName", "btnWarnComment"})
            EXPECT_FALSE(Visible(button)) << button;
        EXPECT_EQ(Comments()->styleSheet(), QString());
    }
    // The box of a long comment turns yellow while it is too long.
    Comments()->setPlainText(QString(201, QLatin1Char('c')));
    // Crossing the limit in both directions: 201 characters set the colour, 200 must take it away
    // again. The style sheet is compared as a string, so its spacing counts too.
    EXPECT_EQ(Comments()->styleSheet(), QStringLiteral("QTextEdit {background-color: rgb(255, 242, 198)}"));
    Comments()->setPlainText(QString(200, QLatin1Char('c')));
    EXPECT_EQ(Comments()->styleSheet(), QString());
}

// A warning setter of the page ignores a second text while a first one is held, and an empty text
// clears it. This is why a refresh has to clear the warnings before it runs its checks.
TEST_F(CFileInfoPageTest, AFieldKeepsItsFirstWarningUntilEmptied)
{
    NewSet();
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(QuickNew);
    using Page = CAPSEditProcessAssaySetup1;
    using Manager = CAssayParameterSetManagerEDT;
    // Pairs a setter of the page with the getter of the manager, as the text set through the page
    // is read back from the manager.
    struct SSetter
    {
        // Plain function pointers are enough: the lambdas below capture nothing and so convert to
        // them.
        void (*set)(Page&, const QString&);
        QString (*get)(Manager&);
    };
    const SSetter setters[] = {
        {[](Page& p, const QString& w) { p.SetNameWarning(w); }, [](Manager& m) { return m.GetNameWarning(); }},
        {[](Page& p, const QString& w) { p.SetFileNameWarning(w); }, [](Manager& m) { return m.GetFileNameWarning(); }},
        {[](Page& p, const QString& w) { p.SetUIDWarning(w); }, [](Manager& m) { return m.GetUIDWarning(); }},
        {[](Page& p, const QString& w) { p.SetPanelWarning(w); }, [](Manager& m) { return m.GetPanelWarning(); }},
    };
    for (const SSetter& setter : setters) {
        setter.set(page, QStringLiteral("first"));
        // Must be dropped, because the field still holds "first".
        setter.set(page, QStringLiteral("second"));
        EXPECT_EQ(setter.get(*m_manager), QStringLiteral("first"));
        setter.set(page, QString());
        EXPECT_TRUE(setter.get(*m_manager).isEmpty());
    }
    // A refresh starts with the warnings cleared: the name's first warning is then its own.
    TypeInto(Line("txtAPSName"), QStringLiteral("Stored A"));
    // This warning is left standing on purpose for the next step. If a refresh did not clear it,
    // the first-one-wins rule would keep it, and emptying the name would still report a name in
    // use.
    EXPECT_EQ(m_manager->GetNameWarning(), kNameInUse);
    TypeInto(Line("txtAPSName"), QString());
    EXPECT_EQ(m_manager->GetNameWarning(), QStringLiteral("Enter a valid APS name"));
}

// The coupling goes one way: a changed name rewrites the file name, while a changed file name
// leaves the name alone.
TEST_F(CFileInfoPageTest, ANewNameBringsItsFileNameAndIsSavedUnderIt)
{
    NewSet();
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(QuickNew);
    EXPECT_EQ(Line("txtFileName")->text(), QStringLiteral("APS_Fresh.xml"));
    TypeInto(Line("txtFileName"), QStringLiteral("Custom.xml"));
    // The edited file name reaches the manager at once, and the name keeps its value.
    EXPECT_EQ(m_manager->GetFileName(), QStringLiteral("Custom.xml"));
    EXPECT_EQ(Line("txtAPSName")->text(), QStringLiteral("Fresh"));
    // A changed name replaces the hand-edited file name.
    QTest::keyClicks(Line("txtAPSName"), QStringLiteral(" Kit"));
    // The keys arrive one at a time at the end of "Fresh", so the file name is derived anew on the
    // way to "Fresh Kit" and the last result counts.
    EXPECT_EQ(m_manager->GetAssayParameterSetName(), QStringLiteral("Fresh Kit"));
    EXPECT_EQ(Line("txtFileName")->text(), QStringLiteral("APS_Fresh_Kit.xml"));
    ASSERT_TRUE(page.IsValid());
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
    // Looks on disk, to show that the save used the derived file name and not the earlier
    // Custom.xml.
    EXPECT_TRUE(QFileInfo::exists(SetPath(QStringLiteral("APS_Fresh_Kit.xml"))));
}

TEST_F(CFileInfoPageTest, TitleHelpAndFooterFollowTheWorkFlow)
{
    NewSet();
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(QuickNew);
    EXPECT_EQ(page.GetTitle(), QStringLiteral("File Info/Panels"));
    EXPECT_EQ(page.GetHelpText(),
              QStringLiteral("To modify the appropriate list, press \"Modify\". A dialog box will appear.\n\nTo define "
                             "a standard dilution series for an Assay Definition, select \"Dilution\", followed by "
                             "\"Modify\"."));
    EXPECT_TRUE(page.GetExtraText().isEmpty());
    // The string gives the state of the footer's buttons by position. A stored set opened for
    // editing gives "--FS" further down, so the two flows differ in the second place.
    EXPECT_EQ(ShownButtons(page), QStringLiteral("-BFS"));
    EXPECT_FALSE(Visible("btnHistory"));
    EXPECT_TRUE(F("btnChange")->isEnabled());
    EXPECT_TRUE(Line("txtAuthor")->isReadOnly());
    for (const char* name : {"txtVersion", "txtAuthor", "dateLastModified"})
        EXPECT_FALSE(F(name)->isEnabled()) << name;
    EXPECT_EQ(Line("txtAuthor")->text(), QStringLiteral("Tester"));
    // A new set carries today's date, shown as day, month and year with dots.
    EXPECT_EQ(Line("dateLastModified")->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(Line("txtVersion")->text(), QStringLiteral("Version_1"));
    // The tab order of the form; Tab leaves the comment box.
    const QStringList order = {
        QStringLiteral("txtUniqueID"),       QStringLiteral("btnWarnUID"),           QStringLiteral("txtAPSName"),
        QStringLiteral("btnWarnAPSName"),    QStringLiteral("txtFileName"),          QStringLiteral("btnWarnFileName"),
        QStringLiteral("lstSelectedPanels"), QStringLiteral("btnWarnInvalidPanels"), QStringLiteral("btnChange"),
        QStringLiteral("chkReadonly"),       QStringLiteral("txtVersion"),           QStringLiteral("dateLastModified"),
        QStringLiteral("txtAuthor"),         QStringLiteral("txtComments"),          QStringLiteral("btnHistory"),
        QStringLiteral("btnWarnComment")};
    // Collects the listed widgets in the order in which the focus chain meets them, so one
    // comparison covers both the order and a missing widget.
    QStringList chain;
    QWidget* widget = F("txtUniqueID");
    // The chain also holds labels, frames and hidden widgets; those not in the list are passed
    // over. It is circular, so the bound of 200 steps ends the walk when a listed widget is not in
    // it.
    for (int i = 0; i < 200 && chain.size() < order.size(); ++i, widget = widget->nextInFocusChain())
        if (order.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
    EXPECT_EQ(chain, order);
    // Without this a QTextEdit takes the Tab key as text and the focus would stay in the box.
    EXPECT_TRUE(Comments()->tabChangesFocus());
    EXPECT_EQ(Comments()->focusPolicy(), Qt::StrongFocus);

    // The page object remains the same for the other flow, so the reference taken above is used
    // again after the second show.
    OpenSet(QStringLiteral("APS_Stored_A.xml"));
    ShowFileInfo(Editing);
    EXPECT_EQ(ShownButtons(page), QStringLiteral("--FS"));
    EXPECT_TRUE(Visible("btnHistory"));
}

TEST_F(CFileInfoPageTest, AnOpenedSetIsInvalidUntilItsContentChanges)
{
    OpenSet(QStringLiteral("APS_Stored_A.xml"));
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(Editing);
    EXPECT_EQ(Line("txtAPSName")->text(), QStringLiteral("Stored A"));
    EXPECT_EQ(Line("txtFileName")->text(), QStringLiteral("APS_Stored_A.xml"));
    // The field shows the version the next save will give.
    EXPECT_EQ(Line("txtVersion")->text(), QStringLiteral("Version_2"));
    EXPECT_EQ(PanelRows(), QStringList{QStringLiteral("Panel1")});
    // No warning is shown, and yet the page is invalid: the refusal comes from the unchanged
    // content alone.
    for (const char* button : {"btnWarnUID", "btnWarnAPSName", "btnWarnFileName", "btnWarnComment"})
        EXPECT_FALSE(Visible(button)) << button;
    EXPECT_FALSE(page.IsValid());
    EXPECT_FALSE(Footer("FinishButton")->isEnabled());
    // The comment is no content: the set stays as it was.
    QTest::keyClicks(Comments(), QStringLiteral("note"));
    // The comment does reach the manager, so the page staying invalid is not due to a lost
    // keystroke.
    EXPECT_EQ(m_manager->GetComment(), QStringLiteral("note"));
    EXPECT_FALSE(page.IsValid());
    // The read-only flag is.
    const bool readOnly = m_manager->IsReadOnly();
    // The flag is read first and then compared with its opposite, so the test holds whichever
    // value the stored set has.
    EXPECT_EQ(F<QCheckBox>("chkReadonly")->isChecked(), readOnly);
    F<QCheckBox>("chkReadonly")->click();
    EXPECT_EQ(m_manager->IsReadOnly(), !readOnly);
    EXPECT_TRUE(page.IsValid());
    // Clicking back restores the stored value and the page is invalid again, so the content is
    // compared with the stored set; a mere mark that something was touched would not pass.
    F<QCheckBox>("chkReadonly")->click();
    EXPECT_FALSE(page.IsValid());
    // The UID counts as content as well.
    TypeInto(Line("txtUniqueID"), QStringLiteral("UID-Stored A-2"));
    EXPECT_TRUE(page.IsValid());
}

// Every keystroke causes a refresh, and the version must not climb with them: it is worked out
// from the stored set, not from the number shown before.
TEST_F(CFileInfoPageTest, TheVersionIsTheOneTheSaveGivesOverManyKeystrokes)
{
    OpenSet(QStringLiteral("APS_Stored_B.xml"));
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(Editing);
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(Comments(), Qt::Key_A);
        if (i % 5 == 0)
            QTest::keyClick(Line("txtUniqueID"), Qt::Key_B);
    }
    // The UID gets a letter at i = 0, 5, 10, 15 and 20, five in all, so "UID-Stored B" ends in a
    // capital B and five small ones. QTest types a letter key without Shift as a small letter.
    EXPECT_EQ(m_manager->GetUID(), QStringLiteral("UID-Stored Bbbbbb"));
    EXPECT_EQ(m_manager->GetComment(), QString(25, QLatin1Char('a')));
    EXPECT_EQ(Line("txtVersion")->text(), QStringLiteral("Version_2"));
    // The manager holds the bare number; the prefix "Version_" belongs to the field.
    EXPECT_EQ(m_manager->GetVersion(), QStringLiteral("2"));
    // Under a new name the set starts a history of its own.
    TypeInto(Line("txtAPSName"), QStringLiteral("Copy B"));
    // Back to 1 although the set was opened from a stored one with a next version of 2.
    EXPECT_EQ(Line("txtVersion")->text(), QStringLiteral("Version_1"));
    EXPECT_TRUE(page.IsValid());
}

TEST_F(CFileInfoPageTest, HistoryListsTheStoredSetsEntries)
{
    OpenSet(QStringLiteral("APS_Stored_A.xml"));
    ShowFileInfo(Editing);
    ASSERT_TRUE(Visible("btnHistory"));
    QStringList rows;
    QString title;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The timer fires within the dialog's own event loop, reads the dialog and closes it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Copied into variables of the test, so that the checks after the click need no dialog.
        title = dialog->windowTitle();
        auto* table = dialog->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row)
            rows << table->model()->index(row, 0).data().toString() + QLatin1Char(' ')
                        + table->model()->index(row, 2).data().toString();
        // Ends the dialog's event loop and lets the click below return.
        dialog->reject();
    });
    F<QAbstractButton>("btnHistory")->click();
    EXPECT_EQ(title, QStringLiteral("APS History"));
    // Columns 0 and 2 joined by a blank; the stored set has a single entry.
    EXPECT_EQ(rows, QStringList{QStringLiteral("1 01.02.2024")});
}

TEST_F(CFileInfoPageTest, ARefreshLeavesTypedTextAndCursorAlone)
{
    NewSet();
    ShowFileInfo(QuickNew);
    struct SField
    {
        const char* name;
        QString typed;
    };
    // The name comes before the file name on purpose: typing a name rewrites the file name, so the
    // other order would overwrite the text typed there.
    const SField fields[] = {{"txtUniqueID", QStringLiteral("UID-7")},
                             {"txtAPSName", QStringLiteral("Fresh")},
                             {"txtFileName", QStringLiteral("APS_Two.xml")}};
    for (const SField& field : fields) {
        SCOPED_TRACE(field.name);
        QLineEdit* edit = Line(field.name);
        edit->setFocus();
        // setText puts the cursor at the end, which is why the position is set afterwards. A
        // refresh that wrote the text into the field again would do the same and move the cursor
        // from 3 to the end.
        edit->setText(field.typed);
        // A letter typed in the middle: the refresh it causes keeps the cursor behind it.
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_X);
        EXPECT_EQ(edit->cursorPosition(), 3);
        // The letter goes in after the second character: "UID-7" becomes "UIxD-7".
        EXPECT_EQ(edit->text(), field.typed.left(2) + QLatin1Char('x') + field.typed.mid(2));
    }
    EXPECT_EQ(m_manager->GetAssayParameterSetName(), QStringLiteral("Frxesh"));
    // A copy of the cursor, not the cursor of the box; moving it has no effect until setTextCursor
    // hands it back.
    QTextCursor cursor = Comments()->textCursor();
    QTest::keyClicks(Comments(), QStringLiteral("abcd"));
    cursor.setPosition(2);
    Comments()->setTextCursor(cursor);
    QTest::keyClick(Comments(), Qt::Key_X);
    // From "abcd" with the cursor at 2, the letter lands between b and c, and the cursor is then
    // expected at 3.
    EXPECT_EQ(m_manager->GetComment(), QStringLiteral("abxcd"));
    EXPECT_EQ(Comments()->textCursor().position(), 3);
    // A show reads the fields from the set again.
    m_manager->SetUID(QStringLiteral("UID-9"));
    // A change made directly in the manager is expected in the field after a show, in contrast to
    // the refreshes above, which leave the text alone.
    ShowFileInfo(QuickNew);
    EXPECT_EQ(Line("txtUniqueID")->text(), QStringLiteral("UID-9"));
}

TEST_F(CFileInfoPageTest, ACommentThatLooksLikeMarkupStaysAsTyped)
{
    NewSet();
    m_manager->SetComment(QStringLiteral("<b>bold</b> & more"));
    ShowFileInfo(QuickNew);
    // QTextEdit::setText would take this text for rich text and toPlainText would then give "bold
    // & more" without the tags, so the page has to set and read the comment as plain text.
    EXPECT_EQ(Comments()->toPlainText(), QStringLiteral("<b>bold</b> & more"));
    // The key is expected to land behind the text, so the show must leave the cursor at the end.
    // The whole comment, tags included, is then written back to the manager.
    QTest::keyClick(Comments(), Qt::Key_Exclam);
    EXPECT_EQ(m_manager->GetComment(), QStringLiteral("<b>bold</b> & more!"));
}

// ---- Panels and update mode ----

// The values "Modify" backs up, as the manager holds them.
struct SBackedUp
{
    // The order of the fields is the order of the values in Held. The comparison is defaulted, so
    // a field added here is compared as well.
    QString uid, name, fileName;
    QStringList panels;
    bool readOnly;
    QString version;
    QDateTime date;
    QString author, comment;
    bool operator==(const SBackedUp&) const = default;
};

// Fills the struct by position. Several neighbours are strings, so a swapped pair would still
// compile and show up only as a misleading failure.
SBackedUp Held(CAssayParameterSetManagerEDT& manager)
{
    return {manager.GetUID(),        manager.GetAssayParameterSetName(),
            manager.GetFileName(),   manager.GetPanels(),
            manager.IsReadOnly(),    manager.GetVersion(),
            manager.GetChangeDate(), manager.GetAuthor(),
            manager.GetComment()};
}

TEST_F(CFileInfoPageTest, ModifyThenCancelRestoresTheNineValues)
{
    NewSet();
    ShowFileInfo(QuickNew);
    // A file name that does not follow from the name. If Cancel restored the name last and derived
    // the file name from it, APS_Fresh.xml would come back instead.
    TypeInto(Line("txtFileName"), QStringLiteral("Custom.xml"));
    Comments()->setPlainText(QStringLiteral("before"));
    const SBackedUp before = Held(*m_manager);
    ASSERT_EQ(before.fileName, QStringLiteral("Custom.xml"));

    F<QAbstractButton>("btnChange")->click();
    // "Modify" switches the frame to update mode and makes the additional information page
    // current; the Cancel and OK buttons of that mode lead back.
    EXPECT_EQ(m_widget->GetMode(), int(IControllerFrame::ModeUpdate));
    ASSERT_EQ(m_widget->GetForm()->stackedWidgetProcessWizard->currentWidget(), &Page());
    // Everything the additional information page edits, changed there.
    Edit("txtUniqueID")->setText(QStringLiteral("UID-Other"));
    Edit("txtAPSName")->setText(QStringLiteral("Renamed"));
    ClickRow("lstAvailablePanels", QStringLiteral("Panel2"));
    Click("btnToLeft");
    W<QCheckBox>("chkReadOnly")->click();
    W<QTextEdit>("txtComment")->setPlainText(QStringLiteral("after"));
    Edit("txtAuthor")->setText(QStringLiteral("Someone"));
    // Typed but not added to the list, so Cancel has to drop a half-entered panel name too.
    QTest::keyClicks(Edit("txtNewPanel"), QStringLiteral("Typed"));
    // Date and version are changed through the manager instead of through fields of the page.
    m_manager->SetChangeDate(QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
    m_manager->SetVersion(QStringLiteral("9"));
    // Shows that the edits arrived: renaming the set has changed the file name. Without this,
    // Cancel could pass with nothing to restore.
    ASSERT_NE(Held(*m_manager).fileName, before.fileName);

    m_widget->GetForm()->btnUpdateCancel->click();
    EXPECT_EQ(m_widget->GetMode(), int(IControllerFrame::ModeNormal));
    EXPECT_EQ(m_widget->GetForm()->stackedWidgetProcessWizard->currentWidget(), &FileInfo());
    const SBackedUp after = Held(*m_manager);
    // Compared one by one so that a failure names the value; the comparison of the whole struct
    // below also covers a field that has no line here.
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.fileName, QStringLiteral("Custom.xml"));
    EXPECT_EQ(after.panels, before.panels);
    EXPECT_EQ(after.readOnly, before.readOnly);
    EXPECT_EQ(after.version, before.version);
    EXPECT_EQ(after.date, before.date);
    EXPECT_EQ(after.author, before.author);
    EXPECT_EQ(after.comment, before.comment);
    EXPECT_TRUE(after == before);
    // Beyond the nine values: neither an added panel nor the half-typed name may survive Cancel.
    EXPECT_TRUE(m_manager->GetNewPanels().isEmpty());
    EXPECT_TRUE(m_manager->GetEditedAssayParameterSet()->GetNewPanelName().isEmpty());
    // The page itself must show the restored values, not just the manager. The new set had no
    // panels, so the list is empty again.
    EXPECT_EQ(Line("txtFileName")->text(), QStringLiteral("Custom.xml"));
    EXPECT_TRUE(PanelRows().isEmpty());
}

TEST_F(CFileInfoPageTest, ModifyThenOkKeepsThePanelChange)
{
    NewSet();
    ShowFileInfo(QuickNew);
    F<QAbstractButton>("btnChange")->click();
    Click("rdbtnUseAssayInIntegratedRunInQuickTourNo");
    ClickRow("lstAvailablePanels", QStringLiteral("Panel1"));
    Click("btnToLeft");
    // Stops here if the panel could not be chosen properly, before OK is clicked.
    ASSERT_TRUE(Page().IsValid());
    m_widget->GetForm()->btnUpdateOk->click();
    EXPECT_EQ(m_widget->GetForm()->stackedWidgetProcessWizard->currentWidget(), &FileInfo());
    EXPECT_EQ(m_manager->GetPanels(), QStringList{QStringLiteral("Panel1")});
    // The change must be in the manager and also in the list, which has to be refreshed on the way
    // back from update mode.
    EXPECT_EQ(PanelRows(), QStringList{QStringLiteral("Panel1")});
    EXPECT_FALSE(Visible("btnWarnInvalidPanels"));
}

TEST_F(CFileInfoPageTest, AnIncompatiblePanelIsShownLiterallyAndLeavesThePageValid)
{
    CAssayParameterSet marked = Stored(QStringLiteral("Marked"), {QStringLiteral("<b>P</b>")});
    // The rig's definitions "Def" and "Other" do not go together, so this stored set makes its
    // panel incompatible for a set that uses "Def".
    marked.SetAssayDefinitionName(QStringLiteral("Other"));
    WriteSet(QStringLiteral("APS_Marked.xml"), marked);
    // The folder is opened again after the file is written; otherwise the manager would not know
    // "Marked" and find no conflict.
    OpenFolder();
    CAssayParameterSetEDT& set = NewSet();
    set.SetPanels({QStringLiteral("<b>P</b>"), QStringLiteral("Panel1")});
    CAPSEditProcessAssaySetup1& page = ShowFileInfo(QuickNew);
    // Both panels stay in the list, the incompatible one included, and the tags appear as typed.
    EXPECT_EQ(PanelRows(), (QStringList{QStringLiteral("<b>P</b>"), QStringLiteral("Panel1")}));
    EXPECT_TRUE(Visible("btnWarnInvalidPanels"));
    // Unlike the other four warnings, the one for panels does not hold back the page.
    EXPECT_TRUE(page.IsValid());
    // Starts with a value other than the expected one, so the check below also shows that the hook
    // ran.
    Qt::TextFormat format = Qt::AutoText;
    // Takes the place of the rig's hook for one click, because the text format can be read only
    // from the live box. The answer Ok stands in for the user.
    const auto previous = CZELMessageBox::SetAnswerHook([&format](CZELMessageBox& box) {
        format = box.textFormat();
        return QMessageBox::Ok;
    });
    F<QAbstractButton>("btnWarnInvalidPanels")->click();
    // Put back before WarnBox is used, which counts the boxes the rig's hook records. It also
    // removes the hook that refers to the local variable format.
    CZELMessageBox::SetAnswerHook(previous);
    // With automatic detection, Qt could render the panel's name in bold and hide its tags.
    EXPECT_EQ(format, Qt::PlainText);
    const auto [title, text] = WarnBox("btnWarnInvalidPanels");
    EXPECT_EQ(title, QStringLiteral("Invalid Panel List"));
    EXPECT_EQ(text, QStringLiteral("Panel list contains invalid panel \n\nPanel: <b>P</b>\nIncompatible "
                                   "AssayParameterSet:\nMarked\n"));
}
} // namespace
