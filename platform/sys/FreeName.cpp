#include "FreeName.h"

#include <cerrno>

namespace platform
{
SFreeName TakeFirstFreeName(int count, const std::function<int(int number)>& take)
{
    SFreeName result;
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
} // namespace platform
