#pragma once

#include <QString>

namespace AcsEditor
{
// One existing assay definition file as the editor model read it: where it lies, the definition's
// name and package (its header's ScriptName and Application), its version, whether it is
// authentic and the date of its last history entry ("dd.MM.yyyy").
struct CAssayDefinitionFileInfo
{
    QString m_strFilePath;
    QString m_strName;
    QString m_strPackage;
    int m_nVersion = 0;
    bool m_bAuthentic = false;
    QString m_strDate;
};
} // namespace AcsEditor
