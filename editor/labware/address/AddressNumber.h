#pragma once

class QString;

// Reads the number of a "#" form of a slot or container address: an optional
// "-" and decimal digits, as the text forms write them, within the int range.
// Blanks and a "+" sign are refused. false leaves the number unchanged.
bool ParseAddressNumber(const QString& text, int& number);
