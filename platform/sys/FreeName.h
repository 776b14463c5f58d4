#pragma once

#include <QString>

#include <functional>

namespace platform
{
// What TakeFirstFreeName did.
struct SFreeName
{
    int number = 0; // the number of the name taken; 0 when none was
    int error = 0;  // why none was: EEXIST when every name is taken, else the error of the failure
};

// Gives something the first free one of the names numbered 1 ... count: take(number) tries the
// name and answers 0 when it took it, EEXIST when the name is taken (the next one is tried), or
// the error number of a failure (no other name is tried). The one loop over numbered names: a
// name is never looked at before it is taken, so that another program taking it in between only
// sends the take on to the next one.
SFreeName TakeFirstFreeName(int count, const std::function<int(int number)>& take);

// The path of the first of the names nameAt(1) ... nameAt(count) that nothing has in the folder
// at directory (a dangling link counts as something), for a writer that is given a name (a
// printer, say) and makes the file there itself; the last name when every one is taken.
QString FirstFreePath(const QString& directory, int count, const std::function<QString(int number)>& nameAt);
} // namespace platform
