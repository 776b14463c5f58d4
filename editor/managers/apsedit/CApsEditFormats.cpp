/*
 * Keeps rack formats, dyes and definition defaults in memory and answers lookups from them. The
 * dye table is lists matched by index, so clearing and adding treat the dyes and their flags
 * together. The checked dyes are then picked by position.
 */
#include "CApsEditFormats.h"

#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/assay/CExternalControl.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include <algorithm>

namespace AcsEditor
{
CApsEditFormats::CApsEditFormats()
    : m_outputRackFormatList(std::make_unique<COutPutRackFormatList>())
    , m_definitionCategories(std::make_unique<CAssayDefinitionCategoryList>())
    , m_definitionControls(std::make_unique<QList<CExternalControl>>())
{}

CApsEditFormats::~CApsEditFormats() = default;

const COutputRackFormat* CApsEditFormats::GetOutputRackFormatByName(const QString& name) const
{
    return m_outputRackFormatList->FindOutputRackFormat(name);
}

void CApsEditFormats::AddOutputFormat(const QString& category, const QString& rackTypeId)
{
    // A multimap insert keeps earlier values, so a category gathers several rack types; the same
    // pair added twice is listed twice.
    m_outputFormatsByCategory.insert(category, rackTypeId);
}

QStringList CApsEditFormats::GetOutputFormatsOfCategory(const QString& category) const
{
    // The values of a key come the last inserted first.
    return m_outputFormatsByCategory.values(category);
}

void CApsEditFormats::ClearDyeTable()
{
    m_table.dyes.SetDyes({});
    m_table.checked.clear();
    m_table.initial.clear();
}

void CApsEditFormats::AddDyesToDyeTable(const CDyeList& dyes, bool flag)
{
    QList<CDye> table = m_table.dyes.GetDyes();
    for (const CDye& dye : dyes.GetDyes()) {
        // The search covers the dyes appended in this call too: adding A, B, A to an empty table
        // gives A, B, and the first A's details stay.
        const bool listed = std::any_of(table.cbegin(), table.cend(),
                                        [&dye](const CDye& entry) { return entry.GetName() == dye.GetName(); });
        if (listed)
            continue;
        table.append(dye);
        m_table.checked.append(flag);
        m_table.initial.append(flag);
    }
    m_table.dyes.SetDyes(table);
}

CDyeList CApsEditFormats::GetCheckedDyes() const
{
    CDyeList dyes;
    const QList<CDye>& table = m_table.dyes.GetDyes();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (m_table.checked.value(i))
            dyes.AddDye(table.at(i));
    }
    return dyes;
}

void CApsEditFormats::SetAssayDefinitionCategories(const CAssayDefinitionCategoryList& categories)
{
    // A caller may pass back the reference from GetAssayDefinitionCategories; the list is then not
    // assigned to itself.
    if (&categories != m_definitionCategories.get())
        *m_definitionCategories = categories;
}
} // namespace AcsEditor
