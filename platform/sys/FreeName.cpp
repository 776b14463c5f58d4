/*
 * Walks numbered names in order until one can be taken; FirstFreePath reuses that walk with a take
 * that only looks and makes nothing.
 */
#include "FreeName.h"

#include "CFolder.h"

#include <cerrno>

namespace platform
{
SFreeName TakeFirstFreeName(int count, const std::function<int(int number)>& take)
{
    SFreeName result;
    // This also stands when count is below 1 and nothing is tried.
    result.error = EEXIST;
    for (int number = 1; number <= count; ++number) {
        const int error = take(number);
        if (error == 0) {
            result.number = number;
            result.error = 0;
            return result;
        }
        if (error != EEXIST) {
            result.error = error;
            return result;
        }
    }
    return result;
}
QString FirstFreePath(const QString& directory, int count, const std::function<QString(int number)>& nameAt)
{
    const CFolder folder = CFolder::Open(directory, nullptr, CTrustedOwners::Anyone());
    // With names 1 and 2 of 3 present, the answers are EEXIST, EEXIST and 0, so number is 3.
    const SFreeName free = TakeFirstFreeName(count,
                                             [&](int number) { return folder.NameTaken(nameAt(number)) ? EEXIST : 0; });
    return directory + QLatin1Char('/') + nameAt(free.number > 0 ? free.number : count);
}
} // namespace platform
