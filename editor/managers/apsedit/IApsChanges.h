#pragma once

#include <QString>

namespace AcsEditor
{
// The change tracking of the edited assay parameter set against its snapshot, and its versions.
class IApsChanges
{
public:
    virtual ~IApsChanges() = default;

    virtual bool HasChanges() = 0;
    // Whether the set differs from what it was when it was made, opened or last saved in anything
    // a save writes; an Author the editor emptied itself as it opened the set is no change until
    // another one is typed. Cancel and the close of the editor ask exactly then (and for a set
    // never saved).
    virtual bool HasUnsavedChanges() = 0;
    // True for a set not loaded from a file; for a loaded set, whether anything but the values
    // the user may change freely differs from the snapshot.
    virtual bool HasContentChanges() = 0;
    virtual QString GetNewVersionText() = 0;
    virtual bool IsOutdatedVersion() = 0;
    virtual void SetNextVersion() = 0;
};
} // namespace AcsEditor
