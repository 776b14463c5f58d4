/*
 * Builds a two-level tree from a flat list of normalization definitions, grouped by application.
 * Populate finds or creates the group for each definition, and AddDefinitionItem hangs a leaf with
 * the full copy beneath it, so a picked item can be read without the source list.
 */
#include "CNormalizationDefinitionModel.h"

#include <QVariant>

namespace AcsEditor
{
CNormalizationDefinitionModel::CNormalizationDefinitionModel(QObject* parent) : QStandardItemModel(parent)
{
    qRegisterMetaType<CNormalizationDefinition>("CNormalizationDefinition");
}

CNormalizationDefinitionModel::~CNormalizationDefinitionModel() = default;

void CNormalizationDefinitionModel::Populate(QList<CNormalizationDefinition> definitions)
{
    clear();
    QStandardItem* root = invisibleRootItem();
    for (const CNormalizationDefinition& definition : std::as_const(definitions)) {
        const QString application = definition.GetHeader().GetApplication();
        // The lookup makes the grouping independent of sorting: applications X, Y, X give two
        // groups, with both X definitions under the first.
        QStandardItem* group = FindChildByText(root, application);
        if (!group) {
            group = new QStandardItem(application);
            // Clearing the flags leaves the group enabled, so it can still be expanded.
            group->setFlags(group->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
            root->appendRow(group);
        }
        AddDefinitionItem(group, definition);
    }
    // Attached views rebuild from the new tree.
    beginResetModel();
    endResetModel();
}

QStandardItem* CNormalizationDefinitionModel::FindChildByText(const QStandardItem* parent, const QString& text)
{
    if (!parent)
        return nullptr;
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (child && child->text() == text)
            return child;
    }
    return nullptr;
}

void CNormalizationDefinitionModel::AddDefinitionItem(QStandardItem* group, const CNormalizationDefinition& definition)
{
    if (!group)
        return;
    auto* item = new QStandardItem(definition.GetHeader().GetScriptName());
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The copy is independent of the list, which may go away after Populate.
    item->setData(QVariant::fromValue(definition), DefinitionRole);
    group->appendRow(item);
}
} // namespace AcsEditor

#include "moc_CNormalizationDefinitionModel.cpp"
