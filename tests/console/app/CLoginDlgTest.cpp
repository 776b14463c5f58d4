// The login dialog: form, recent connections, validators and the login data.

#include "console/app/login/CLoginDlg.h"
#include "ConsoleTestSupport.h"
#include "console/app/mru/CMruConnectionManager.h"

#include "ZELGUIControls/CFocusMark.h"
#include "ZELGUIControls/CFooterButton.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTableCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

using namespace ConsoleTest;

namespace CLoginDlgTests
{
// Each test gets a fresh fixture and with it a list of recent connections of its own.
class LoginDlgTest : public ::testing::Test
{
protected:
    // Looks a child up by type and object name. A miss is reported with the name and null is
    // returned, since an ASSERT can't be used in a function that returns a value.
    template<typename T>
    T* Child(const CLoginDlg& dialog, const char* name) const
    {
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The order is host, port, user id, password; the expected lists in the tests depend on it.
    QStringList Fields(const CLoginDlg& dialog) const
    {
        QStringList texts;
        for (const char* name : {"m_pHost", "m_pPort", "m_pUserId", "m_pPassword"})
            texts << Child<CZELLineEdit>(dialog, name)->text();
        return texts;
    }
    // Handed to the dialogs by pointer. Tests add their entries before they create the dialog that
    // should show them.
    CMruConnectionManager m_mru;
};

// Takes the text by value because validate() wants a string it may change.
QValidator::State Validate(QValidator& validator, QString text)
{
    int position = 0;
    return validator.validate(text, position);
}

TEST_F(LoginDlgTest, FormFollowsTheConsoleLook)
{
    CLoginDlg dialog(&m_mru, nullptr);
    EXPECT_EQ(dialog.objectName(), "CLoginDlgClass");
    EXPECT_EQ(dialog.windowTitle(), "Single Sign On - Login");
    // Equal minimum and maximum sizes give the dialog a fixed size.
    EXPECT_EQ(dialog.minimumSize(), QSize(447, 290));
    EXPECT_EQ(dialog.maximumSize(), QSize(447, 290));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_EQ(dialog.palette().color(QPalette::Active, QPalette::Window), QColor(217, 217, 217));
    EXPECT_EQ(dialog.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));
    // A disabled field has the grey of the window as its background, an active one is white.
    EXPECT_EQ(dialog.palette().color(QPalette::Disabled, QPalette::Base), QColor(217, 217, 217));

    const struct
    {
        const char* name;
        const char* title;
        QSize minimum;
    } boxes[] = {{"groupBox", "Recent Connections", {220, 232}},
                 {"groupBox_2", "Server", {195, 77}},
                 {"groupBox_1", "Login", {195, 0}}};
    for (const auto& b : boxes) {
        auto* box = Child<CGBToplevel>(dialog, b.name);
        EXPECT_EQ(box->title(), b.title);
        EXPECT_EQ(box->property("StyleID").toString(), "GBtoplevel");
        EXPECT_EQ(box->GetFillBoxColor(), QColor(217, 217, 217));
        EXPECT_EQ(box->minimumSize(), b.minimum);
    }
    const struct
    {
        const char* name;
        const char* text;
        // The ampersand marks the letter that, with Alt, moves the focus to the buddy. The
        // password uses w because the port already has P.
        const char* buddy;
    } labels[] = {{"label", "&Host:", "m_pHost"},
                  {"label_2", "&Port:", "m_pPort"},
                  {"label_3", "&User Id:", "m_pUserId"},
                  {"label_4", "Pass&word:", "m_pPassword"}};
    for (const auto& l : labels) {
        auto* label = Child<QLabel>(dialog, l.name);
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->buddy(), dialog.findChild<QWidget*>(l.buddy));
    }
    EXPECT_EQ(Child<CZELLineEdit>(dialog, "m_pPassword")->echoMode(), QLineEdit::Password);
    auto* ok = Child<CFooterButton>(dialog, "okButton");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->property("StyleID").toString(), "PBH23editor");
    EXPECT_EQ(Child<CFooterButton>(dialog, "cancelButton")->text(), "Cancel");

    auto* table = Child<CZELTableCtrl>(dialog, "m_pRecentConnections");
    EXPECT_EQ(table->property("StyleID").toString(), "DGplus");
    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Connection");
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(table->tabKeyNavigation());
    // The dialog is not shown in this test, so isVisible() would be false for any child;
    // isVisibleTo() tells whether the header would appear along with the dialog.
    EXPECT_FALSE(table->verticalHeader()->isVisibleTo(&dialog));
    EXPECT_TRUE(table->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(table->iconSize(), QSize(32, 32));

    // tab order: table, host, port, user id, password, OK, Cancel (the port with the host, not
    // after Cancel), and on to the table again
    QStringList chain;
    QWidget* widget = table;
    // Seven steps make the full round: the six other stops and the table again. The focus chain
    // also holds widgets that Tab passes over, such as labels, and the inner loop skips them by
    // their focus policy. The policy ignores whether a widget is enabled, so OK is found here
    // although the fields are empty.
    for (int i = 0; i < 7; ++i) {
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || !(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        chain << widget->objectName();
    }
    EXPECT_EQ(chain, (QStringList{"m_pHost", "m_pPort", "m_pUserId", "m_pPassword", "okButton", "cancelButton",
                                  "m_pRecentConnections"}));
}

// Tab walks the dialog in that order as the user presses it.
TEST_F(LoginDlgTest, TabWalksTheFieldsInTheirOrder)
{
    // The entry fills host, port and user, which enables OK. Tab would skip a disabled button and
    // the walk would come out one stop short.
    m_mru.AddInfo("lab-7", 4000, "anna");
    CLoginDlg dialog(&m_mru, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Child<CZELTableCtrl>(dialog, "m_pRecentConnections")->setFocus(Qt::OtherFocusReason);
    QStringList walked;
    for (int i = 0; i < 7; ++i) {
        // Each key goes to the widget that has the focus at that moment, so the walk follows the
        // real focus and not a fixed list.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        walked << dialog.focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"m_pHost", "m_pPort", "m_pUserId", "m_pPassword", "okButton", "cancelButton",
                                   "m_pRecentConnections"}));
}

// After a click on a recent connection the focus is in the table: Enter there (or in a field)
// with no password typed goes to the password field and sends nothing; once a password is
// typed, Enter sends it. A click on OK sends what is there.
TEST_F(LoginDlgTest, EnterWithoutAPasswordGoesToThePassword)
{
    m_mru.AddInfo("lab-7", 4000, "anna");
    // Added last, so it takes row 0 and is selected on opening. The click on row 1 below therefore
    // really changes the fields.
    m_mru.AddInfo("10.0.0.5", 47110, "ben");
    for (const char* from : {"m_pRecentConnections", "m_pHost", "m_pPort", "m_pUserId", "m_pPassword"}) {
        SCOPED_TRACE(from);
        CLoginDlg dialog(&m_mru, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* table = Child<CZELTableCtrl>(dialog, "m_pRecentConnections");
        // The click on the second connection.
        const QRect row = table->visualItemRect(table->item(1, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        ASSERT_EQ(Fields(dialog), (QStringList{"lab-7", "4000", "anna", ""}));
        ASSERT_EQ(dialog.focusWidget(), table);
        QWidget* start = Child<QWidget>(dialog, from);
        start->setFocus(Qt::OtherFocusReason);
        // Covers the main Return key and the Enter of the number pad, which carries the keypad
        // modifier. The second key is again sent to the starting widget, although the focus has
        // already moved to the password.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(start, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_TRUE(dialog.isVisible());
            // Still 0: the dialog has been neither accepted nor rejected.
            EXPECT_EQ(dialog.result(), 0);
            EXPECT_EQ(dialog.focusWidget(), Child<CZELLineEdit>(dialog, "m_pPassword"));
        }
        QTest::keyClicks(dialog.focusWidget(), "secret");
        // Now a password is there, so the same key accepts the dialog.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        QString host;
        int port = 0;
        QString user;
        QString password;
        dialog.GetLoginData(host, port, user, password);
        EXPECT_EQ(QStringList({host, QString::number(port), user, password}),
                  QStringList({"lab-7", "4000", "anna", "secret"}));
    }
    // OK clicked sends an empty password as it is.
    CLoginDlg dialog(&m_mru, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The newest entry has filled host, port and user, so OK is enabled although the password is
    // empty. Only the key press leads to the password field, not the click.
    QTest::mouseClick(Child<CFooterButton>(dialog, "okButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// OK, Cancel and the table, which the console's style draws without a focus rectangle, show a
// ring of the console's blue around them while they have the focus; the fields show their cursor.
TEST_F(LoginDlgTest, OkCancelAndTheTableShowTheFocus)
{
    // Without an entry OK would be disabled and could not take the focus.
    m_mru.AddInfo("lab-7", 4000, "anna");
    CLoginDlg dialog(&m_mru, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* mark = dialog.findChild<CFocusMark*>();
    ASSERT_NE(mark, nullptr);
    // Opened on the password: no ring.
    EXPECT_EQ(mark->MarkedWidget(), nullptr);
    // The user id comes last, so its case also shows that the ring disappears when the focus
    // leaves a marked widget.
    for (const char* name : {"m_pRecentConnections", "okButton", "cancelButton", "m_pUserId"}) {
        SCOPED_TRACE(name);
        QWidget* widget = Child<QWidget>(dialog, name);
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const bool marked = qstrcmp(name, "m_pUserId") != 0;
        EXPECT_EQ(mark->MarkedWidget(), marked ? widget : nullptr);
        if (!marked)
            continue;
        // The ring stands around the widget, in the dialog as it is drawn.
        const QRect around = QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        const QImage shot = dialog.grab().toImage();
        // Takes the four points one pixel outside the middle of each edge. QRect's right() and
        // bottom() are the last pixels inside: a widget at x 20 with width 100 has right() 119,
        // and the ring is looked for at 120.
        for (const QPoint point :
             {QPoint(around.center().x(), around.top() - 1), QPoint(around.center().x(), around.bottom() + 1),
              QPoint(around.left() - 1, around.center().y()), QPoint(around.right() + 1, around.center().y())})
            EXPECT_EQ(shot.pixelColor(point), CFocusMark::Colour()) << point.x() << "," << point.y();
    }
}

TEST_F(LoginDlgTest, RecentConnectionsFillTheFields)
{
    m_mru.AddInfo("lab-7", 4000, "anna");
    m_mru.AddInfo("10.0.0.5", 47110, "ben");
    CLoginDlg dialog(&m_mru, nullptr);
    auto* table = Child<CZELTableCtrl>(dialog, "m_pRecentConnections");
    ASSERT_EQ(table->rowCount(), 2);
    // The newest entry comes first, although it was added second. The row shows the host with the
    // port in brackets, and the user role holds a text of the same form.
    EXPECT_EQ(table->item(0, 0)->text(), "10.0.0.5 (47110)");
    EXPECT_EQ(table->item(1, 0)->data(Qt::UserRole).toString(), "lab-7 (4000)");
    // the most recent connection is selected and shown at once
    EXPECT_TRUE(table->item(0, 0)->isSelected());
    EXPECT_EQ(Fields(dialog), (QStringList{"10.0.0.5", "47110", "ben", ""}));

    // choosing another row keeps the typed password
    Child<CZELLineEdit>(dialog, "m_pPassword")->setText("typed");
    table->selectRow(1);
    EXPECT_EQ(Fields(dialog), (QStringList{"lab-7", "4000", "anna", "typed"}));
    // With no row selected, host, port and user are emptied. The password never comes from the
    // list, so it stays as typed.
    table->clearSelection();
    EXPECT_EQ(Fields(dialog), (QStringList{"", "", "", "typed"}));
}

// The dialog opens on the first field that still needs typing: with a recent connection of a
// user, the password, so that typing it and pressing Enter logs in with it.
TEST_F(LoginDlgTest, TheFocusStartsOnTheFirstFieldToType)
{
    // The stored "bad host" is filled in but fails the host validator because of its blank, so it
    // still needs typing and gets the focus before the password. A null host stands for an empty
    // list.
    const struct
    {
        const char* host;
        int port;
        const char* user;
        const char* focused;
    } cases[] = {
        {"lab-7", 4000, "anna", "m_pPassword"},
        {"lab-7", 4000, "", "m_pUserId"},
        {"bad host", 4000, "anna", "m_pHost"},
        {nullptr, 0, nullptr, "m_pHost"},
    };
    for (const auto& c : cases) {
        // A manager for each case, so that an entry of the case before can't be the one selected.
        CMruConnectionManager mru;
        if (c.host)
            mru.AddInfo(c.host, c.port, c.user);
        CLoginDlg dialog(&mru, nullptr);
        dialog.show();
        // Being exposed is enough here: the dialog's focusWidget() names the child that holds its
        // focus even if the window is not the active one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_NE(dialog.focusWidget(), nullptr) << c.focused;
        EXPECT_EQ(dialog.focusWidget()->objectName(), c.focused) << (c.host ? c.host : "no connection");
    }

    m_mru.AddInfo("lab-7", 4000, "anna");
    CLoginDlg dialog(&m_mru, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* focused = dialog.focusWidget();
    ASSERT_EQ(focused, Child<CZELLineEdit>(dialog, "m_pPassword"));
    QTest::keyClicks(focused, "secret");
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QString host;
    int port = 0;
    QString user;
    QString password;
    dialog.GetLoginData(host, port, user, password);
    EXPECT_EQ(QStringList({host, QString::number(port), user, password}),
              QStringList({"lab-7", "4000", "anna", "secret"}));
}

TEST_F(LoginDlgTest, NoRecentConnectionsLeaveTheFieldsEmpty)
{
    CLoginDlg dialog(&m_mru, nullptr);
    EXPECT_EQ(Child<CZELTableCtrl>(dialog, "m_pRecentConnections")->rowCount(), 0);
    EXPECT_EQ(Fields(dialog), (QStringList{"", "", "", ""}));
    // Nothing is filled in, so there is nothing to log in with yet.
    EXPECT_FALSE(Child<CFooterButton>(dialog, "okButton")->isEnabled());
}

TEST_F(LoginDlgTest, LoginDataIsTrimmed)
{
    CLoginDlg dialog(&m_mru, nullptr);
    const struct
    {
        const char* port;
        // setText() does not go through the validator, so even "x" can be placed in the field.
        // What is not a number gives port 0, and blanks around a number are dropped.
        int expected;
    } ports[] = {{" 4000 ", 4000}, {"", 0}, {"x", 0}};
    for (const auto& p : ports) {
        Child<CZELLineEdit>(dialog, "m_pHost")->setText("  lab-7 ");
        Child<CZELLineEdit>(dialog, "m_pPort")->setText(p.port);
        Child<CZELLineEdit>(dialog, "m_pUserId")->setText(" anna\t");
        Child<CZELLineEdit>(dialog, "m_pPassword")->setText("  pass word ");
        QString host;
        // Starts at -1 so that an expected 0 must have been written by the call.
        int port = -1;
        QString user;
        QString password;
        dialog.GetLoginData(host, port, user, password);
        EXPECT_EQ(host, "lab-7");
        EXPECT_EQ(port, p.expected) << p.port;
        EXPECT_EQ(user, "anna");
        // The password is trimmed at its ends as well; the blank inside it stays.
        EXPECT_EQ(password, "pass word");
    }
}

TEST_F(LoginDlgTest, PortAcceptsExactlyOneTo65535)
{
    // The limits are decided while typing. An empty text is only intermediate, since a digit may
    // follow, but "0" is invalid at once because no port from 1 to 65535 starts with it. "65535"
    // passes, and one more, "65536", is refused.
    const auto validator = CLoginDlg::CreatePortValidator();
    const struct
    {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"1", QValidator::Acceptable},     {"80", QValidator::Acceptable},    {"4000", QValidator::Acceptable},
        {"47110", QValidator::Acceptable}, {"59999", QValidator::Acceptable}, {"65535", QValidator::Acceptable},
        {"", QValidator::Intermediate},    {"0", QValidator::Invalid},        {"08", QValidator::Invalid},
        {"65536", QValidator::Invalid},    {"99999", QValidator::Invalid},    {"123456", QValidator::Invalid},
        {"-1", QValidator::Invalid},       {"8a", QValidator::Invalid},       {" 80", QValidator::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Validate(*validator, c.text), c.state) << c.text;
}

TEST_F(LoginDlgTest, HostStartsWithALetterOrDigit)
{
    // After the first letter or digit, dots, dashes and underscores are allowed too. Blanks and
    // slashes are refused.
    const auto validator = CLoginDlg::CreateHostValidator();
    const struct
    {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"lab-7", QValidator::Acceptable},  {"127.0.0.1", QValidator::Acceptable}, {"a_b.c-d", QValidator::Acceptable},
        {"9lives", QValidator::Acceptable}, {"-lab", QValidator::Invalid},         {".lab", QValidator::Invalid},
        {"_lab", QValidator::Invalid},      {"lab 7", QValidator::Invalid},        {"lab/7", QValidator::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Validate(*validator, c.text), c.state) << c.text;
}

TEST_F(LoginDlgTest, OkWaitsForHostPortAndUser)
{
    CLoginDlg dialog(&m_mru, nullptr);
    dialog.show();
    auto* host = Child<CZELLineEdit>(dialog, "m_pHost");
    auto* port = Child<CZELLineEdit>(dialog, "m_pPort");
    auto* user = Child<CZELLineEdit>(dialog, "m_pUserId");
    auto* ok = Child<CFooterButton>(dialog, "okButton");

    // typing goes through the validators: refused characters never arrive
    QTest::keyClicks(host, "-lab-7");
    EXPECT_EQ(host->text(), "lab-7");
    // The first 0 is refused, then 7, 0, 0 and 0 give 7000. Another 0 would make 70000 and the 9
    // would make 70009, both above 65535, so neither arrives.
    QTest::keyClicks(port, "0700009");
    EXPECT_EQ(port->text(), "7000");
    EXPECT_FALSE(ok->isEnabled());
    // Blanks alone don't count as a user id, so OK stays disabled until letters follow.
    QTest::keyClicks(user, "  ");
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(user, "anna");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.IsInputValid());

    port->clear();
    EXPECT_FALSE(ok->isEnabled());
    // The last 6 would exceed the limit and is refused. What remains, 6553, is itself a valid
    // port, so OK is enabled again.
    QTest::keyClicks(port, "65536");
    EXPECT_EQ(port->text(), "6553");
    EXPECT_TRUE(ok->isEnabled());
    // Clearing one of the needed fields disables OK, even though the other two are still filled.
    host->clear();
    EXPECT_FALSE(ok->isEnabled());

    // an invalid entry from the recent connections is shown, but not offered for login
    m_mru.AddInfo("bad host", 80, "anna");
    // A new dialog is made so that the entry just added, being the most recent, is selected when
    // it opens.
    CLoginDlg fromList(&m_mru, nullptr);
    EXPECT_EQ(Fields(fromList).value(0), "bad host");
    EXPECT_FALSE(Child<CFooterButton>(fromList, "okButton")->isEnabled());
    // The field itself is marked as not valid, so the user can see which entry holds OK back.
    EXPECT_FALSE(Child<CZELLineEdit>(fromList, "m_pHost")->GetValidity());
}
}
