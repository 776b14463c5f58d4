#pragma once

#include <QString>

namespace AcsEditor
{
// A name as the model's checks compare names: without surrounding blanks, in upper case.
inline QString ComparableName(const QString& name)
{
    return name.trimmed().toUpper();
}
} // namespace AcsEditor
