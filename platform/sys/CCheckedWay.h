#pragma once

#include "FileStatus.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform
{
// The steps an opening under the owner rule examined on its way to a file (CFolder::OpenOwnFile),
// each by its path as the opening reached it (links resolved, every folder before it a step of its
// own) and what it was there, or that nothing had the name. What such an opening decides follows
// from these alone: the kind, owner and mode of each step, which file each step is (a link's target
// is fixed with the link), and a file's contents with its times of change. So while each step is
// still what it was, the opening would end as it ended: StillSo tells that with one status call per
// step, in the order they were walked, opening nothing. A step another account could change would
// have changed its owner or mode first, so nothing it could do since goes unseen.
class CCheckedWay
{
public:
    // Whether the way holds every step the opening decided by: it ended on what the steps tell
    // (the file opened, a name missing, a step refused by the rule), not on a call that failed
    // (its rights, too many open files, the disk).
    bool IsComplete() const { return m_bComplete && !m_steps.empty(); }
    // Whether every step is still what it was: the same file of the same kind, owner and mode
    // (a file other than a folder also unchanged in size and times), and a missing name still
    // missing. False for a way that is not complete.
    bool StillSo() const;
    qsizetype StepCount() const { return qsizetype(m_steps.size()); }

    // For the openings that record their way: the step at the path was found so; nothing had the
    // name; the opening ended on a failed call.
    void Note(const QString& path, const SFileStatus& status);
    void NoteMissing(const QString& path);
    void NoteFailure() { m_bComplete = false; }

private:
    struct SStep
    {
        QByteArray path;
        bool present = false;
        SFileStatus status;
    };
    void Add(SStep step);

    std::vector<SStep> m_steps;
    bool m_bComplete = true;
};
} // namespace platform
