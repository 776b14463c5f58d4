#include "CCheckedWay.h"

#include <QFile>

#include <cerrno>

namespace platform
{
namespace
{
// Whether the step found now is the one found then, as far as the owner rule and a reader of it
// can tell.
bool SameStep(const SFileStatus& then, const SFileStatus& now)
{
    return Unchanged(then, now) && then.owner == now.owner && then.permissions == now.permissions;
}
} // namespace

bool CCheckedWay::StillSo() const
{
    if (!IsComplete())
        return false;
    for (const SStep& step : m_steps) {
        SFileStatus now;
        errno = 0;
        const bool present = ReadNativeFileStatus(step.path, now, ELinks::NotFollowed);
        if (present != step.present || (!present && errno != ENOENT))
            return false;
        if (present && !SameStep(step.status, now))
            return false;
    }
    return true;
}

void CCheckedWay::Note(const QString& path, const SFileStatus& status)
{
    Add(SStep{QFile::encodeName(path), true, status});
}

void CCheckedWay::NoteMissing(const QString& path)
{
    Add(SStep{QFile::encodeName(path), false, SFileStatus()});
}

void CCheckedWay::Add(SStep step)
{
    // A step walked again (from "/" after a link, say) is looked at once, unless it changed
    // in between: then both are kept, and the way is never still so.
    for (const SStep& known : m_steps) {
        if (known.path == step.path && known.present == step.present
            && (!step.present || SameStep(known.status, step.status)))
            return;
    }
    m_steps.push_back(std::move(step));
}
} // namespace platform
