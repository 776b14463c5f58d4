/*
 * Checks that input fields hold Latin text and shows the outcome on the field, its indicator and a
 * message. CheckLatinTextInput picks the check by widget type; the rule itself sits in one helper
 * that all checks share.
 */
#include "TextInputChecks.h"

#include "ZELGUIControls/CZELLineEdit.h"
#include "editor/managers/log/TextChecks.h"

#include <QTextEdit>

namespace
{
bool FailsLatinRule(const QString& text)
{
    return !text.isEmpty() && ContainsNonLatinCharacters(text);
}

void ShowIndicator(QWidget* errorIndicator, bool shown)
{
    // The indicator is optional; the checks work without one.
    if (!errorIndicator)
        return;
    errorIndicator->setEnabled(shown);
    errorIndicator->setVisible(shown);
}
} // namespace

bool IsLatinText(const QWidget* input)
{
    QString text;
    // qobject_cast gives null for a null input as well, so a null field counts as empty and
    // passes.
    if (const auto* line = qobject_cast<const CZELLineEdit*>(input))
        text = line->text();
    else if (const auto* edit = qobject_cast<const QTextEdit*>(input))
        text = edit->toPlainText();
    return !FailsLatinRule(text);
}

bool CheckLatinTextInput(QWidget* errorIndicator, QWidget* input, QString& message)
{
    if (auto* line = qobject_cast<CZELLineEdit*>(input))
        return CheckLineEditText(errorIndicator, line, message);
    if (auto* edit = qobject_cast<QTextEdit*>(input))
        return CheckTextEditText(errorIndicator, edit, message);
    return false;
}

bool CheckLineEditText(QWidget* errorIndicator, CZELLineEdit* lineEdit, QString& message)
{
    // A null field gives false and leaves the message and indicator untouched.
    if (!lineEdit)
        return false;
    if (FailsLatinRule(lineEdit->text())) {
        ShowIndicator(errorIndicator, true);
        lineEdit->SetValidity(false);
        message = LatinTextWarning();
        return false;
    }
    // A hidden field with acceptable text still returns true but is not marked valid. isVisible()
    // is also false while a parent is hidden.
    lineEdit->SetValidity(lineEdit->isVisible());
    message.clear();
    return true;
}

bool CheckTextEditText(QWidget* errorIndicator, QTextEdit* textEdit, QString& message)
{
    if (!textEdit)
        return false;
    const bool fails = FailsLatinRule(textEdit->toPlainText());
    // Replaces whatever style sheet the text edit had.
    textEdit->setStyleSheet(fails ? QStringLiteral("QTextEdit {background-color: rgb(255, 242, 198)}")
                                  : QStringLiteral("QTextEdit {background-color: rgb(243,247,252)}"));
    ShowIndicator(errorIndicator, fails);
    if (fails)
        message = LatinTextWarning();
    else
        message.clear();
    return !fails;
}
