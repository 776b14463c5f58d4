#pragma once

#include <QString>

namespace AcsEditor
{
// The editor's flags of the edited assay parameter set (normalization, custom pattern, standard
// dilution series) and the warnings kept on the set for the save page: a warning text is stored
// only while the warning is empty; an empty text clears it.
class IApsFlags
{
public:
    virtual ~IApsFlags() = default;

    virtual bool IsNormalizationUsed() const = 0;
    virtual void SetUseNormalization(bool on) = 0;
    virtual bool IsCustomPatternUsed() const = 0;
    virtual void SetUseCustomPattern(const bool& on) = 0;
    virtual bool IsStandardDilutionSeriesUsed() const = 0;
    virtual void SetUseStandardDilutionSeries(bool on) = 0;
    virtual QString GetNormalizationConcentrationUnit() const = 0;
    virtual void SetNormalizationConcentrationUnit(const QString& unit) = 0;

    virtual QString GetNameWarning() = 0;
    virtual void SetNameWarning(const QString& text) = 0;
    virtual QString GetFileNameWarning() = 0;
    virtual void SetFileNameWarning(const QString& text) = 0;
    virtual QString GetUIDWarning() = 0;
    virtual void SetUIDWarning(const QString& text) = 0;
    virtual QString GetPanelWarning() = 0;
    virtual void SetPanelWarning(const QString& text) = 0;
};
} // namespace AcsEditor
