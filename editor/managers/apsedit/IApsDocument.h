#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class CAssayParameterSetEDT;

namespace AcsEditor
{
// The edited assay parameter set and its identity and document values, with the checks of its
// names and texts, as the pages read and change them. Without an edited set a getter either
// makes a new set or answers a fixed default, and a setter either makes a new set or does
// nothing (CAssayParameterSetManagerEDT says which).
class IApsDocument
{
public:
    virtual ~IApsDocument() = default;

    // Never null: makes a new set when there is none.
    virtual CAssayParameterSetEDT* GetEditedAssayParameterSet() = 0;
    virtual bool HasEditedAssayParameterSet() const = 0;

    virtual QString GetAssayParameterSetName() = 0;
    // The same name takes the file name; another name derives the default file name.
    virtual void SetNameAndFileName(const QString& name, const QString& fileName) = 0;
    virtual QString GetFileName() = 0;
    virtual QString GetUID() = 0;
    virtual void SetUID(const QString& uid) = 0;
    virtual QString GetAuthor() = 0;
    virtual void SetAuthor(const QString& author) = 0;
    virtual QString GetComment() = 0;
    virtual void SetComment(const QString& comment) = 0;
    virtual QDateTime GetChangeDate() = 0;
    virtual void SetChangeDate(const QDateTime& date) = 0;
    virtual QString GetVersion() = 0;
    virtual void SetVersion(const QString& version) = 0;
    virtual bool IsReadOnly() = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // The GUI category; "" without an edited set.
    virtual QString GetPackageName() const = 0;
    // Answers the category's check code (0 valid).
    virtual int SetPackageName(const QString& name) = 0;
    virtual QString GetAssayDefinitionName() = 0;
    virtual void SetAssayDefinitionName(const QString& name) = 0;
    virtual bool HasAssayDefinitionName() = 0;
    virtual QString GetAssayControlSetName() = 0;
    virtual void SetAssayControlSetName(const QString& name) = 0;

    // 0 valid; 1 to 5 the name's display rules; 6 a maker-standard set under its name that the
    // user may not change; 7 a name in use; 8 an empty name.
    virtual int ValidateAssayParameterSetName() = 0;
    virtual QString GetNameErrorText(int code) = 0;
    virtual bool IsAuthorValid() = 0;
    virtual bool IsCommentValid() = 0;
    virtual QString GetCommentRuleText() = 0;
    // An empty UID is valid; otherwise no conflict and the display check.
    virtual bool IsUIDValid() = 0;
    // The set's file-name rules and, for a file of the set directory, its version.
    virtual bool ValidateFileName() = 0;

    // How the pages show the change date.
    static QString GetDisplayDateFormat() { return QStringLiteral("dd.MM.yyyy"); }
};
} // namespace AcsEditor
