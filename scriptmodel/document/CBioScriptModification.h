/*
 * Holds a history entry as three texts that Serialize reads or writes and the accessors expose,
 * next to a version number of its own.
 */
#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
// One entry of a protocol's modification history.
class CBioScriptModification : public ISerializedClass, public ILoaderErrorHandler
{
public:
    // The version given to entries on writing; reading does not compare against it.
    static constexpr int kVersion = 2;

    CBioScriptModification() = default;
    CBioScriptModification(const CBioScriptModification& other) = default;
    CBioScriptModification& operator=(const CBioScriptModification& other) = default;
    ~CBioScriptModification() override = default;

    const char* GetClassName() const override { return "BioScriptModification"; }
    // ModificationVersion (written 2, read and ignored), Author, Comment, ModificationDate.
    bool Serialize(ISerializer* serializer) override;
    // Returns false for every node, so no unreadable part of an entry is accepted.
    bool HandleNode(const char* name, const char* value) override;

    const QString& GetAuthor() const { return m_strAuthor; }
    const QString& GetComment() const { return m_strComment; }
    const QString& GetModificationDate() const { return m_strModificationDate; }
    void SetAuthor(const QString& author) { m_strAuthor = author; }
    void SetComment(const QString& comment) { m_strComment = comment; }
    // Takes the text as it is, without checking that it forms a date.
    void SetModificationDate(const QString& date) { m_strModificationDate = date; }

private:
    // Has no setter and is not touched by reading, so it stays at kVersion.
    int m_nModificationVersion = kVersion;
    QString m_strAuthor;
    QString m_strComment;
    QString m_strModificationDate; // a date as text
};
} // namespace SCRIPTMODEL_NS
