#pragma once

#include <QString>
#include <QStringList>

class COutputRackFormat;

namespace AcsEditor
{
// The output rack format and the cycler file format of the edited assay parameter set, and what
// the selected assay definition offers of them.
class IApsFormats
{
public:
    virtual ~IApsFormats() = default;

    virtual QString GetOutputFormat() = 0;
    virtual void SetOutputFormat(const QString& format) = 0;
    virtual QString GetCyclerFileFormat() = 0;
    virtual void SetCyclerFileFormat(const QString& format) = 0;

    // The rack types of the selected definition's output category, the last registered first.
    virtual void LoadOutputFormatsForAssayDefinition() = 0;
    virtual const QStringList& GetDefinitionOutputFormats() const = 0;
    // The entry named by the selected definition's output category (null without a definition).
    virtual const COutputRackFormat* GetOutputRackFormatForAssayDefinition() = 0;
    virtual bool ValidateOutputFormat(QString& message) = 0;

    // Until the user has chosen a cycler file format that the definition offers a choice of,
    // the set is not valid for saving.
    virtual bool IsCyclerFileFormatToChoose() const = 0;
    virtual void ConfirmCyclerFileFormat() = 0;
    // The edited set's format and the choice still owed.
    virtual bool ValidateCyclerFileFormatOfEditedSetAndChoice(QString& message) = 0;

    // The note on dyes for a cycler file format (empty for most).
    static QString GetCyclixQDyeNote(const QString& cyclerFileFormat);
};
} // namespace AcsEditor
