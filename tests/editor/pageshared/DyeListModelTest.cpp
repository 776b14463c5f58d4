/*
 * Tests two list models, one for plain and one for ABI dyes, that work on one shared table: a list
 * of dyes with two parallel lists of flags. Each model shows only its own kind, so a row must be
 * translated into a place in the shared list before a dye or flag is touched. The fixture mixes
 * both kinds, and the tests act through one model and check the table or the other model. Changing
 * and removing need a selected row first, while adding does not. Adding or changing is refused
 * when another listed dye equals the new one.
 */
#include "editor/managers/apsedit/SDyeTable.h"
#include "editor/model/dyes/CABIInfo.h"
#include "editor/model/dyes/CDye.h"
#include "editor/pageshared/CABIDyeListModel.h"
#include "editor/pageshared/CDyeListModel.h"

#include <QBrush>
#include <QFont>

#include <gtest/gtest.h>

namespace AcsEditor
{
namespace
{
using DyeTable = CDyeListModel::DyeTable;

CDye Plain(const QString& name)
{
    return CDye(name);
}

// The quencher and description are derived from the detector, so "A2" gives "Q-A2" and "D-A2" and
// each column can be told apart. No name is set on the dye, yet the tests expect GetName to answer
// the detector.
CDye ABI(const QString& detector, const QString& reporter, const QString& comments = QString())
{
    CABIInfo info;
    info.SetDetector(detector);
    info.SetReporter(reporter);
    info.SetQuencher(QStringLiteral("Q-") + detector);
    info.SetDescription(QStringLiteral("D-") + detector);
    info.SetComments(comments);
    info.SetSequence(QStringLiteral("ACGT"));
    CDye dye;
    dye.SetDyeInfo(&info);
    return dye;
}

struct SEntry
{
    CDye dye;
    bool checked;
    bool editable;
};

// The place in the list ties a dye to its flags, so the loop adds one element to all three lists
// for each entry. The editable flag is stored in the list called initial.
DyeTable Table(const QList<SEntry>& entries)
{
    DyeTable table;
    QList<CDye> dyes;
    for (const SEntry& entry : entries) {
        dyes << entry.dye;
        table.checked << entry.checked;
        table.initial << entry.editable;
    }
    table.dyes.SetDyes(dyes);
    return table;
}

QStringList Names(const DyeTable& table)
{
    QStringList names;
    for (const CDye& dye : table.dyes.GetDyes())
        names << dye.GetName();
    return names;
}

// The interleaved list of plain and ABI dyes: P1, A1 (ABI), P2, A2 (ABI), P3, with their own
// check and editable flags.
class DyeListModelTest : public ::testing::Test
{
protected:
    // The kinds alternate so that a model's row differs from the place in the list: plain rows 0,
    // 1, 2 are places 0, 2, 4, and ABI rows 0, 1 are places 1, 3. Code that mixes up the two
    // numbers fails in the tests below.
    DyeTable m_table = Table({{Plain(QStringLiteral("P1")), true, true},
                              {ABI(QStringLiteral("A1"), QStringLiteral("R1")), false, true},
                              {Plain(QStringLiteral("P2")), false, false},
                              {ABI(QStringLiteral("A2"), QStringLiteral("R2")), true, false},
                              {Plain(QStringLiteral("P3")), true, true}});
    // Both models point to m_table, which must stay declared above them so that it is created
    // before them and destroyed after them.
    CDyeListModel m_plain{nullptr, &m_table};
    CABIDyeListModel m_abi{nullptr, &m_table};
};

TEST_F(DyeListModelTest, EachModelShowsItsKindInListOrder)
{
    EXPECT_EQ(m_plain.rowCount(), 3);
    EXPECT_EQ(m_plain.columnCount(), 2);
    EXPECT_EQ(m_abi.rowCount(), 2);
    EXPECT_EQ(m_abi.columnCount(), 7);
    // A valid parent index has no rows or columns below it, as Qt expects of a table.
    EXPECT_EQ(m_plain.rowCount(m_plain.index(0, 0)), 0);
    EXPECT_EQ(m_abi.columnCount(m_abi.index(0, 0)), 0);

    EXPECT_EQ(m_plain.data(m_plain.index(1, 1)).toString(), QStringLiteral("P2"));
    // Column 0 carries only the check box: its text is empty, and the columns beside it give no
    // check state.
    EXPECT_EQ(m_plain.data(m_plain.index(1, 0)).toString(), QString());
    EXPECT_EQ(m_plain.data(m_plain.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m_plain.data(m_plain.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(m_plain.data(m_plain.index(1, 1), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(m_plain.data(m_plain.index(3, 1)).isValid());

    // The blanks are column 0 with the check box and column 5, the comments, which the helper
    // leaves empty unless they are passed.
    const QStringList second = {
        QString(), QStringLiteral("A2"),  QStringLiteral("R2"), QStringLiteral("Q-A2"), QStringLiteral("D-A2"),
        QString(), QStringLiteral("ACGT")};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(m_abi.data(m_abi.index(1, column)).toString(), second[column]) << column;
    EXPECT_EQ(m_abi.data(m_abi.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);

    // The look of every cell: alternating rows, left and vertically centred.
    EXPECT_EQ(m_plain.data(m_plain.index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(230, 239, 249));
    EXPECT_EQ(m_abi.data(m_abi.index(1, 3), Qt::BackgroundRole).value<QBrush>().color(), QColor(243, 247, 252));
    EXPECT_EQ(m_plain.data(m_plain.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // The flags lack Qt::ItemIsEditable, so a text cannot be edited in its cell; dyes are altered
    // through ChangeDye.
    EXPECT_EQ(m_plain.flags(m_plain.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

TEST_F(DyeListModelTest, CheckBoxOfARowSetsTheFlagOfItsDyeInTheList)
{
    // The second plain row is the third dye of the list.
    EXPECT_TRUE(m_plain.setData(m_plain.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(m_table.checked, QList<bool>({true, false, true, true, true}));
    // ABI row 1 is A2 at place 3, so the fourth flag goes from true to false and the change made
    // through the plain model stays.
    EXPECT_TRUE(m_abi.setData(m_abi.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(m_table.checked, QList<bool>({true, false, true, false, true}));
    // Only the check state can be set. An edit of the text and an invalid index are both refused
    // and leave the table alone.
    EXPECT_FALSE(m_plain.setData(m_plain.index(0, 1), QStringLiteral("X"), Qt::EditRole));
    EXPECT_FALSE(m_plain.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Names(m_table), QStringList({"P1", "A1", "P2", "A2", "P3"}));
}

TEST_F(DyeListModelTest, GetDyeAtRowGivesTheDyeOfTheKindAndItsPlace)
{
    // The start value is one that no call answers, so a position that was not written would be
    // noticed.
    int position = -7;
    ASSERT_NE(m_plain.GetDyeAtRow(2, CDyeListModel::PlainDye, &position), nullptr);
    EXPECT_EQ(position, 4);
    // The kind comes from the argument and not from the model, so the plain model can also find an
    // ABI dye: its second one is at place 3.
    ASSERT_NE(m_plain.GetDyeAtRow(1, CDyeListModel::ABIDye, &position), nullptr);
    EXPECT_EQ(position, 3);
    // There is no third ABI dye, so the result is null and the position is set to -1 rather than
    // left at the earlier 3.
    EXPECT_EQ(m_plain.GetDyeAtRow(2, CDyeListModel::ABIDye, &position), nullptr);
    EXPECT_EQ(position, -1);
    // The position pointer may be left out.
    EXPECT_EQ(m_plain.GetDyeAtRow(-1, CDyeListModel::PlainDye), nullptr);
    EXPECT_EQ(m_plain.GetDyeAtRow(5, CDyeListModel::PlainDye), nullptr);
}

// Removal takes the selected row's dye with both its flags; the others keep theirs. A locked
// dye is never removed.
TEST_F(DyeListModelTest, RemovalKeepsTheFlagsOfTheOtherDyes)
{
    m_plain.SetSelectedRow(1); // P2, locked
    EXPECT_FALSE(m_plain.RemoveSelectedDye());
    EXPECT_EQ(m_table.dyes.GetDyes().size(), 5);

    m_plain.SetSelectedRow(0); // P1
    EXPECT_TRUE(m_plain.RemoveSelectedDye());
    // Removal clears the selection, so a row has to be selected again before the next removal.
    EXPECT_EQ(m_plain.GetSelectedRow(), -1);
    EXPECT_EQ(Names(m_table), QStringList({"A1", "P2", "A2", "P3"}));
    // Before the removal the flags were true, false, false, true, true. Only the first, which
    // belonged to P1, is gone and the rest move up by one.
    EXPECT_EQ(m_table.checked, QList<bool>({false, false, true, true}));
    EXPECT_EQ(m_table.initial, QList<bool>({true, false, false, true}));

    m_abi.SetSelectedRow(0); // A1
    EXPECT_TRUE(m_abi.RemoveSelectedDye());
    EXPECT_EQ(Names(m_table), QStringList({"P2", "A2", "P3"}));
    EXPECT_EQ(m_table.checked, QList<bool>({false, true, true}));
    EXPECT_EQ(m_table.initial, QList<bool>({false, false, true}));
    // The plain model removed nothing this time, but it still has to count two rows and find P3 at
    // its row 1, which is now place 2 of the list.
    EXPECT_EQ(m_plain.rowCount(), 2);
    EXPECT_EQ(m_plain.data(m_plain.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m_abi.data(m_abi.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(m_abi.IsDyeEditable(0));
    EXPECT_TRUE(m_plain.IsDyeEditable(1));
}

// Every duplicate test uses the dyes' equality: the same name, or ABI details with the same
// detector or reporter.
struct SAddCase
{
    const char* what;
    bool abiModel;
    CDye dye;
    bool added;
};

// The parameter comes in through WithParamInterface because the fixture is already a
// ::testing::Test; TestWithParam would add a second one.
class DyeAddTest : public DyeListModelTest, public ::testing::WithParamInterface<SAddCase>
{};

TEST_P(DyeAddTest, AddsUnlessAnEqualDyeIsListed)
{
    const SAddCase& param = GetParam();
    CDyeListModel& model = param.abiModel ? m_abi : m_plain;
    // Read before the call, as the model counts its rows from the shared table and the old number
    // is needed for the comparison.
    const int rows = model.rowCount();
    EXPECT_EQ(model.AddDye(param.dye), param.added) << param.what;
    const qsizetype size = param.added ? 6 : 5;
    EXPECT_EQ(m_table.dyes.GetDyes().size(), size) << param.what;
    // Both flag lists must grow together with the dyes, or the flags of later rows would belong to
    // the wrong dye.
    EXPECT_EQ(m_table.checked.size(), size);
    EXPECT_EQ(m_table.initial.size(), size);
    EXPECT_EQ(model.rowCount(), rows + (param.added ? 1 : 0));
    if (param.added) {
        // A new dye goes to the end of the list and starts out checked and editable.
        EXPECT_TRUE(m_table.checked.last());
        EXPECT_TRUE(m_table.initial.last());
    }
}

// The comparison crosses the kinds: a plain "A1" clashes with a detector, and a detector "P3"
// clashes with a plain name. For two ABI dyes a shared reporter is enough, so A3 with R1 is
// refused although its detector is new.
INSTANTIATE_TEST_SUITE_P(
    Cases, DyeAddTest,
    ::testing::Values(SAddCase{"a new plain name", false, Plain(QStringLiteral("P4")), true},
                      SAddCase{"a plain name listed", false, Plain(QStringLiteral("P2")), false},
                      SAddCase{"a plain name equal to a detector", false, Plain(QStringLiteral("A1")), false},
                      SAddCase{"plain names are case-sensitive", false, Plain(QStringLiteral("p1")), true},
                      SAddCase{"a new ABI dye", true, ABI(QStringLiteral("A3"), QStringLiteral("R3")), true},
                      SAddCase{"a shared reporter", true, ABI(QStringLiteral("A3"), QStringLiteral("R1")), false},
                      SAddCase{"a detector equal to a plain name", true,
                               ABI(QStringLiteral("P3"), QStringLiteral("R9")), false},
                      SAddCase{"a detector listed", true, ABI(QStringLiteral("A2"), QStringLiteral("R9")), false}));

struct SChangeCase
{
    const char* what;
    bool abiModel;
    // A row of the chosen model, not a place in the list; -1 means that nothing is selected.
    int selectedRow;
    CDye dye;
    bool changed;
    QStringList names; // the list afterwards
};

class DyeChangeTest : public DyeListModelTest, public ::testing::WithParamInterface<SChangeCase>
{};

TEST_P(DyeChangeTest, ReplacesTheSelectedDyeUnlessAnotherEqualsTheNewOne)
{
    const SChangeCase& param = GetParam();
    CDyeListModel& model = param.abiModel ? m_abi : m_plain;
    // Copies taken before the change. The new dye takes over the place of the old one, so both
    // flag lists must stay the same whether the change succeeds or not.
    const QList<bool> checked = m_table.checked;
    const QList<bool> editable = m_table.initial;
    model.SetSelectedRow(param.selectedRow);
    EXPECT_EQ(model.ChangeDye(param.dye), param.changed) << param.what;
    EXPECT_EQ(Names(m_table), param.names) << param.what;
    EXPECT_EQ(m_table.checked, checked);
    EXPECT_EQ(m_table.initial, editable);
}

// The fixture's names in list order, expected after a refused change and after one that alters
// only the comments.
const QStringList kNames = {"P1", "A1", "P2", "A2", "P3"};

// The selected ABI dye is not compared with its replacement, so A1 with R1 may return with new
// comments, and A9 may keep the R2 of the dye it replaces. A plain dye given its own name reports
// no change. A2 is locked against removal, yet its change succeeds, so the editable flag does not
// stop ChangeDye.
INSTANTIATE_TEST_SUITE_P(
    Cases, DyeChangeTest,
    ::testing::Values(
        SChangeCase{"plain: a new name", false, 2, Plain(QStringLiteral("P9")), true, {"P1", "A1", "P2", "A2", "P9"}},
        SChangeCase{"plain: its own name", false, 0, Plain(QStringLiteral("P1")), false, kNames},
        SChangeCase{"plain: another dye's name", false, 0, Plain(QStringLiteral("P3")), false, kNames},
        SChangeCase{"plain: a detector", false, 0, Plain(QStringLiteral("A2")), false, kNames},
        SChangeCase{"plain: an empty name", false, 0, Plain(QString()), false, kNames},
        SChangeCase{"plain: no row selected", false, -1, Plain(QStringLiteral("P9")), false, kNames},
        SChangeCase{"ABI: new comments only", true, 0, ABI(QStringLiteral("A1"), QStringLiteral("R1"), "new"), true,
                    kNames},
        SChangeCase{"ABI: a new detector",
                    true,
                    1,
                    ABI(QStringLiteral("A9"), QStringLiteral("R2")),
                    true,
                    {"P1", "A1", "P2", "A9", "P3"}},
        SChangeCase{"ABI: another dye's reporter", true, 0, ABI(QStringLiteral("A1"), QStringLiteral("R2")), false,
                    kNames},
        SChangeCase{"ABI: a plain dye's name", true, 0, ABI(QStringLiteral("P2"), QStringLiteral("R1")), false, kNames},
        SChangeCase{"ABI: an empty reporter", true, 0, ABI(QStringLiteral("A1"), QString()), false, kNames},
        SChangeCase{"ABI: an empty detector", true, 0, ABI(QString(), QStringLiteral("R1")), false, kNames},
        SChangeCase{"ABI: a dye without details", true, 0, Plain(QStringLiteral("A7")), false, kNames},
        SChangeCase{"ABI: no row selected", true, -1, ABI(QStringLiteral("A9"), QStringLiteral("R9")), false, kNames}));

TEST_F(DyeListModelTest, ChangedABIDetailsAreShown)
{
    m_abi.SetSelectedRow(0);
    ASSERT_TRUE(m_abi.ChangeDye(ABI(QStringLiteral("A1"), QStringLiteral("R1"), QStringLiteral("new"))));
    // Names answers only the detector, so a change of the comments has to be read from column 5
    // itself.
    EXPECT_EQ(m_abi.data(m_abi.index(0, 5)).toString(), QStringLiteral("new"));
}

TEST_F(DyeListModelTest, OnlyTheABIModelNamesItsColumns)
{
    // The last entry is section 7, one past the seven columns, and must be as empty as the check
    // box column.
    const QStringList headers = {QString(),
                                 QStringLiteral("Detector"),
                                 QStringLiteral("Reporter"),
                                 QStringLiteral("Quencher"),
                                 QStringLiteral("Description"),
                                 QStringLiteral("Comments"),
                                 QStringLiteral("Sequence"),
                                 QString()};
    for (int section = 0; section < headers.size(); ++section)
        EXPECT_EQ(m_abi.headerData(section, Qt::Horizontal).toString(), headers[section]) << section;
    const QFont font = m_abi.headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    // The vertical header and the plain model keep the base class's answers.
    EXPECT_EQ(m_abi.headerData(0, Qt::Vertical).toInt(), 1);
    // Qt's default header numbers the sections from 1, so section 1 answers 2.
    EXPECT_EQ(m_plain.headerData(1, Qt::Horizontal).toInt(), 2);
}
} // namespace
} // namespace AcsEditor
