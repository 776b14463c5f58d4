#pragma once

#include <QList>
#include <QString>

class QSettings;

// The entries of a settings array that the file really holds. An array's declared size is
// only a number in the file: a hand-edited or damaged file can claim any size, so readers
// walk the entries that exist (0-based, ascending, each once) within that size instead.
QList<int> StoredArrayIndices(QSettings& settings, const QString& array);
