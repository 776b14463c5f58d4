#pragma once

#include "SDyeTable.h"

#include <QList>
#include <QMultiMap>
#include <QString>
#include <QStringList>

#include <memory>

class CAssayDefinitionCategoryList;
class CExternalControl;
class COutPutRackFormatList;
class COutputRackFormat;

namespace AcsEditor
{
// The defaults and formats behind the edited assay parameter set: the output rack format list of
// the support folder, the output formats of each labware category, those of the selected
// definition, the plug-in's dyes and the output page's dye table, the definition category tree
// and the selected definition's external controls. It holds what the editing manager fills and
// answers from it; it reads no file and knows no edited set. GUI thread only.
class CApsEditFormats
{
public:
    CApsEditFormats();
    ~CApsEditFormats();
    CApsEditFormats(const CApsEditFormats&) = delete;
    CApsEditFormats& operator=(const CApsEditFormats&) = delete;

    // ---- The output rack format list ----
    COutPutRackFormatList& GetOutputRackFormatList() { return *m_outputRackFormatList; }
    const COutputRackFormat* GetOutputRackFormatByName(const QString& name) const;
    bool IsOutputRackFormatListLoaded() const { return m_outputRackFormatListLoaded; }
    void SetOutputRackFormatListLoaded(bool loaded) { m_outputRackFormatListLoaded = loaded; }

    // ---- Output formats: the rack types of each labware output category ----
    void ClearOutputFormats() { m_outputFormatsByCategory.clear(); }
    void AddOutputFormat(const QString& category, const QString& rackTypeId);
    // The rack types of the category, the last added first.
    QStringList GetOutputFormatsOfCategory(const QString& category) const;
    const QStringList& GetDefinitionOutputFormats() const { return m_definitionOutputFormats; }
    void SetDefinitionOutputFormats(const QStringList& formats) { m_definitionOutputFormats = formats; }

    // ---- Dyes ----
    // The plug-in's dyes (its option "DyesList").
    CDyeList& GetDyeList() { return m_pluginDyeList; }
    SDyeTable& GetDyeTable() { return m_table; }
    void ClearDyeTable();
    // Each dye whose name the table does not hold yet is added with the flag.
    void AddDyesToDyeTable(const CDyeList& dyes, bool flag);
    // The checked dyes of the table, in table order.
    CDyeList GetCheckedDyes() const;

    // ---- The selected definition's defaults ----
    const CAssayDefinitionCategoryList& GetAssayDefinitionCategories() const { return *m_definitionCategories; }
    void SetAssayDefinitionCategories(const CAssayDefinitionCategoryList& categories);
    // The cache of the selected definition's external controls (empty until first asked).
    QList<CExternalControl>& DefinitionControls() { return *m_definitionControls; }

private:
    std::unique_ptr<COutPutRackFormatList> m_outputRackFormatList;
    bool m_outputRackFormatListLoaded = true;
    QMultiMap<QString, QString> m_outputFormatsByCategory;
    QStringList m_definitionOutputFormats;
    CDyeList m_pluginDyeList;
    SDyeTable m_table;
    std::unique_ptr<CAssayDefinitionCategoryList> m_definitionCategories;
    std::unique_ptr<QList<CExternalControl>> m_definitionControls;
};
} // namespace AcsEditor
