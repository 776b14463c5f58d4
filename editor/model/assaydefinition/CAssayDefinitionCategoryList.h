#pragma once

#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/common/WildcardPattern.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A definition filed under a category: its name and a copy of it.
struct SAssayDefinitionCategoryEntry
{
    QString name;
    CAssayDefinition definition;
};

// The definitions filed under one category name, in order of filing; a
// definition name is filed once.
class CAssayDefinitionCategory
{
public:
    explicit CAssayDefinitionCategory(const QString& name = QString()) : m_strName(name) {}

    const QString& GetName() const { return m_strName; }
    // Appends the definition name; false when the category holds it already.
    bool AddName(const QString& definitionName);
    // Appends a copy of the definition; false unless its name was added first.
    bool AddEntry(const QString& definitionName, const CAssayDefinition& definition);
    QStringList GetNames() const { return m_names; }
    QList<SAssayDefinitionCategoryEntry> GetEntries() const { return m_entries; }

private:
    QString m_strName;
    QStringList m_names;
    QList<SAssayDefinitionCategoryEntry> m_entries;
};

// The categories of the loaded definitions, for the definition managers'
// selection tree. Names compare exactly (case-sensitive).
class CAssayDefinitionCategoryList
{
public:
    // Files the definition under the category, making the category when it is
    // new; false (and nothing changed) when the category holds the name already.
    bool Add(const QString& categoryName, const QString& definitionName, const CAssayDefinition& definition);
    // The category of that name, or null.
    CAssayDefinitionCategory* FindCategory(const QString& categoryName);
    QList<CAssayDefinitionCategory> GetCategoryList() const { return m_categories; }
    void Clear() { m_categories.clear(); }

private:
    QList<CAssayDefinitionCategory> m_categories;
};
