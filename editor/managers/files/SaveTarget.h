#pragma once

#include <QString>

class ISignatureTool;

// What has the name that a definition set is about to be saved under, and why a save is refused
// for it. The definition editors replace only what they can keep in their backup folder: an
// older version of the same set, or, when overwriting is asked for, another set.
namespace AcsEditor
{
enum class ESaveTarget
{
    Free,          // nothing has the name
    OlderVersion,  // an older version of the same set
    HigherVersion, // the same set at the version the save would give it, or a higher one
    OtherSet,      // a set of another name
    Unsigned,      // a file without a valid signature
    NotChecked,    // a file whose signature this installation cannot check (WithSigningFault)
    Unreadable,    // a signed file that reads as no set
    NotAFile       // a link, a folder or anything but a plain file
};

// The set that the folder's last reading took from the file at the name; an empty name when it
// read none there.
struct SListedSet
{
    QString name;
    int version = 0;
};

// What has the name at path, for a save of the set setName as newVersion. The listing decides
// for a plain file; a file it did not read is checked with the tool for its signature.
ESaveTarget FindSaveTarget(const QString& path, const SListedSet& listed, const QString& setName, int newVersion,
                           ISignatureTool& tool);

// Whether a save may move what has the name into the backup folder and put the new file there.
bool IsReplaceable(ESaveTarget target, bool overwrite);

// The reason, for the user, why a save of a set of the kind ("Assay Parameter Set") is refused
// for what has the name at path; otherName is the set found there. Empty for a free name and an
// older version; the caller words a higher version itself.
QString SaveTargetRefusal(ESaveTarget target, const QString& path, const QString& setKind, const QString& otherName);
} // namespace AcsEditor
