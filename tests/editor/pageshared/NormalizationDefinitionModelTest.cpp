/*
 * Checks how a flat list of normalization definitions becomes a tree of two levels, with a group
 * for each application and the definitions as items below it. The tests build their input with a
 * small helper, hand it to Populate, and read the result back either as one line of text or as a
 * definition taken from an item through its own data role. Each Populate replaces the earlier
 * content, so one model can go through several cases in a row. The static functions for finding
 * and adding items work directly on the model's items, starting at the invisible root.
 */
#include "editor/pageshared/CNormalizationDefinitionModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItem>

#include <gtest/gtest.h>

namespace NormalizationDefinitionModelTests
{
using AcsEditor::CNormalizationDefinitionModel;

CNormalizationDefinition Definition(const QString& application, const QString& script, const QString& unit = {})
{
    CNormalizationDefinition definition;
    definition.GetHeader().SetApplication(application);
    definition.GetHeader().SetScriptName(script);
    definition.SetConcentrationUnit(unit);
    return definition;
}

// The tree as "group: item, item; group: ...".
QString Tree(const CNormalizationDefinitionModel& model)
{
    // A group "DNA" with the items N1 and N3 gives "DNA: N1, N3", and a group without a name
    // starts with the colon. An empty model gives an empty string.
    QStringList groups;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex group = model.index(row, 0);
        QStringList items;
        for (int child = 0; child < model.rowCount(group); ++child)
            items << model.index(child, 0, group).data().toString();
        groups << group.data().toString() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return groups.join(QStringLiteral("; "));
}

CNormalizationDefinition DefinitionOf(const QModelIndex& item)
{
    // value() yields a default definition when the role holds nothing, so whether a definition is
    // there at all has to be checked on the variant itself.
    return item.data(CNormalizationDefinitionModel::DefinitionRole).value<CNormalizationDefinition>();
}

TEST(NormalizationDefinitionModel, GroupsTheDefinitionsByApplication)
{
    struct SCase
    {
        const char* name;
        QList<CNormalizationDefinition> definitions;
        const char* tree;
    };
    // Groups come in the order in which their application first appears: in the second case N3
    // joins the DNA group although RNA came in between. Names are compared with case, and equal
    // script names are not merged.
    const SCase cases[] = {
        {"empty list", {}, ""},
        {"a shared application",
         {Definition("DNA", "N1"), Definition("RNA", "N2"), Definition("DNA", "N3")},
         "DNA: N1, N3; RNA: N2"},
        {"applications differing in case", {Definition("DNA", "N1"), Definition("dna", "N2")}, "DNA: N1; dna: N2"},
        {"equal script names", {Definition("DNA", "N1"), Definition("DNA", "N1")}, "DNA: N1, N1"},
        {"no application", {Definition("", "N1"), Definition("DNA", "N2"), Definition("", "N3")}, ": N1, N3; DNA: N2"},
    };
    // One model serves all cases, so each expected tree also proves that nothing of the case
    // before is left.
    CNormalizationDefinitionModel model;
    // The tester follows the model's signals and ends the run as soon as they contradict its
    // structure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.Populate(row.definitions);
        EXPECT_EQ(Tree(model), QLatin1String(row.tree));
        // At least one reset must reach the views; the exact number is left open.
        EXPECT_GE(resets.count(), 1);
    }
}

TEST(NormalizationDefinitionModel, CarriesACopyOfEachDefinition)
{
    CNormalizationDefinitionModel model;
    // Application and script name are equal on purpose, so only the unit can tell the two items
    // apart.
    model.Populate({Definition("DNA", "N1", "ng/ul"), Definition("DNA", "N1", "copies")});
    const QModelIndex group = model.index(0, 0);
    const QModelIndex first = model.index(0, 0, group);
    const QModelIndex second = model.index(1, 0, group);

    // Groups are neither selectable nor editable and carry no definition; items are selectable only.
    EXPECT_FALSE(model.flags(group) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.flags(group) & Qt::ItemIsEditable);
    EXPECT_FALSE(group.data(CNormalizationDefinitionModel::DefinitionRole).isValid());
    EXPECT_TRUE(model.flags(first) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.flags(first) & Qt::ItemIsEditable);

    const QVariant value = first.data(CNormalizationDefinitionModel::DefinitionRole);
    EXPECT_EQ(CNormalizationDefinitionModel::DefinitionRole, 33);
    EXPECT_STREQ(value.metaType().name(), "CNormalizationDefinition");
    // Lookup by name works only for a registered type, so this also shows that the definition is
    // known to the meta type system under its plain name.
    EXPECT_EQ(QMetaType::fromName("CNormalizationDefinition"), QMetaType::fromType<CNormalizationDefinition>());
    // Two items of the same name, each with its own definition.
    EXPECT_EQ(DefinitionOf(first).GetConcentrationUnit(), QStringLiteral("ng/ul"));
    EXPECT_EQ(DefinitionOf(second).GetConcentrationUnit(), QStringLiteral("copies"));

    // The copy read back is independent of the model.
    CNormalizationDefinition copy = DefinitionOf(first);
    copy.SetConcentrationUnit(QStringLiteral("changed"));
    // The header is changed as well as the unit, so a header shared between copies would show up
    // here.
    copy.GetHeader().SetScriptName(QStringLiteral("changed"));
    EXPECT_EQ(DefinitionOf(first).GetConcentrationUnit(), QStringLiteral("ng/ul"));
    EXPECT_EQ(DefinitionOf(first).GetHeader().GetScriptName(), QStringLiteral("N1"));
    EXPECT_EQ(first.data().toString(), QStringLiteral("N1"));
}

TEST(NormalizationDefinitionModel, FindsChildrenByExactTextAndAddsOnlyUnderAGroup)
{
    CNormalizationDefinitionModel model;
    model.Populate({Definition("DNA", "N1"), Definition("DNA", "N2"), Definition("RNA", "N3")});
    QStandardItem* root = model.invisibleRootItem();
    QStandardItem* dna = CNormalizationDefinitionModel::FindChildByText(root, QStringLiteral("DNA"));
    // The item is dereferenced from here on, so a failed search has to stop the test.
    ASSERT_NE(dna, nullptr);
    EXPECT_EQ(dna->row(), 0);
    EXPECT_EQ(CNormalizationDefinitionModel::FindChildByText(root, QStringLiteral("dna")), nullptr);
    EXPECT_EQ(CNormalizationDefinitionModel::FindChildByText(dna, QStringLiteral("N2"))->row(), 1);
    // A definition item has no children; no parent finds nothing.
    EXPECT_EQ(CNormalizationDefinitionModel::FindChildByText(dna->child(0), QStringLiteral("N1")), nullptr);
    EXPECT_EQ(CNormalizationDefinitionModel::FindChildByText(nullptr, QStringLiteral("DNA")), nullptr);

    // The parent passed in decides the place, not the definition's own application: this one says
    // RNA and still lands below DNA.
    CNormalizationDefinitionModel::AddDefinitionItem(dna, Definition("RNA", "N4"));
    EXPECT_EQ(Tree(model), QStringLiteral("DNA: N1, N2, N4; RNA: N3"));
    // Without a parent nothing is added, not even at the top level.
    CNormalizationDefinitionModel::AddDefinitionItem(nullptr, Definition("RNA", "N5"));
    EXPECT_EQ(Tree(model), QStringLiteral("DNA: N1, N2, N4; RNA: N3"));

    // An empty list clears the groups too, along with the item added by hand above.
    model.Populate({});
    EXPECT_EQ(model.rowCount(), 0);
}
} // namespace NormalizationDefinitionModelTests
