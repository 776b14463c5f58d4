#pragma once

#include <QString>

class CZELLineEdit;
class QTextEdit;
class QWidget;

// The Latin-only check of input fields (a CZELLineEdit or a QTextEdit), with the error indicator
// (a warning button) beside the field. The rule itself is ContainsNonLatinCharacters, the message
// LatinTextWarning (editor/managers/log/TextChecks.h).

// True when the field's text is empty or free of non-Latin characters; any other widget kind has
// an empty text and passes. Changes nothing.
bool IsLatinText(const QWidget* input);

// CheckLineEditText for a CZELLineEdit, CheckTextEditText for a QTextEdit; false, with nothing
// changed, for any other widget.
bool CheckLatinTextInput(QWidget* errorIndicator, QWidget* input, QString& message);

// A text that is not empty and contains non-Latin characters shows and enables the indicator,
// marks the line edit invalid, sets the message to LatinTextWarning() and gives false. Otherwise
// the line edit is marked valid exactly while it is visible, the message is cleared, the
// indicator is left as it is, and the result is true.
bool CheckLineEditText(QWidget* errorIndicator, CZELLineEdit* lineEdit, QString& message);

// A plain text that is not empty and contains non-Latin characters gives the text edit its pale
// yellow face, enables and shows the indicator, sets the message to LatinTextWarning() and gives
// false. Otherwise the text edit gets its valid face, the indicator is disabled and hidden, the
// message cleared, and the result is true.
bool CheckTextEditText(QWidget* errorIndicator, QTextEdit* textEdit, QString& message);
