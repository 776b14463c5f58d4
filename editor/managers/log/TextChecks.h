#pragma once

#include <QString>

// Checks of free text typed into the definition editors, free of widgets: the Latin-only rule
// and the fixed messages of the text checks.

// True unless the whole text consists of one or more of these characters: the letters a to z and
// A to Z, the digits, ~ ! # $ % ^ & * ( ) _ + - | } { : " ? , . / ; ' > < [ ] \ @ `, the blank and
// the line feed. The equals sign, the tab, the carriage return and everything outside ASCII fail;
// an empty text counts as containing non-Latin characters.
bool ContainsNonLatinCharacters(const QString& text);

// The message of a text that fails the Latin-only rule: "Input value cannot be empty and cannot
// contain non-latin characters e.g. " and the six umlauts of Latin-1.
QString LatinTextWarning();

// The message of a display-length check code (2 to 5); empty for any other code.
QString GetDisplayLengthErrorText(int code);

// The message of a package check code: the display-length message of codes 2 to 5, the invalid
// characters of code 1, the missing permission of code 6; empty for any other code.
QString GetInputErrorText(int code);
