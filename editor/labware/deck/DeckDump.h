#pragma once

#include <QStringList>

class CKTracerSupport;

// The dump writer of the deck model: formats one line printf-style (cut at
// 2048 characters, however long the names in it), writes it at info level to
// the owner's tracer and appends "<category> - <line>" to the lines.
void DeckDumpLine(const CKTracerSupport& owner, QStringList& lines, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
