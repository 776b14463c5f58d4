/*
 * Decides whether the text of an input widget is acceptable and shows the outcome to the user.
 * TextOf fetches the text from the two supported widget kinds; when it gives false, as for another
 * widget or null, the check passes. CheckLatinTextInput builds on this and reports a failure
 * through the button, the validity mark and the message.
 */
#include "TextInputChecks.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "editor/managers/log/CEditorLog.h"

#include <QTextEdit>

namespace
{
bool TextOf(const QWidget* input, QString& text)
{
    if (const auto* line = qobject_cast<const CZELLineEdit*>(input)) {
        text = line->text();
        return true;
    }
    if (const auto* edit = qobject_cast<const QTextEdit*>(input)) {
        text = edit->toPlainText();
        return true;
    }
    return false;
}

// Only a CZELLineEdit is marked; a QTextEdit that fails shows it through the button and the
// message alone.
void MarkValid(QWidget* input, bool valid)
{
    if (auto* line = qobject_cast<CZELLineEdit*>(input))
        line->SetValidity(valid);
}
} // namespace

bool IsLatinText(const QWidget* input)
{
    QString text;
    return !TextOf(input, text) || IsLatinText(text);
}

QString LatinTextWarning()
{
    return QStringLiteral("Input value cannot be empty and cannot contain non-latin characters e.g. ")
           + QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c");
}

bool CheckLatinTextInput(CErrorButton* warningButton, QWidget* input, QString& message)
{
    QString text;
    if (TextOf(input, text) && !text.isEmpty() && !IsLatinText(text)) {
        if (warningButton) {
            warningButton->show();
            warningButton->setEnabled(true);
        }
        MarkValid(input, false);
        message = LatinTextWarning();
        return false;
    }
    MarkValid(input, true);
    message.clear();
    return true;
}
