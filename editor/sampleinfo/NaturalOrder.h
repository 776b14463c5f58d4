#pragma once

#include <QPair>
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

// The natural order of (name, number) pairs, the order of named, numbered definitions.

// A name cut after its last character that is not an ASCII digit: the part up to and including
// that character, and the digits that follow it ("Kit10" gives "Kit" and "10", "12" gives "" and
// "12", "Kit" gives "Kit" and "").
QPair<QString, QString> SplitNameAndNumber(const QString& name);

// <0, 0 or >0 as name a sorts before, with or after name b: the leading parts (see
// SplitNameAndNumber) compare as texts, case-sensitively; where they are equal and both names end
// in digits, the digits compare by number, exactly for any length ("Kit9" before "Kit10", "Kit01"
// with "Kit1"); otherwise the whole names compare as texts ("Kit" before "Kit5").
int CompareNaturally(const QString& a, const QString& b);

// <0, 0 or >0: the names in natural order (CompareNaturally), then the numbers.
int CompareNameNumberPairs(const QPair<QString, int>& first, const QPair<QString, int>& second);

// True when the first pair sorts before the second (CompareNameNumberPairs is negative).
bool NameNumberLess(const QPair<QString, int>& first, const QPair<QString, int>& second);
