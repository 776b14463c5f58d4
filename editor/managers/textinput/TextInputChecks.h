#pragma once

#include <QString>

class CErrorButton;
class QWidget;

// The Latin-only check of an input field (a CZELLineEdit or a QTextEdit): true when its text is
// empty or Latin-only (IsLatinText); any other widget passes.
bool IsLatinText(const QWidget* input);

// The fixed warning of a field that fails the check.
QString LatinTextWarning();

// Checks the field: a text that is not empty and holds a character outside the allowed set
// shows and enables the warning button, marks the field invalid, sets the message to
// LatinTextWarning() and gives false; otherwise the field is marked valid, the message cleared,
// the button left as it is, and the result is true.
bool CheckLatinTextInput(CErrorButton* warningButton, QWidget* input, QString& message);
