#pragma once

#include <QString>

// The words of the wait notes that stand while a program waits for an instrument.
namespace WaitNoteTexts
{
// How long each answer of the instrument is waited for, for the broker's read time-out in
// milliseconds: "up to 5 s for each answer", or, with a time-out of 0 (which lifts the limit),
// "no time limit for an answer".
QString AnswerBound(int readTimeoutMs);
}
