#pragma once

#include "CSetFolder.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ISerializedClass;
class ISignatureTool;
class IStorageInterface;

namespace AcsEditor
{
// A file of the set folder that a save backs up, with the date and the version its backup is
// named by (BackupFileName).
struct SBackedUpFile
{
    QString fileName;
    QString date;
    int version = 0;
};

// What one editor's save of a set gives the save sequence both editors share: the set, how it is
// written, how what was written is checked, and what of the set folder it backs up.
struct SSetSave
{
    // The user's name for the kind of set ("Assay Control Set"), for the reasons of a failure.
    QString kind;
    // The set's file name in the set folder, the set's name and the version the written file
    // holds.
    QString fileName;
    QString setName;
    int version = 0;
    // The writer, the root element, the set and the signature tool (WriteSignedTemporary).
    IStorageInterface* storage = nullptr;
    const char* rootName = nullptr;
    ISerializedClass* object = nullptr;
    ISignatureTool* tool = nullptr;
    // The older versions of the set at other names: they are moved into the backup folder.
    std::vector<SBackedUpFile> olderVersions;
    // The file at the set's file name that the save replaces (an older version of the set, or
    // another set where overwriting was asked for): it is kept in the backup folder while it
    // stays, and the new file replaces it in one rename. None where the name is free.
    std::optional<SBackedUpFile> replaced;
    // Whether what was written (bytes, read back from the temporary file at path) opens again as
    // a load opens it; why not, for the user, otherwise.
    std::function<bool(const QByteArray& bytes, const QString& path, QString& why)> opensAgain;
    // The version of the set setName that the bytes of a file hold; 0 for another set or none.
    std::function<int(const QByteArray& bytes, const QString& path)> versionOf;
};

// How a save ended.
enum class ESetSaveEnd
{
    Saved,        // the new file has the set's name
    Failed,       // nothing changed (the reason in failure)
    HigherVersion // another program put the set there meanwhile at the version or a higher one
};

struct SSetSaveResult
{
    ESetSaveEnd end = ESetSaveEnd::Failed;
    QString failure; // why it failed, for the user
};

// Saves a set into the set folder, opened once for the whole save, so that the set's name never
// holds a half-written, unsigned or unchecked file and is never empty:
// 1. the backup folder is opened under the owner rule (CSetFolder::Backup) where the save backs
//    up anything, and a backup folder that cannot be used refuses the save before anything is
//    written (BackupFolderRefusal: 200315 with its cause);
// 2. the set is written and signed into a temporary file beside its name (WriteSignedTemporary,
//    marked as replacing a file where it does), read back through its own descriptor and checked
//    as a load checks it (opensAgain);
// 3. just before the name is replaced, what has it is read: anything but a plain file stops the
//    save, and a file that holds the set at the version written or a higher one ends it as
//    HigherVersion;
// 4. the older versions at other names move into the backup folder, the file at the name is
//    kept there while it stays, and the new file replaces it in one rename (or takes the free
//    name);
// 5. a failure at any step moves the moved files back, between the very folders they were moved
//    between, and removes the temporary file.
SSetSaveResult SaveSet(CSetFolder& folder, const SSetSave& save);
} // namespace AcsEditor
