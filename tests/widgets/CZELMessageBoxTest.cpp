/*
 * Runs message boxes without a user and checks what they show and return. CHookScope installs an
 * answer hook, a static of CZELMessageBox is called, the hook gets the box while that call runs,
 * and the button it returns decides the static's result. What a test wants to know of the box is
 * copied out inside the hook, since no reference to the box is left once the static returns. The
 * hook, the application font and the installed translators are process-wide, so tests that change
 * them put the earlier state back. Some tests build a box directly and read its properties without
 * a hook.
 */
#include "ZELGUIControls/CZELMessageBox.h"
#include "RenderedWidget.h"
#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CFocusMark.h"
#include "tests/support/ActiveBox.h"
#include "tests/support/MessageBoxCuts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace MessageBoxCuts;
using namespace RenderedWidget;

namespace
{
using Static = QMessageBox::StandardButton (*)(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons,
                                               QMessageBox::StandardButton);

// What the answer hook saw of the box it answered.
struct SSeen
{
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The order depends on the platform's button layout, so comparisons of several buttons sort
    // the list first.
    QStringList buttons; // texts in the button box's order
    QString defaultButton;
    QString focusButton;
    // Both flags start true because Inspect ANDs each button into them; one button that differs
    // turns the flag false for good.
    bool bAllAdjustButtons = true;
    bool bAllFixedSize = true;
    // -1 is no spacing the tests expect, so a box that was never inspected fails the comparison
    // with 6.
    int nSpacing = -1;
    bool bCentred = false;
    QColor window;
};

// Installs a hook for the lifetime of the object and restores the previous one after.
class CHookScope
{
public:
    // SetAnswerHook hands back the hook it replaces. Keeping that one here lets scopes nest: the
    // inner scope gives the outer scope's hook back when it ends.
    explicit CHookScope(CZELMessageBox::AnswerHook hook) : m_previous(CZELMessageBox::SetAnswerHook(std::move(hook))) {}
    // The hooks in these tests capture locals by reference, so they must be uninstalled before
    // those locals go out of scope. Declaring the scope after the captured variables ensures this,
    // as destruction runs in reverse order.
    ~CHookScope() { CZELMessageBox::SetAnswerHook(std::move(m_previous)); }

private:
    CZELMessageBox::AnswerHook m_previous;
};

// Copies the box's visible state into a value that outlives it. The box must contain a
// QDialogButtonBox with a layout, as both are used without a null check.
SSeen Inspect(CZELMessageBox& box)
{
    SSeen seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.format = box.textFormat();
    seen.icon = box.icon();
    auto* pButtonBox = box.findChild<QDialogButtonBox*>();
    QRect buttonsArea;
    for (QAbstractButton* pButton : pButtonBox->buttons()) {
        seen.buttons << pButton->text();
        seen.bAllAdjustButtons = seen.bAllAdjustButtons && qobject_cast<CAdjustButton*>(pButton) != nullptr;
        // Minimum and maximum are compared along with the size: only when the three agree is the
        // layout unable to stretch or shrink the button.
        seen.bAllFixedSize = seen.bAllFixedSize && pButton->size() == QSize(82, 27)
                             && pButton->minimumSize() == QSize(82, 27) && pButton->maximumSize() == QSize(82, 27);
        // Uniting with the initial null rectangle gives the first button's geometry, after which
        // the area grows to span the whole row of buttons.
        buttonsArea |= pButton->geometry();
    }
    if (box.defaultButton())
        seen.defaultButton = box.defaultButton()->text();
    // focusWidget() names the child that has or would get the focus, so this works even if the
    // window is not active. The text stays empty when that child is not a button.
    if (auto* pFocus = qobject_cast<QAbstractButton*>(box.focusWidget()))
        seen.focusButton = pFocus->text();
    seen.nSpacing = pButtonBox->layout()->spacing();
    // The buttons' geometry and the button box's rect() share one coordinate system, so their
    // centres compare directly. For example, two 82 pixel buttons with a gap of 6 take 170 pixels;
    // in a box 300 wide they stand at 65..234, and both centres are 149. The 2 pixels allow for
    // rounding.
    seen.bCentred = pButtonBox->centerButtons()
                    && std::abs(buttonsArea.center().x() - pButtonBox->rect().center().x()) <= 2;
    seen.window = box.palette().color(QPalette::Window);
    return seen;
}

// Shows one box through a static and answers it with answer.
QMessageBox::StandardButton Ask(Static pStatic, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton answer,
                                SSeen* pSeen = nullptr, const QString& text = QStringLiteral("Text"))
{
    // The lambda captures by reference, which holds because the hook runs inside the static call
    // below, while the parameters are still alive.
    CHookScope hook([&](CZELMessageBox& box) {
        // A null pSeen means that the caller is interested only in the result.
        if (pSeen)
            *pSeen = Inspect(box);
        return answer;
    });
    // The static runs to its end before the local hook scope is destroyed, so the box is still
    // answered by this hook.
    return pStatic(nullptr, QStringLiteral("Title"), text, buttons, defaultButton);
}

// Shows each text of BoxTexts in a question box and calls look(box, text) while it is shown.
void ShowEachText(const std::function<void(CZELMessageBox&, const SBoxText&)>& look)
{
    for (const SBoxText& boxText : BoxTexts()) {
        // A new scope for each text, because the lambda refers to the loop's current boxText.
        CHookScope hook([&](CZELMessageBox& box) {
            // look returns void, so it may use ASSERT macros. A failed one leaves only look, and
            // the hook still answers the box with No.
            look(box, boxText);
            return QMessageBox::No;
        });
        CZELMessageBox::question(nullptr, QLatin1String(boxText.pszTitle), boxText.text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    }
}

// Says "Ja" for both "Yes" and "OK" of the message box.
class CSameWordTranslator : public QTranslator
{
public:
    // Gives two different source texts the same translation, so that the buttons can no longer be
    // told apart by their labels.
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        if (QByteArray(pszContext) == "CZELMessageBox"
            && (QByteArray(pszSource) == "Yes" || QByteArray(pszSource) == "OK"))
            return QStringLiteral("Ja");
        // A null string tells Qt that there is no translation here, and it goes on to other
        // translators or the source text.
        return QString();
    }
    // A QTranslator without loaded data counts as empty, and installTranslator returns false for
    // an empty one, which would stop the test at its ASSERT.
    bool isEmpty() const override { return false; }
};
}

TEST(CZELMessageBoxTest, TextIsCleanedOfCodeTagsAndWrittenEscapes)
{
    // In these literals a doubled backslash is an escape written out as two characters, and a
    // single one is the real control character. A tag is a bracket pair whose content ends in a
    // colon; it goes together with the white space after it, so "Error [W:] one [E:]two" becomes
    // "Error " + "one " + "two". "[a]b:]" stays, as the first closing bracket has no colon before
    // it. The path row shows that the replacement looks at no context: "C:\\new" gets a line break
    // in place of its backslash and n.
    const struct
    {
        const char* pszInput;
        const char* pszShown;
    } cases[] = {
        {"[E:]  Disk full\\nRetry later", "Disk full\nRetry later"},
        {"Error [W:] one [E:]two", "Error one two"},
        {"[360001:]\tTabbed", "Tabbed"},
        {"[a]b:] kept", "[a]b:] kept"},
        {"[:] empty tag", "empty tag"},
        {"col1\\tcol2", "col1\tcol2"},
        {"Upper \\N and \\T stay", "Upper \\N and \\T stay"},
        {"path C:\\new\\table", "path C:\new\table"},
        {"<b>not bold</b> & [x]", "<b>not bold</b> & [x]"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SSeen seen;
        // A single OK button keeps the case down to the text; the value Ask returns is not needed
        // here.
        Ask(&CZELMessageBox::information, QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok, &seen,
            QString::fromUtf8(c.pszInput));
        EXPECT_EQ(seen.text, QString::fromUtf8(c.pszShown)) << c.pszInput;
        EXPECT_EQ(seen.format, Qt::PlainText) << "texts from the instrument are never read as markup";
    }
}

TEST(CZELMessageBoxTest, MarkupIsShownAsItIsWritten)
{
    // The box is built directly and never run, so no hook is needed to read its label.
    CZELMessageBox box(nullptr, QStringLiteral("T"), QStringLiteral("<b>Name</b> <img src=x>"), QMessageBox::NoButton,
                       QMessageBox::NoButton);
    // QMessageBox gives its text label this object name. Searching by name matters because the
    // icon is a QLabel too.
    auto* pLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(pLabel->text(), QStringLiteral("<b>Name</b> <img src=x>"));
}

// The table fixes these rules: a default button missing from the set is added to it (Yes with
// default No shows both), without a default the focus goes to Yes or else OK, and Save is not
// shown. Cancel is reported as NoButton.
TEST(CZELMessageBoxTest, ButtonsDefaultsAndAnswers)
{
    const QMessageBox::StandardButton NoButton = QMessageBox::NoButton, Yes = QMessageBox::Yes, No = QMessageBox::No,
                                      Ok = QMessageBox::Ok, Cancel = QMessageBox::Cancel, Escape = QMessageBox::Escape;
    const struct
    {
        const char* pszName;
        Static pStatic;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        // What the hook returns. Escape names no button but leaves the box: it gives Ok for a lone
        // OK, No where there is a No, and NoButton for OK/Cancel. With Yes and OK there is nothing
        // to fall back on, and the result is NoButton as well.
        QMessageBox::StandardButton answer;
        QStringList shown; // sorted
        // nullopt skips the checks of default and focus for that row.
        std::optional<QString> defaultButtonText;
        QMessageBox::StandardButton result;
    } cases[] = {
        {"warning OK", &CZELMessageBox::warning, Ok, NoButton, Ok, {"OK"}, "OK", Ok},
        {"warning OK escape", &CZELMessageBox::warning, Ok, NoButton, Escape, {"OK"}, "OK", Ok},
        {"question yes/no", &CZELMessageBox::question, Yes | No, NoButton, Yes, {"No", "Yes"}, "Yes", Yes},
        {"question yes/no answered no", &CZELMessageBox::question, Yes | No, NoButton, No, {"No", "Yes"}, "Yes", No},
        {"question yes/no escape", &CZELMessageBox::question, Yes | No, NoButton, Escape, {"No", "Yes"}, "Yes", No},
        {"question yes, default no", &CZELMessageBox::question, Yes, No, No, {"No", "Yes"}, "No", No},
        {"question ok/cancel", &CZELMessageBox::question, Ok | Cancel, NoButton, Ok, {"Cancel", "OK"}, "OK", Ok},
        {"question ok/cancel answered cancel",
         &CZELMessageBox::question,
         Ok | Cancel,
         NoButton,
         Cancel,
         {"Cancel", "OK"},
         "OK",
         NoButton},
        {"question ok/cancel escape",
         &CZELMessageBox::question,
         Ok | Cancel,
         NoButton,
         Escape,
         {"Cancel", "OK"},
         "OK",
         NoButton},
        {"question yes/yes-to-all/no",
         &CZELMessageBox::question,
         Yes | QMessageBox::YesToAll | No,
         Yes,
         QMessageBox::YesToAll,
         {"No", "Yes", "Yes to All"},
         "Yes",
         QMessageBox::YesToAll},
        {"question yes/yes-to-all/no answered yes",
         &CZELMessageBox::question,
         Yes | QMessageBox::YesToAll | No,
         Yes,
         Yes,
         {"No", "Yes", "Yes to All"},
         "Yes",
         Yes},
        {"question yes/yes-to-all/no escape",
         &CZELMessageBox::question,
         Yes | QMessageBox::YesToAll | No,
         Yes,
         Escape,
         {"No", "Yes", "Yes to All"},
         "Yes",
         No},
        {"information yes/ok escape ignored",
         &CZELMessageBox::information,
         Yes | Ok,
         NoButton,
         Escape,
         {"OK", "Yes"},
         "Yes",
         NoButton},
        {"critical ok, default cancel", &CZELMessageBox::critical, Ok, Cancel, Ok, {"Cancel", "OK"}, "Cancel", Ok},
        {"critical save/ok",
         &CZELMessageBox::critical,
         QMessageBox::Save | Ok,
         QMessageBox::Save,
         Ok,
         {"OK"},
         std::nullopt,
         Ok},
        {"information no answer", &CZELMessageBox::information, Ok, NoButton, NoButton, {"OK"}, "OK", NoButton},
        {"warning no/cancel answered no", &CZELMessageBox::warning, No | Cancel, No, No, {"Cancel", "No"}, "No", No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SSeen seen;
        // Ask fills seen through the hook before it returns, so the checks below see this row's
        // box.
        EXPECT_EQ(Ask(c.pStatic, c.buttons, c.defaultButton, c.answer, &seen), c.result);
        QStringList shown = seen.buttons;
        shown.sort();
        EXPECT_EQ(shown, c.shown);
        if (c.defaultButtonText) {
            EXPECT_EQ(seen.defaultButton, *c.defaultButtonText);
            // The default button must also hold the focus, so that Enter and Space act on the same
            // button when the box opens.
            EXPECT_EQ(seen.focusButton, *c.defaultButtonText);
        }
        EXPECT_TRUE(seen.bAllAdjustButtons);
        EXPECT_TRUE(seen.bAllFixedSize) << "82 x 27";
        EXPECT_EQ(seen.nSpacing, 6);
        EXPECT_TRUE(seen.bCentred);
        EXPECT_EQ(seen.window, QColor(230, 230, 230));
    }
}

TEST(CZELMessageBoxTest, EachStaticShowsItsIconAndTitle)
{
    // The four statics have one signature, so a single function pointer type lets the same code
    // drive them.
    const struct
    {
        Static pStatic;
        QMessageBox::Icon icon;
    } cases[] = {
        {&CZELMessageBox::question, QMessageBox::Question},
        {&CZELMessageBox::critical, QMessageBox::Critical},
        {&CZELMessageBox::warning, QMessageBox::Warning},
        {&CZELMessageBox::information, QMessageBox::Information},
    };
    for (const auto& c : cases) {
        SSeen seen;
        EXPECT_EQ(Ask(c.pStatic, QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok, &seen), QMessageBox::Ok);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.title, QStringLiteral("Title"));
    }
}

TEST(CZELMessageBoxTest, ClickedButtonIsMappedByItselfNotByItsText)
{
    CSameWordTranslator translator;
    // From here on the labels "Yes" and "OK" both read "Ja", until removeTranslator below.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    SSeen seen;
    const QMessageBox::StandardButton result = Ask(&CZELMessageBox::information, QMessageBox::Ok, QMessageBox::NoButton,
                                                   QMessageBox::Ok, &seen);
    // Both buttons carry the same text, so a search by text would return the same button for both
    // answers. Getting Yes here and Ok in the next call shows that the button itself is mapped.
    const QMessageBox::StandardButton yes = Ask(&CZELMessageBox::question, QMessageBox::Yes | QMessageBox::Ok,
                                                QMessageBox::NoButton, QMessageBox::Yes);
    const QMessageBox::StandardButton ok = Ask(&CZELMessageBox::question, QMessageBox::Yes | QMessageBox::Ok,
                                               QMessageBox::NoButton, QMessageBox::Ok);
    // Removed before the checks, so that later tests find the untranslated labels; seen holds
    // copies and is not affected.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("Ja")});
    EXPECT_EQ(result, QMessageBox::Ok);
    EXPECT_EQ(yes, QMessageBox::Yes);
    EXPECT_EQ(ok, QMessageBox::Ok);
}

TEST(CZELMessageBoxTest, HookMayClickAButtonItself)
{
    CHookScope hook([](CZELMessageBox& box) {
        // The button is found by its untranslated label, so this test needs the application to run
        // without a translator for "No".
        for (QAbstractButton* pButton : box.buttons())
            if (pButton->text() == QStringLiteral("No"))
                pButton->click();
        return QMessageBox::Yes; // ignored: a button was clicked already
    });
    EXPECT_EQ(CZELMessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("Sure?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton),
              QMessageBox::No);
}

TEST(CZELMessageBoxTest, SetAnswerHookReturnsThePreviousHook)
{
    CZELMessageBox::AnswerHook first = [](CZELMessageBox&) { return QMessageBox::Ok; };
    // before keeps whatever was installed when the test began. Passing it to the second call both
    // restores that state and returns first.
    const CZELMessageBox::AnswerHook before = CZELMessageBox::SetAnswerHook(first);
    const CZELMessageBox::AnswerHook returned = CZELMessageBox::SetAnswerHook(before);
    // Stops here if nothing came back, because the hook is called below.
    ASSERT_TRUE(returned);
    CZELMessageBox dummy(nullptr);
    EXPECT_EQ(returned(dummy), QMessageBox::Ok);
}

TEST(CZELMessageBoxTest, WindowStaysGreyWhateverThePaletteAndStyleSheet)
{
    CZELMessageBox box(nullptr);
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(230, 230, 230));
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    red.setColor(QPalette::WindowText, Qt::blue);
    box.setPalette(red);
    // setColor without a group writes red to the three groups, so each has to be forced back to
    // grey, including the one used when the window is inactive.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(box.palette().color(group, QPalette::Window), QColor(230, 230, 230)) << int(group);
    // Only the window colour is held; other roles of the new palette pass through.
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::blue));
    // A style sheet background would be painted in place of the palette's colour. The box
    // therefore drops the sheet, and styleSheet() stays empty.
    box.setStyleSheet(QStringLiteral("QMessageBox { background: red }"));
    EXPECT_TRUE(box.styleSheet().isEmpty());
}

TEST(CZELMessageBoxTest, Screenshot)
{
    // Numbers the screenshots and counts the boxes that got that far. An ASSERT that fails in the
    // lambda returns from the lambda alone, and the comparison after the loop then notices the
    // missing box.
    int index = 0;
    ShowEachText([&](CZELMessageBox& box, const SBoxText& boxText) {
        const QImage image = box.grab().toImage();
        ASSERT_FALSE(image.isNull());
        SaveScreenshot(image, QStringLiteral("CZELMessageBox-%1").arg(++index));
        // The point (2, 2) lies in the margin, clear of text and icon, so it shows the plain
        // window colour.
        EXPECT_TRUE(PixelIs(image.convertToFormat(QImage::Format_RGB32), 2, 2, QColor(230, 230, 230), 0));
        // The list is joined into one string so that a failure prints what was found, next to the
        // start of the text concerned.
        EXPECT_EQ(Cuts(box).join(QStringLiteral("; ")).toStdString(), "") << qPrintable(boxText.text.left(60));
    });
    EXPECT_EQ(index, int(BoxTexts().size()));
}

TEST(CZELMessageBoxTest, EveryBoxShowsItsWholeTextAndTitle)
{
    // In the application's font and in the console's.
    const QFont applicationFont = QApplication::font();
    for (const QFont& font : {applicationFont, QFont(QStringLiteral("Arial"), 8)}) {
        // Set before the box is built, because the box takes its font and sizes from the
        // application.
        QApplication::setFont(font);
        // The first element is wrapped explicitly: a bare Ok is an enumerator, while the second
        // element is a set of flags, and the list needs one type.
        for (const QMessageBox::StandardButtons buttons : {QMessageBox::StandardButtons(QMessageBox::Ok),
                                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel}) {
            for (const SBoxText& boxText : BoxTexts()) {
                // Declared outside the hook because the results are reported after the static has
                // returned.
                std::string cuts;
                QSize size;
                CHookScope hook([&](CZELMessageBox& box) {
                    cuts = Cuts(box).join(QStringLiteral("; ")).toStdString();
                    size = box.size();
                    // The static's result is dropped, so this value carries no meaning here, not
                    // even for the set without an OK button.
                    return QMessageBox::Ok;
                });
                CZELMessageBox::warning(nullptr, QLatin1String(boxText.pszTitle), boxText.text, buttons,
                                        QMessageBox::NoButton);
                EXPECT_EQ(cuts, "") << font.family().toStdString() << " " << size.width() << " x " << size.height()
                                    << ": " << qPrintable(boxText.text.left(60));
            }
        }
    }
    // The font is global to the application and would change the measurements of later tests.
    QApplication::setFont(applicationFont);
}

TEST(CZELMessageBoxTest, AShortTextLeavesTheWholeTitleRoomInATitleBar)
{
    // A title bar shows the title in bold beside the window icon and three buttons (about 100
    // pixels); the box's own sizing looks only at a plain title.
    for (const char* title : {"Invalid Author", "Print failed", "Warnings while updating files"}) {
        int width = 0;
        QFont bold;
        CHookScope hook([&](CZELMessageBox& box) {
            // Forces pending layout work, so that the width read next is the one the box will
            // have.
            box.layout()->activate();
            width = box.width();
            bold = box.font();
            bold.setBold(true);
            return QMessageBox::Ok;
        });
        CZELMessageBox::warning(nullptr, QLatin1String(title), QStringLiteral("Enter a valid author."), QMessageBox::Ok,
                                QMessageBox::NoButton);
        // A title with a bold width of 180 pixels, for instance, needs a box at least 280 wide.
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QLatin1String(title)) + 100) << title;
    }
}

// The box's buttons paint no focus rectangle of their own: a ring of the console's blue stands
// around the button that has the focus, the default button when the box opens, and follows Tab.
TEST(CZELMessageBoxTest, TheFocusedButtonShowsTheFocusMark)
{
    const struct
    {
        Static pStatic;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        // The length of the list also sets the number of steps. {"Yes", "No", "Yes"} takes two
        // Tabs and shows the wrap to the first button; {"OK", "OK"} shows that a lone button keeps
        // the mark.
        QStringList marked; // the button marked when the box opens, then after each Tab
    } cases[] = {
        {&CZELMessageBox::question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, {"Yes", "No", "Yes"}},
        {&CZELMessageBox::question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, {"No", "Yes"}},
        {&CZELMessageBox::information, QMessageBox::Ok, QMessageBox::NoButton, {"OK", "OK"}},
        {&CZELMessageBox::warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, {"Cancel", "OK"}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marked.join(QLatin1Char(',')).toStdString());
        QStringList marked;
        bool ringAround = true;
        CHookScope hook([&](CZELMessageBox& box) {
            // Comes first, as the focus and its mark are followed in an active window.
            ActivateBox(box);
            for (int step = 0; step < c.marked.size(); ++step) {
                // Lets pending focus, move and paint events arrive before the mark is read.
                QApplication::processEvents();
                QWidget* pMarked = box.FocusMark()->MarkedWidget();
                auto* pButton = qobject_cast<QAbstractButton*>(pMarked);
                // A missing mark, or one on something other than a button, is recorded as text, so
                // the list comparison shows the step at which it happened.
                marked << (pButton ? pButton->text() : QStringLiteral("<none>"));
                if (pButton) {
                    // The ring stands just outside the button, in the box as it is drawn.
                    const QRect around(pButton->mapTo(&box, QPoint(0, 0)), pButton->size());
                    const QImage shot = box.grab().toImage();
                    // One pixel outside the middle of each side. A button at (100, 50) of 82 x 27
                    // ends at x 181 and y 76, which gives (140, 49), (140, 77), (99, 63) and (182,
                    // 63).
                    for (const QPoint point : {QPoint(around.center().x(), around.top() - 1),
                                               QPoint(around.center().x(), around.bottom() + 1),
                                               QPoint(around.left() - 1, around.center().y()),
                                               QPoint(around.right() + 1, around.center().y())})
                        ringAround = ringAround && shot.pixelColor(point) == CFocusMark::Colour();
                    if (step == 0)
                        SaveScreenshot(shot, QStringLiteral("CZELMessageBox-focus-%1").arg(++index));
                }
                // Sent straight to the focused widget, so the step does not depend on the window
                // system delivering keys. One more Tab follows the last recorded step and has no
                // effect on the result.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &tab);
            }
            return QMessageBox::NoButton;
        });
        c.pStatic(nullptr, QStringLiteral("Title"), QStringLiteral("Text"), c.buttons, c.defaultButton);
        EXPECT_EQ(marked, c.marked);
        EXPECT_TRUE(ringAround);
    }
}
