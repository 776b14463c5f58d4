#pragma once

#include "editor/model/normalization/CNormalizationDefinition.h"

#include <QList>
#include <QMetaType>
#include <QStandardItemModel>
#include <QString>

// A definition travels in an item's data as a copy under this type name.
Q_DECLARE_METATYPE(CNormalizationDefinition)

class QStandardItem;

namespace AcsEditor
{
// The tree from which a normalization definition is picked: one group item per application text
// (neither selectable nor editable) and under it one item per definition, named by its script
// name, selectable but not editable, that carries a copy of the whole definition under
// DefinitionRole. Groups appear in the order their application first occurs in the list, and
// definitions keep the list order inside their group; texts compare exactly.
class CNormalizationDefinitionModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The role of the definition copy. Its number is fixed: the pages that read the definition
    // back ask for role 33.
    static constexpr int DefinitionRole = 33;

    explicit CNormalizationDefinitionModel(QObject* parent = nullptr);
    ~CNormalizationDefinitionModel() override;

    // Rebuilds the whole tree from the list and resets the model.
    void Populate(QList<CNormalizationDefinition> definitions);
    // The first child in column 0 of parent, in row order, whose text equals text exactly; null
    // when there is none (or no parent).
    static QStandardItem* FindChildByText(const QStandardItem* parent, const QString& text);
    // Appends an item for the definition under the group item; nothing without a group item.
    static void AddDefinitionItem(QStandardItem* group, const CNormalizationDefinition& definition);
};
} // namespace AcsEditor
