// The package and protocol pages over a context of doubles: what the context's manager answers is
// what the page shows, and what the user does reaches the manager and the frame of the context.
#include "tests/editor/contract/PageContextDoubles.h"

#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CSecondDialog.h"

#include "ZELGUIControls/CRadioButton.h"
#include "ZELGUIControls/CZELComboBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTableView>

namespace AcsPagesOverDoublesTests
{
using AcsEditor::CFirstDialog;
using AcsEditor::CSecondDialog;
using AcsEditor::IPage;
using PageContextDoubles::SPageContextDoubles;
using ::testing::Return;

// A missing child fails the test with its name but does not stop it: the helper still returns null
// to the caller.
template<class TChild>
TChild* Child(const QWidget& page, const char* name)
{
    auto* child = page.findChild<TChild*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Takes the texts in index order, so one comparison covers the entries, their order and a blank
// one among them.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

TEST(AcsPagesOverDoubles, ThePackagePageOffersTheManagersPackagesAndStoresTheChoiceInItsSet)
{
    SPageContextDoubles doubles;
    // Both the list and the edited set are filled before the page exists, so the first Populate
    // already has a choice to show.
    doubles.acs.m_processManager.GetCategoryList() << QStringLiteral("Virology") << QStringLiteral("Blood");
    doubles.acs.m_edited.SetProcessCategory(QStringLiteral("Blood"));
    QWidget frame;
    CFirstDialog page(doubles.Context(), &frame);
    EXPECT_EQ(&page.GetProcessManager(), &doubles.acs.m_processManager);
    page.Populate(IPage::PopulateShow);

    auto* combo = Child<CZELComboBox>(page, "SelectPackageCombo");
    // The page puts a blank entry ahead of the manager's packages, which moves each of them up by
    // one: Virology is index 1, Blood is index 2.
    EXPECT_EQ(Items(*combo), (QStringList{QString(), QStringLiteral("Virology"), QStringLiteral("Blood")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Blood"));
    EXPECT_TRUE(Child<CRadioButton>(page, "SelectPackageRadio")->isChecked());
    // Filling the combo and selecting Blood must not count as a choice by the user, so the host
    // has heard nothing yet.
    EXPECT_TRUE(doubles.host.m_calls.isEmpty());

    // Index 1 is Virology because of the blank entry at 0. The change is written to the set and
    // then asks the host for exactly one refresh.
    combo->setCurrentIndex(1);
    EXPECT_EQ(doubles.acs.m_edited.GetProcessCategory(), QStringLiteral("Virology"));
    EXPECT_EQ(doubles.host.m_calls, QStringList{QStringLiteral("Populate 1")});
}

TEST(AcsPagesOverDoubles, TheProtocolPageListsTheManagersProtocolsAndHandsItTheChosenOne)
{
    SPageContextDoubles doubles;
    doubles.acs.m_scriptNames << QStringLiteral("Extract A") << QStringLiteral("Extract B");
    doubles.acs.m_scriptICFlags << true << false;
    // The double names row 1 as the current protocol, so Extract B has to come up selected; the
    // click further down takes the other row.
    ON_CALL(doubles.acs, IndexOfScriptName()).WillByDefault(Return(1));
    EXPECT_CALL(doubles.acs, SetProtocol(QStringLiteral("Extract A"))).Times(1);
    QWidget frame;
    CSecondDialog page(doubles.Context(), &frame);
    page.Populate(IPage::PopulateShow);

    auto* table = Child<QTableView>(page, "ProtocolTableView");
    const QAbstractItemModel* model = table->model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Extract A"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("Extract B"));
    ASSERT_TRUE(table->selectionModel()->hasSelection());
    EXPECT_EQ(table->selectionModel()->selectedIndexes().first().row(), 1);

    // Selecting a row does not emit clicked, so the signal is sent by hand. The selection goes
    // first, so that row 0 is already the selected one when the page's handler runs.
    table->selectRow(0);
    emit table->clicked(model->index(0, 0));
    EXPECT_TRUE(doubles.host.m_calls.contains(QStringLiteral("Populate 1")));
}
} // namespace AcsPagesOverDoublesTests
