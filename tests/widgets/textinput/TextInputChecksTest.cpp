// The Latin-only check of input fields: the line edit's validity mark, the text edit's face, the
// error indicator and the message, for passing and failing texts.

#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "editor/managers/log/TextChecks.h"

#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{
// Other is played by a QLabel, a kind of widget the check has no rule for.
enum class EField
{
    LineEdit,
    TextEdit,
    Other
};

// The style sheets are compared as text, so even the blanks count: this one has them after the
// commas, while the blue one does not.
constexpr const char* Yellow = "QTextEdit {background-color: rgb(255, 242, 198)}";
constexpr const char* Blue = "QTextEdit {background-color: rgb(243,247,252)}";

struct SCheckCase
{
    const char* name;
    EField field;
    const char* text; // UTF-8
    bool fieldShown;
    bool indicatorBefore; // shown and enabled before the check
    bool passes;
    bool indicatorAfter; // shown and enabled after the check
    bool validAfter;     // line edit: the validity mark
    const char* style;   // text edit: the style sheet
};

// A failing text shows and enables the indicator in either edit. A passing text hides it for the
// text edit, but for the line edit leaves it as it was. A tab fails although a line break passes,
// and an empty text passes. The hidden line edit passes and is still not marked valid.
const SCheckCase CheckCases[] = {
    {"line edit, umlaut", EField::LineEdit, "M\xc3\xbcller", true, false, false, true, false, nullptr},
    {"line edit, equals sign", EField::LineEdit, "a=b", true, false, false, true, false, nullptr},
    {"line edit, Latin text keeps a hidden indicator", EField::LineEdit, "Kit 9, (A)", true, false, true, false, true,
     nullptr},
    {"line edit, Latin text keeps a shown indicator", EField::LineEdit, "Kit 9", true, true, true, true, true, nullptr},
    {"line edit, empty", EField::LineEdit, "", true, true, true, true, true, nullptr},
    {"hidden line edit is not marked valid", EField::LineEdit, "Kit", false, false, true, false, false, nullptr},
    {"text edit, tab", EField::TextEdit, "a\tb", true, false, false, true, true, Yellow},
    {"text edit, two Latin lines", EField::TextEdit, "line 1\nline 2", true, true, true, false, true, Blue},
    {"text edit, empty", EField::TextEdit, "", true, true, true, false, true, Blue},
    {"other widget", EField::Other, "M\xc3\xbcller", true, true, false, true, true, nullptr},
};
} // namespace

TEST(TextInputChecks, MarksTheFieldAndTheIndicatorAsTheTextDemands)
{
    for (const SCheckCase& c : CheckCases) {
        SCOPED_TRACE(c.name);
        // Declared first so that it is destroyed last: the other widgets leave their parent before
        // that, and the page never deletes objects that live on the stack.
        QWidget page;
        CErrorButton indicator(&page);
        CZELLineEdit lineEdit(&page);
        QTextEdit textEdit(&page);
        QLabel label(&page);
        const QString text = QString::fromUtf8(c.text);
        lineEdit.setText(text);
        textEdit.setPlainText(text);
        label.setText(text);
        // The casts give all branches the common type the conditional operator needs.
        QWidget* field = c.field == EField::LineEdit   ? static_cast<QWidget*>(&lineEdit)
                         : c.field == EField::TextEdit ? static_cast<QWidget*>(&textEdit)
                                                       : static_cast<QWidget*>(&label);
        // A child hidden explicitly stays hidden when its parent is shown, so these states outlast
        // page.show() below.
        field->setVisible(c.fieldShown);
        indicator.setVisible(c.indicatorBefore);
        indicator.setEnabled(c.indicatorBefore);
        page.show();

        // A preset text tells a message that was cleared from one that was never touched.
        QString message = QStringLiteral("old message");
        // For the unknown widget the two functions differ: IsLatinText finds nothing wrong, while
        // CheckLatinTextInput returns false and leaves message and indicator alone.
        EXPECT_EQ(IsLatinText(field), c.field == EField::Other || c.passes);
        EXPECT_EQ(CheckLatinTextInput(&indicator, field, message), c.passes);
        EXPECT_EQ(!indicator.isHidden(), c.indicatorAfter);
        EXPECT_EQ(indicator.isEnabled(), c.indicatorAfter);
        if (c.field == EField::Other)
            EXPECT_EQ(message, QStringLiteral("old message"));
        else
            EXPECT_EQ(message, c.passes ? QString() : LatinTextWarning());
        // The line edit that is not being checked has to remain valid.
        EXPECT_EQ(lineEdit.GetValidity(), c.field == EField::LineEdit ? c.validAfter : true);
        EXPECT_EQ(textEdit.styleSheet(), c.style ? QLatin1String(c.style) : QLatin1String());
    }
}

TEST(TextInputChecks, TheFieldCheckersWorkWithoutAnIndicator)
{
    CZELLineEdit lineEdit(nullptr);
    QTextEdit textEdit;
    QString message;
    lineEdit.setText(QStringLiteral("a=b"));
    EXPECT_FALSE(CheckLineEditText(nullptr, &lineEdit, message));
    EXPECT_FALSE(lineEdit.GetValidity());
    textEdit.setPlainText(QStringLiteral("a=b"));
    EXPECT_FALSE(CheckTextEditText(nullptr, &textEdit, message));
    EXPECT_EQ(message, LatinTextWarning());
    // A missing field counts as not passed, as an unknown widget does.
    EXPECT_FALSE(CheckLatinTextInput(nullptr, nullptr, message));
}
