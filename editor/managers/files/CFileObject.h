#pragma once

#include <QString>

namespace AcsEditor
{
// An entry of a definition file manager: a copy of the definition with the name of the file it
// was read from and whether it passed the manager's check.
template<typename T>
class CFileObject : public T
{
public:
    CFileObject() = default;
    explicit CFileObject(const T& object) : T(object) {}

    // The file name relative to the manager's directory; empty for an object added without a file.
    QString m_fileName;
    // False when the object failed the manager's check and the manager keeps invalid objects.
    bool m_valid = true;
};
} // namespace AcsEditor
