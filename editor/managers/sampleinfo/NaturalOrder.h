#pragma once

#include <QString>

// The natural order of numbered names, the one order of the suite for sample
// ids, position names and definition names ("x9" before "x10", "Set9" before
// "Set10"). Where the two texts first differ inside digits, the whole runs of
// digits there compare by number: the run with more digits after its leading
// zeros is the larger, runs of as many digits compare digit by digit, so runs
// of any length compare exactly ("a01" and "a1" are equal numbers, and the
// rest of the texts decides). Elsewhere the plain, case-sensitive order of
// UTF-16 code units decides. A digit is a Unicode decimal digit.
bool NaturalLessThan(const QString& a, const QString& b);
