// The additional information page's fields in the frame: their rules, the warning buttons and the
// first warning each box shows, the name and file-name coupling and what a refresh keeps.
#include "AdditionalInfoRig.h"

#include "ui_CMainWidget.h"

#include <functional>

namespace
{
using namespace AdditionalInfoTesting;

// Shared by the rows for non-Latin input in all fields. The umlauts are escaped, so the text does
// not depend on the encoding of the source file.
const QString kLatin = QStringLiteral(u"Input value cannot be empty and cannot contain non-latin characters e.g. "
                                      u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC");

// One edit that makes a valid page invalid, the warning button it must reveal, and the title and
// text of the box behind that button.
struct SFieldCase
{
    const char* name;
    std::function<void(CAdditionalInfoTest&)> act;
    const char* button;
    const char* title;
    QString text;
};

// Replaces the whole text in one step, so the page never sees the intermediate texts that single
// key strokes would produce.
void Type(CZELLineEdit* edit, const QString& text)
{
    edit->setText(text);
}

// The texts are compared character by character, including the leading and trailing blanks some of
// them have. Each row starts from its own new set, so the order of the rows does not matter.
const SFieldCase kFieldCases[] = {
    {"comment of 201 characters",
     [](CAdditionalInfoTest& t) { t.W<QTextEdit>("txtComment")->setPlainText(QString(201, QLatin1Char('c'))); },
     "btnWarnComment", "Invalid Comment",
     QStringLiteral("The comment is invalid. Valid comments contain up to 200 arbitrary characters.")},
    {"APS name emptied", [](CAdditionalInfoTest& t) { Type(t.Edit("txtAPSName"), QString()); }, "btnWarnAPSName",
     "APS name", QStringLiteral("Enter a valid APS name")},
    {"APS name with an umlaut",
     [](CAdditionalInfoTest& t) { Type(t.Edit("txtAPSName"), QStringLiteral(u"Fr\u00FCh")); }, "btnWarnAPSName",
     "APS name", kLatin},
    {"APS name too wide", [](CAdditionalInfoTest& t) { Type(t.Edit("txtAPSName"), QString(30, QLatin1Char('W'))); },
     "btnWarnAPSName", "APS name",
     QStringLiteral("The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text ")},
    {"APS name of a stored set", [](CAdditionalInfoTest& t) { Type(t.Edit("txtAPSName"), QStringLiteral("Stored A")); },
     "btnWarnAPSName", "APS name", QStringLiteral(" APS name already exists ")},
    {"file name emptied", [](CAdditionalInfoTest& t) { Type(t.Edit("txtFileName"), QString()); }, "btnWarnFileName",
     "File name", QStringLiteral("Enter a valid file name.")},
    {"file name with a slash",
     [](CAdditionalInfoTest& t) { Type(t.Edit("txtFileName"), QStringLiteral("APS/Fresh.xml")); }, "btnWarnFileName",
     "File name",
     QStringLiteral(
         "Enter a valid file name with the following characters: a-z A-Z 0-9 -+_.@$#%^*~`!\"'()][{}\n\nNote: "
         "The file name must have the extension .xml.")},
    {"file name too long",
     [](CAdditionalInfoTest& t) {
         // 61 letters and the four characters of ".xml" make 65, which is over the limit the
         // message names.
         Type(t.Edit("txtFileName"), QString(61, QLatin1Char('A')) + QStringLiteral(".xml"));
     },
     "btnWarnFileName", "File name", QStringLiteral("File name length should be less than 64 characters")},
    {"file name of another set",
     [](CAdditionalInfoTest& t) { Type(t.Edit("txtFileName"), QStringLiteral("APS_Stored_A.xml")); }, "btnWarnFileName",
     "File name", QStringLiteral("File with higher version is available")},
    {"UID of another set", [](CAdditionalInfoTest& t) { Type(t.Edit("txtUniqueID"), QStringLiteral("UID-Stored A")); },
     "btnWarnUID", "Invalid UID", QStringLiteral("UID already exists in 'Stored A'")},
    {"UID too wide", [](CAdditionalInfoTest& t) { Type(t.Edit("txtUniqueID"), QString(40, QLatin1Char('W'))); },
     "btnWarnUID", "Invalid UID",
     QStringLiteral("The text is too long to be correctly displayed. Enter a shorter text")},
    {"UID not Latin", [](CAdditionalInfoTest& t) { Type(t.Edit("txtUniqueID"), QStringLiteral(u"UID-\u00DF")); },
     "btnWarnUID", "Invalid UID", kLatin},
    {"author not Latin", [](CAdditionalInfoTest& t) { Type(t.Edit("txtAuthor"), QStringLiteral(u"J\u00F6rg")); },
     "btnWarnAuthor", "Invalid Author", kLatin},
    {"comment not Latin",
     [](CAdditionalInfoTest& t) { t.W<QTextEdit>("txtComment")->setPlainText(QStringLiteral(u"Gr\u00FC\u00DFe")); },
     "btnWarnComment", "Invalid Comment", kLatin},
    {"file name not Latin",
     [](CAdditionalInfoTest& t) { Type(t.Edit("txtFileName"), QStringLiteral(u"APS_\u00E9.xml")); }, "btnWarnFileName",
     "File name", kLatin},
    {"new panel name not Latin",
     [](CAdditionalInfoTest& t) { Type(t.Edit("txtNewPanel"), QStringLiteral(u"P\u00E4nel")); }, "btnWarnPanelName",
     "Invalid Panel Name", kLatin},
};

TEST_F(CAdditionalInfoTest, EachFieldShowsItsFirstWarning)
{
    for (const SFieldCase& row : kFieldCases) {
        SCOPED_TRACE(row.name);
        // A new set and a new show for each row keep the warning of one row from reaching the
        // next.
        NewSet();
        CAPSAdditionalInfo& page = Show(GuidedNew);
        // The page has to be valid before the edit; otherwise the invalid state found later would
        // prove nothing about it. The assertion is fatal and ends the remaining rows as well.
        ASSERT_TRUE(page.IsValid());
        EXPECT_FALSE(Shown(row.button));
        row.act(*this);
        // Lets pending events run before the button is examined.
        QApplication::processEvents();
        EXPECT_TRUE(Shown(row.button));
        // The button has to be usable as well as visible, because the box is opened through it.
        EXPECT_TRUE(W(row.button)->isEnabled());
        EXPECT_FALSE(page.IsValid());
        const auto [title, text] = BoxOf(row.button);
        EXPECT_EQ(title, QLatin1String(row.title));
        EXPECT_EQ(text, row.text);
        // The message stays: a second click shows it again.
        EXPECT_EQ(BoxOf(row.button).second, row.text);
        // Guards the front() calls below, which need at least one recorded box.
        ASSERT_FALSE(m_boxes.Boxes().empty());
        // The box belongs to the frame widget, not to the page that shows the button.
        EXPECT_EQ(m_boxes.Boxes().front().pParent, m_widget.get());
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Warning);
        EXPECT_EQ(m_boxes.Boxes().front().buttons.size(), 1);
    }
}

// Checks both sides of the limit: 200 characters pass and 201 fail.
TEST_F(CAdditionalInfoTest, ACommentOf200CharactersIsValid)
{
    NewSet();
    CAPSAdditionalInfo& page = Show(GuidedNew);
    W<QTextEdit>("txtComment")->setPlainText(QString(200, QLatin1Char('c')));
    EXPECT_EQ(m_manager->GetComment().size(), 200);
    EXPECT_FALSE(Shown("btnWarnComment"));
    EXPECT_TRUE(page.IsValid());
    W<QTextEdit>("txtComment")->setPlainText(QString(201, QLatin1Char('c')));
    // The overlong comment still reaches the set in full. The limit works through the page's
    // validity and the disabled finish button, not by cutting or rejecting the text.
    EXPECT_EQ(m_manager->GetComment().size(), 201);
    EXPECT_FALSE(page.IsValid());
    EXPECT_FALSE(Footer("FinishButton")->isEnabled());
}

TEST_F(CAdditionalInfoTest, AnEmptyAuthorIsShownFromTheStart)
{
    NewSet();
    // The author is emptied before the page is shown, so the warning has to come from reading the
    // set, without any typing.
    m_manager->SetAuthor(QString());
    CAPSAdditionalInfo& page = Show(GuidedNew);
    EXPECT_TRUE(Shown("btnWarnAuthor"));
    EXPECT_FALSE(page.IsValid());
    EXPECT_EQ(BoxOf("btnWarnAuthor"),
              std::make_pair(QStringLiteral("Invalid Author"), QStringLiteral("Enter a valid author.")));
    Type(Edit("txtAuthor"), QStringLiteral("Anna"));
    // The typed author reaches the set at once, and the same edit removes the warning; no refresh
    // or second show is needed.
    EXPECT_EQ(m_manager->GetAuthor(), QStringLiteral("Anna"));
    EXPECT_FALSE(Shown("btnWarnAuthor"));
    EXPECT_TRUE(page.IsValid());
}

TEST_F(CAdditionalInfoTest, AStandardSetMayNotBeChangedWithoutTheRight)
{
    // This set is opened for editing and left unchanged, so the warning is there from the start
    // and concerns the set itself, not an edit.
    OpenSet(QStringLiteral("APS_Standard.xml"));
    CAPSAdditionalInfo& page = Show(Editing);
    EXPECT_TRUE(Shown("btnWarnAPSName"));
    EXPECT_FALSE(page.IsValid());
    EXPECT_EQ(BoxOf("btnWarnAPSName").second,
              QStringLiteral("You are not allowed to change a standard KELMORA Assay Parameter Set. If you want to "
                             "reuse it, please use another APS Name to save it."));
    // Under another name it is a set of the user's own.
    Type(Edit("txtAPSName"), QStringLiteral("My Standard"));
    // Changing the name alone lifts the warning; the file name and the other fields are not
    // touched by the test.
    EXPECT_FALSE(Shown("btnWarnAPSName"));
}

TEST_F(CAdditionalInfoTest, TypingANameRewritesTheFileNameButNotTheOtherWayRound)
{
    NewSet();
    Show(GuidedNew);
    EXPECT_EQ(Edit("txtFileName")->text(), QStringLiteral("APS_Fresh.xml"));
    // Sends real key events, which append to the existing "Fresh". The file name follows with the
    // blank turned into an underscore, between the prefix and the extension: "Fresh Kit" gives
    // APS_Fresh_Kit.xml.
    QTest::keyClicks(Edit("txtAPSName"), QStringLiteral(" Kit"));
    EXPECT_EQ(m_manager->GetAssayParameterSetName(), QStringLiteral("Fresh Kit"));
    EXPECT_EQ(Edit("txtFileName")->text(), QStringLiteral("APS_Fresh_Kit.xml"));
    EXPECT_EQ(m_manager->GetFileName(), QStringLiteral("APS_Fresh_Kit.xml"));

    // The opposite direction: the file name is stored as typed and the APS name stays. The page
    // remains valid, so a file name need not have the APS_ prefix or match the name.
    Type(Edit("txtFileName"), QStringLiteral("Kit.xml"));
    EXPECT_EQ(m_manager->GetFileName(), QStringLiteral("Kit.xml"));
    EXPECT_EQ(Edit("txtAPSName")->text(), QStringLiteral("Fresh Kit"));
    EXPECT_EQ(m_manager->GetAssayParameterSetName(), QStringLiteral("Fresh Kit"));
    EXPECT_TRUE(Page().IsValid());
}

TEST_F(CAdditionalInfoTest, ARefreshKeepsTypedTextAndCursor)
{
    NewSet();
    Show(GuidedNew);
    struct SField
    {
        const char* name;
        QString typed;
    };
    // The texts have at least four characters, so cursor position 2 lies inside each and differs
    // from the end.
    const SField fields[] = {{"txtUniqueID", QStringLiteral("UID-7")},
                             {"txtAPSName", QStringLiteral("Fresh Two")},
                             {"txtFileName", QStringLiteral("APS_Two.xml")},
                             {"txtNewPanel", QStringLiteral("Pane")}};
    // Each field is checked before the next one is edited. This matters for the file name, which
    // the edit of the APS name rewrites.
    for (const SField& field : fields) {
        SCOPED_TRACE(field.name);
        CZELLineEdit* edit = Edit(field.name);
        edit->setFocus();
        edit->setText(field.typed);
        // Must follow setText, which moves the cursor to the end. For the same reason a refresh
        // that wrote the text again would be noticed by a changed position, even if the text were
        // equal.
        edit->setCursorPosition(2);
        m_widget->Populate(IPage::PopulateRefresh);
        EXPECT_EQ(edit->text(), field.typed);
        EXPECT_EQ(edit->cursorPosition(), 2);
    }
    // Author and comment are written back from the set, the cursor at the end.
    Edit("txtAuthor")->setCursorPosition(1);
    // The cursor was put at 1 just before. It is expected at 6, the length of "Tester", which
    // shows that the refresh wrote this field again.
    m_widget->Populate(IPage::PopulateRefresh);
    EXPECT_EQ(Edit("txtAuthor")->text(), QStringLiteral("Tester"));
    EXPECT_EQ(Edit("txtAuthor")->cursorPosition(), 6);
    // A show reads the fields from the set again.
    m_manager->SetUID(QStringLiteral("UID-9"));
    // The field was last typed as UID-7 and the set was changed directly, so UID-9 can appear only
    // if showing the page reads the set.
    Show(GuidedNew);
    EXPECT_EQ(Edit("txtUniqueID")->text(), QStringLiteral("UID-9"));
}

TEST_F(CAdditionalInfoTest, DateVersionReadOnlyAndHistory)
{
    CAssayParameterSetEDT& set = OpenSet(QStringLiteral("APS_Stored_A.xml"));
    // Set before the page is shown, so that the page reads it. The first of February appears as
    // 01.02.2024, day first and without the time.
    set.SetChangeDate(QDateTime(QDate(2024, 2, 1), QTime(10, 0)));
    CAPSAdditionalInfo& page = Show(Editing);
    EXPECT_EQ(Edit("txtDate")->text(), QStringLiteral("01.02.2024"));
    EXPECT_EQ(Edit("txtVersion")->text(), QStringLiteral("Version_2"));
    EXPECT_TRUE(Edit("txtVersion")->isReadOnly());
    EXPECT_TRUE(Shown("btnHistory"));
    // Sets are read-only unless their file says otherwise.
    EXPECT_TRUE(W<QCheckBox>("chkReadOnly")->isChecked());
    // Clears the box that was checked, and the set must follow at once. The next two lines check
    // the set and the box separately.
    W<QCheckBox>("chkReadOnly")->click();
    EXPECT_FALSE(m_manager->IsReadOnly());
    EXPECT_FALSE(W<QCheckBox>("chkReadOnly")->isChecked());
    EXPECT_EQ(page.GetTitle(), QStringLiteral("File Info/Panels"));
    // The history dialog opens modal over the page with the set's one entry.
    bool seen = false;
    // Has to be queued before the click. The modal dialog keeps Click from returning, and the
    // timer fires in the dialog's own event loop, where the lambda can examine and close it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("APS History"));
        // The dialog belongs to the page, whereas the warning boxes belong to the frame widget.
        EXPECT_EQ(dialog->parentWidget(), &page);
        auto* view = dialog->findChild<QTableView*>(QStringLiteral("APSHistoryTableView"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model()->rowCount(), 1);
        seen = true;
        // Closes the dialog, which lets the click below return. The captured seen is still alive
        // then, because the test is waiting in that click.
        dialog->reject();
    });
    Click("btnHistory");
    // Shows that the lambda ran to its end; without this check, a button that opened no dialog
    // could go unnoticed.
    EXPECT_TRUE(seen);

    // A new set has no file yet, so no history.
    NewSet();
    Show(GuidedNew);
    // The button was visible for the stored set, so this also shows that a later show hides it
    // again.
    EXPECT_FALSE(Shown("btnHistory"));
    EXPECT_EQ(Edit("txtVersion")->text(), QStringLiteral("Version_1"));
}
} // namespace
