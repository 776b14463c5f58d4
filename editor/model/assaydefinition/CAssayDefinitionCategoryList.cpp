/*
 * Files copies of assay definitions under category names; Add calls AddName before AddEntry, so a
 * category's name list and its entries stay in step.
 */
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

bool CAssayDefinitionCategory::AddName(const QString& definitionName)
{
    if (m_names.contains(definitionName))
        return false;
    m_names.append(definitionName);
    return true;
}

bool CAssayDefinitionCategory::AddEntry(const QString& definitionName, const CAssayDefinition& definition)
{
    if (!m_names.contains(definitionName))
        return false;
    m_entries.append({definitionName, definition});
    return true;
}

bool CAssayDefinitionCategoryList::Add(const QString& categoryName, const QString& definitionName,
                                       const CAssayDefinition& definition)
{
    // A name already filed stops at AddName, so no second entry is appended.
    if (CAssayDefinitionCategory* category = FindCategory(categoryName))
        return category->AddName(definitionName) && category->AddEntry(definitionName, definition);
    // The category is filled before it is appended, so a refusal leaves the list unchanged.
    CAssayDefinitionCategory category(categoryName);
    if (!category.AddName(definitionName) || !category.AddEntry(definitionName, definition))
        return false;
    m_categories.append(category);
    return true;
}

// The pointer goes into m_categories, so it must not be kept across a change of that list.
CAssayDefinitionCategory* CAssayDefinitionCategoryList::FindCategory(const QString& categoryName)
{
    for (CAssayDefinitionCategory& category : m_categories)
        if (category.GetName() == categoryName)
            return &category;
    return nullptr;
}
