#pragma once

#include <QString>

// File names exchanged with the instrument's file manager are bare names of one directory:
// not empty, not "." or "..", and without "/", "\" or a zero character. Anything else could
// reach outside the type's directory and is refused on both sides; dots elsewhere in a name
// ("run..1.xml") are a part of it like any other character.
bool IsBareFileName(const QString& name);
