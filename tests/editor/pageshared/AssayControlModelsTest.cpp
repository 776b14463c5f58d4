/*
 * Checks the two table models behind the assay control page, the selected and the available
 * controls, as a view would read them: cell by cell through roles, flags and headers. Each test
 * makes a rig with one of three definitions, changes the selection through the rig's manager and
 * only then makes the model, because a model is filled from the manager's lists when it is
 * constructed. Row numbers carry most of the meaning: the selected table stacks negative control
 * rows, selected controls and added controls, and the available table puts its NTC slot above the
 * listed controls. Edits in a model are expected to stay there and not reach the manager.
 */
#include "AssayControlModelsRig.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace AssayControlModelsTests
{
using namespace AssayControlModelsRig;

const QColor kGreen(0, 112, 69);
// Background of row 0 in the selected table. The available table has no special first row and
// starts with kEven.
const QColor kFirstRow(234, 231, 214);
const QColor kEven(230, 239, 249);
const QColor kOdd(243, 247, 252);

// rowCount is called again on every pass of the loop. This matters for the selected model, which
// derives its first block in that call: a row that came back or doubled would show up in the
// names.
QStringList Names(const QAbstractItemModel& model, int column)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, column).data().toString();
    return names;
}

// A model may answer a colour role with a brush or with a plain colour, and both are read here. An
// invalid answer becomes an invalid QColor, which equals QColor(); the tests use that to expect
// "no colour of its own".
QColor Color(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    if (value.metaType() == QMetaType::fromType<QBrush>())
        return value.value<QBrush>().color();
    return value.value<QColor>();
}

bool IsCheckedImage(const QVariant& value)
{
    // The type is checked first, so a colour or an empty answer is not taken for an image. Pixmaps
    // have no comparison of their own, so the contents are compared as QImage.
    return value.metaType() == QMetaType::fromType<QPixmap>()
           && value.value<QPixmap>().toImage() == QPixmap(QStringLiteral(":/Checked.png")).toImage();
}

// The concentration is left at its default, so a control selected through this helper differs from
// the definition's entry of the same name, where "PC" has 5.0.
CExternalControl Control(const QString& name, bool optional = false)
{
    CExternalControl control;
    control.m_strName = name;
    control.m_bIsOptional = optional;
    return control;
}

CAdditionalAssayControl Additional(const QString& name, const QString& unit)
{
    CAdditionalAssayControl control(name, 2.5, true);
    control.SetUnit(unit);
    return control;
}

// The rig's set selects "PC" and "PC2" (the second not on all output racks) and adds "U1".
void SelectControls(CRig& rig)
{
    // The order of these calls is the order of the rows: "PC" comes before "PC2" in the second
    // block.
    rig.Manager().SelectAssayControl(Control(QStringLiteral("PC")), true);
    rig.Manager().SelectAssayControl(Control(QStringLiteral("PC2"), true), true);
    // The distribution is set by name, so "PC2" has to be selected first. It gives the tests one
    // control with the flag off beside "PC" with the flag on.
    rig.Manager().SetAssayControlDistribution(QStringLiteral("PC2"), false);
    // The unit differs on purpose from the rig's default "IU/ml", so a cell can show whether it
    // took the control's unit or the model's.
    rig.Manager().AddAdditionalAssayControl(Additional(QStringLiteral("U1"), QStringLiteral("cp/ml")));
}

struct SLayoutCase
{
    const char* definition;
    bool removeNTCWithoutIC;
    QStringList names;
    // The size of the first block, and therefore also the index of the first selected control
    // below it.
    int ntcRows;
};

TEST(SelectedAssayControlSet, LaysItsRowsOutInThreeBlocks)
{
    // The first block depends on the definition: no negative control gives 0 rows, a negative
    // control alone gives 1, and an internal control reagent splits it into a row with and a row
    // without IC. Taking out the latter leaves 1 again. The other two blocks are the same in all
    // cases.
    const SLayoutCase cases[] = {
        {"NoNTC", false, {"PC", "PC2", "U1"}, 0},
        {"Def", false, {"NC", "PC", "PC2", "U1"}, 1},
        {"DefIC", false, {"NC with IC", "NC without IC", "PC", "PC2", "U1"}, 2},
        {"DefIC", true, {"NC with IC", "PC", "PC2", "U1"}, 1},
    };
    for (const SLayoutCase& row : cases) {
        SCOPED_TRACE(std::string(row.definition) + (row.removeNTCWithoutIC ? " removed" : ""));
        CRig rig(QString::fromLatin1(row.definition));
        ASSERT_TRUE(rig.IsSelected());
        SelectControls(rig);
        auto model = rig.MakeSelected(true);
        // The tester checks the model's consistency on creation and at each signal, and in Fatal
        // mode a breach aborts the run. It is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        if (row.removeNTCWithoutIC)
            model->RemoveNTCWithoutIC();
        EXPECT_FALSE(model->IsEmpty());
        EXPECT_EQ(model->columnCount(), 5);
        // Every row count derives the first block again; a removed row stays out.
        EXPECT_EQ(Names(*model, CSelectedAssayControlSet::ColumnName), row.names);
        EXPECT_EQ(Names(*model, CSelectedAssayControlSet::ColumnName), row.names);
        EXPECT_EQ(model->GetNTCRowCount(), row.ntcRows);
        // This row is "PC", for example row 2 with "DefIC". The 0.0 comes from the control that
        // was selected; the definition's 5.0 is not put in its place.
        EXPECT_EQ(model->index(row.ntcRows, CSelectedAssayControlSet::ColumnConcentration).data(), QVariant(0.0));
        // The last row is "U1", which keeps its own "cp/ml" although the model was made with
        // "IU/ml".
        EXPECT_EQ(model->index(int(row.names.size()) - 1, CSelectedAssayControlSet::ColumnUnit).data(),
                  QVariant(QStringLiteral("cp/ml")));
        if (row.ntcRows > 0) {
            EXPECT_EQ(model->index(0, CSelectedAssayControlSet::ColumnConcentration).data(), QVariant(1.5));
        }
        // A table has no children below a cell, so both counts must be 0 for a valid parent.
        EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
        EXPECT_EQ(model->columnCount(model->index(0, 0)), 0);
    }
}

TEST(SelectedAssayControlSet, WithoutAnythingToShowHasOneCell)
{
    // This definition has no negative control and nothing is selected or added, so all three
    // blocks are empty.
    CRig rig(QStringLiteral("NoNTC"));
    auto model = rig.MakeSelected(true);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model->IsEmpty());
    // The message takes up a row, so rowCount is 1 even without a control. Code that needs to know
    // whether there are controls has to ask IsEmpty.
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->columnCount(), 1);
    const QModelIndex cell = model->index(0, 0);
    EXPECT_EQ(cell.data(), QVariant(QStringLiteral("No assay control selected.")));
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignTop));
    EXPECT_EQ(Color(cell, Qt::BackgroundRole), QColor(222, 222, 222));
    EXPECT_EQ(Color(cell, Qt::ForegroundRole), QColor(Qt::black));
    EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(cell.data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(model->flags(cell), Qt::NoItemFlags);
    for (int role : {int(Qt::DisplayRole), int(Qt::FontRole)})
        EXPECT_FALSE(model->headerData(0, Qt::Horizontal, role).isValid());

    // An NTC, a selected or an added control each make the table a real one.
    CRig withNTC(QStringLiteral("Def"));
    EXPECT_FALSE(withNTC.MakeSelected(true)->IsEmpty());
    rig.Manager().AddAdditionalAssayControl(Additional(QStringLiteral("U1"), QString()));
    // A new model is made because the lists are handed over at construction; this one is made
    // after "U1" was added.
    EXPECT_FALSE(rig.MakeSelected(true)->IsEmpty());
    // Without a manager there is no NTC name to ask for: never the single cell.
    EXPECT_FALSE(CSelectedAssayControlSet({}, {}, {}, QString(), true, nullptr).IsEmpty());
}

TEST(SelectedAssayControlSet, HeadsItsNameConcentrationAndUnitColumns)
{
    CRig rig(QStringLiteral("Def"));
    auto model = rig.MakeSelected(true);
    // Six sections are asked for although the table has five columns: section 5, past the last
    // column, must answer with an empty text and still give the font.
    const QStringList expected = {"", "", "Name", "Conc", "Unit", ""};
    for (int section = 0; section < int(expected.size()); ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(model->headerData(section, Qt::Horizontal), QVariant(expected[section]));
        const QFont font = model->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(font.pointSize(), 8);
        EXPECT_EQ(font.weight(), QFont::Normal);
    }
    // Everything else is the base model's answer.
    EXPECT_EQ(model->headerData(0, Qt::Vertical), QVariant(1));
    EXPECT_FALSE(model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// The cells of one row: legend colour, background, text colour and what column 1 shows.
struct SRowLook
{
    const char* name;
    QColor legend;
    QColor background;
    QColor text;
    // Column 1: "image", "checked", "unchecked" or "" (nothing).
    const char* changeable;
    // The same column when the model is made with distributionChangeable false.
    const char* fixed;
    // These flags hold for all columns but the distribution column, in both models.
    Qt::ItemFlags nameFlags;
    Qt::ItemFlags changeableFlags;
    Qt::ItemFlags fixedFlags;
};

// The tick image is looked for first, then the check state. A decoration that is not the tick
// gives "other", which no expected row contains, so a wrong picture can't pass as an empty cell.
QString DistributionLook(const QModelIndex& cell)
{
    if (IsCheckedImage(cell.data(Qt::DecorationRole)))
        return QStringLiteral("image");
    const QVariant state = cell.data(Qt::CheckStateRole);
    if (!state.isValid())
        return cell.data(Qt::DecorationRole).isValid() ? QStringLiteral("other") : QString();
    return state.toInt() == Qt::Checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

TEST(SelectedAssayControlSet, PaintsEachBlockWithItsColoursTicksAndFlags)
{
    const Qt::ItemFlags none;
    const Qt::ItemFlags selectable = Qt::ItemIsSelectable;
    const Qt::ItemFlags checkable = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    // The text colours follow a search for the row's name among the definition's controls. "NC
    // with IC" and "U1" are not listed there and get the first colour; "PC" is found as mandatory
    // and gets the grey.
    const QColor unknown(37, 66, 100), mandatory(192, 192, 192);
    // The legend is green for "NC with IC" and the mandatory "PC", blue for "NC without IC" and
    // the optional "PC2", and red for the added "U1". Below row 0 the background alternates with
    // the row number. In the fixed model a selected control shows the tick or nothing, so "PC2"
    // with its flag off is blank, while "U1" keeps its check box.
    const SRowLook rows[] = {
        {"NC with IC", kGreen, kFirstRow, unknown, "image", "image", none, none, none},
        {"NC without IC", Qt::blue, kOdd, unknown, "image", "image", selectable, selectable, selectable},
        {"PC", kGreen, kEven, mandatory, "checked", "image", selectable, checkable, selectable},
        // Optional below the first row: the view's own text colour.
        {"PC2", Qt::blue, kOdd, QColor(), "unchecked", "", selectable, checkable, selectable},
        {"U1", Qt::red, kEven, unknown, "checked", "checked", selectable, checkable, checkable},
    };
    CRig rig(QStringLiteral("DefIC"));
    SelectControls(rig);
    // Both models come from the same lists and differ in the distributionChangeable argument
    // alone, so a different look in column 1 is due to that argument.
    auto changeable = rig.MakeSelected(true);
    auto fixed = rig.MakeSelected(false);
    ASSERT_EQ(changeable->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const SRowLook& look = rows[row];
        SCOPED_TRACE(look.name);
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(column);
            const QModelIndex cell = changeable->index(row, column);
            EXPECT_EQ(Color(cell, Qt::BackgroundRole), look.background);
            // Row 4 is the added control, whose distribution cell answers the text colour role
            // with its check state. It is left out here and checked after the loop.
            if (column != CSelectedAssayControlSet::ColumnDistribution || row < 4) {
                EXPECT_EQ(Color(cell, Qt::ForegroundRole), look.text);
            }
            if (column == CSelectedAssayControlSet::ColumnLegend) {
                EXPECT_EQ(Color(cell, Qt::DecorationRole), look.legend);
                EXPECT_FALSE(cell.data().isValid());
            }
            if (column >= CSelectedAssayControlSet::ColumnName) {
                EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
            }
            if (column != CSelectedAssayControlSet::ColumnDistribution) {
                EXPECT_FALSE(cell.data(Qt::CheckStateRole).isValid());
                // The name carries itself as its tooltip (shown whole when its column cuts it).
                if (column == CSelectedAssayControlSet::ColumnName)
                    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), cell.data().toString());
                else
                    EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
                EXPECT_EQ(changeable->flags(cell), look.nameFlags);
                EXPECT_EQ(fixed->flags(fixed->index(row, column)), look.nameFlags);
            }
        }
        const QModelIndex distribution = changeable->index(row, CSelectedAssayControlSet::ColumnDistribution);
        // The display role gives an empty string here, whereas the legend cell gives an invalid
        // value.
        EXPECT_EQ(distribution.data(), QVariant(QString()));
        EXPECT_EQ(DistributionLook(distribution), QLatin1String(look.changeable));
        EXPECT_EQ(DistributionLook(fixed->index(row, 1)), QLatin1String(look.fixed));
        EXPECT_EQ(changeable->flags(distribution), look.changeableFlags);
        EXPECT_EQ(fixed->flags(fixed->index(row, 1)), look.fixedFlags);
        // The mask removes the vertical part of the alignment, so only left or right is compared.
        EXPECT_EQ(changeable->index(row, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(Qt::AlignLeft));
        EXPECT_EQ(changeable->index(row, 3).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(Qt::AlignRight));
        EXPECT_EQ(changeable->index(row, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(Qt::AlignLeft));
        EXPECT_FALSE(changeable->index(row, 0).data(Qt::TextAlignmentRole).isValid());
    }
    // An added control's column 1 is its check box under every role but text and background.
    const QModelIndex added = changeable->index(4, CSelectedAssayControlSet::ColumnDistribution);
    for (int role : {int(Qt::ForegroundRole), int(Qt::ToolTipRole), int(Qt::CheckStateRole), int(Qt::FontRole)})
        EXPECT_EQ(added.data(role), QVariant(int(Qt::Checked))) << role;
}

TEST(SelectedAssayControlSet, ColoursTheOnlyNTCAndAnOptionalFirstRow)
{
    // Without an internal control reagent the one NTC row carries the definition control's own
    // name: mandatory text, green square, tick, neither selectable nor checkable.
    CRig rig(QStringLiteral("Def"));
    auto model = rig.MakeSelected(true);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(Color(model->index(0, 2), Qt::ForegroundRole), QColor(192, 192, 192));
    EXPECT_EQ(Color(model->index(0, 0), Qt::DecorationRole), kGreen);
    EXPECT_TRUE(IsCheckedImage(model->index(0, 1).data(Qt::DecorationRole)));
    EXPECT_EQ(model->flags(model->index(0, 1)), Qt::NoItemFlags);

    // An optional control in the first row is drawn light grey.
    CRig optional(QStringLiteral("NoNTC"));
    // With "NoNTC" there is no first block, so the optional control lands in row 0. The same "PC2"
    // further down has no text colour of its own.
    optional.Manager().SelectAssayControl(Control(QStringLiteral("PC2"), true), true);
    auto first = optional.MakeSelected(true);
    EXPECT_EQ(Color(first->index(0, 2), Qt::ForegroundRole), QColor(199, 199, 201));
    // A selected control the definition does not know gets no legend square.
    optional.Manager().SelectAssayControl(Control(QStringLiteral("Gone")), true);
    auto unknown = optional.MakeSelected(true);
    // "Gone" is row 1, after "PC2". Without an entry in the definition it is neither mandatory nor
    // optional, so there is no colour to choose for the square.
    EXPECT_FALSE(unknown->index(1, 0).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(Color(unknown->index(1, 2), Qt::ForegroundRole), QColor(37, 66, 100));
}

struct SRowOperationCase
{
    int row;
    // Negative control rows count as selected rows too: where this is true, selectedRow is true as
    // well.
    bool definitionRow;
    bool selectedRow;
    bool additionalRow;
    const char* selectedName; // nullptr: none
    const char* additionalName;
};

TEST(SelectedAssayControlSet, AnswersItsRowOperationsAtTheBlockEdges)
{
    // With "DefIC" the blocks are rows 0 to 1, 2 to 3 and 4. The cases cover every row and one
    // step beyond each end. The additional block has no upper limit in its row test, so a caller
    // has to check what GetAdditionalControlAt returns.
    const SRowOperationCase cases[] = {
        {-1, false, false, false, nullptr, nullptr},
        {0, true, true, false, "NC with IC", nullptr},
        {1, true, true, false, "NC without IC", nullptr},
        {2, false, true, false, "PC", nullptr},
        {3, false, true, false, "PC2", nullptr},
        {4, false, false, true, nullptr, "U1"},
        // After the last row: still an additional row, but none to hand out.
        {5, false, false, true, nullptr, nullptr},
    };
    CRig rig(QStringLiteral("DefIC"));
    SelectControls(rig);
    auto model = rig.MakeSelected(true);
    for (const SRowOperationCase& row : cases) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(model->IsAssayDefinitionControlRow(row.row), row.definitionRow);
        EXPECT_EQ(model->IsSelectedControlRow(row.row), row.selectedRow);
        EXPECT_EQ(model->IsAdditionalControlRow(row.row), row.additionalRow);
        const std::optional<CAssayControl> selected = model->GetSelectedControlAt(row.row);
        // Both sides must agree before the name is read: with an empty optional and a name
        // expected, the test stops here.
        ASSERT_EQ(selected.has_value(), row.selectedName != nullptr);
        if (selected) {
            EXPECT_EQ(selected->GetName(), QLatin1String(row.selectedName));
        }
        const std::optional<CAdditionalAssayControl> additional = model->GetAdditionalControlAt(row.row);
        ASSERT_EQ(additional.has_value(), row.additionalName != nullptr);
        if (additional) {
            EXPECT_EQ(additional->GetName(), QLatin1String(row.additionalName));
            EXPECT_EQ(additional->GetUnit(), QStringLiteral("cp/ml"));
        }
    }
    // Row 3 is "PC2", whose distribution SelectControls switched off; the copy handed out carries
    // that flag.
    EXPECT_EQ(model->GetSelectedControlAt(3)->GetDistributeToAllOutputPlates(), false);

    // Names: blocks 1 and 2 against block 3, with and without case.
    EXPECT_TRUE(model->ContainsSelectedControl(QStringLiteral("NC without IC"), Qt::CaseSensitive));
    EXPECT_TRUE(model->ContainsSelectedControl(QStringLiteral("pc2"), Qt::CaseInsensitive));
    EXPECT_FALSE(model->ContainsSelectedControl(QStringLiteral("pc2"), Qt::CaseSensitive));
    EXPECT_FALSE(model->ContainsSelectedControl(QStringLiteral("U1"), Qt::CaseInsensitive));
    EXPECT_TRUE(model->ContainsAdditionalControl(QStringLiteral("u1"), Qt::CaseInsensitive));
    EXPECT_FALSE(model->ContainsAdditionalControl(QStringLiteral("PC"), Qt::CaseInsensitive));
    EXPECT_TRUE(model->ContainsControl(QStringLiteral("u1"), Qt::CaseInsensitive));
    EXPECT_TRUE(model->ContainsControl(QStringLiteral("nc WITH ic"), Qt::CaseInsensitive));
    // Whole names are compared. With an internal control reagent the rows are called "NC with IC"
    // and "NC without IC", so the definition's plain "NC" is not among them.
    EXPECT_FALSE(model->ContainsControl(QStringLiteral("NC"), Qt::CaseInsensitive));

    // Definition controls by exact name; a control the definition does not list keeps the
    // caller's default, which counts as mandatory.
    CExternalControl found;
    EXPECT_TRUE(model->FindDefinitionControl(QStringLiteral("PC2"), found));
    EXPECT_TRUE(found.m_bIsOptional);
    EXPECT_FALSE(model->FindDefinitionControl(QStringLiteral("pc2"), found));
    const CAssayControl gone(QStringLiteral("Gone"), 1.0, true);
    CExternalControl kept;
    EXPECT_TRUE(model->GetDefinitionControlFor(&gone, kept));
    EXPECT_TRUE(kept.GetName().isEmpty());
    EXPECT_FALSE(kept.m_bIsOptional);
    const CAssayControl unnamed;
    // A control without a name and a null pointer are both answered with false, unlike the named
    // but unlisted control above.
    EXPECT_FALSE(model->GetDefinitionControlFor(&unnamed, kept));
    EXPECT_FALSE(model->GetDefinitionControlFor(nullptr, kept));
}

TEST(SelectedAssayControlSet, TakesTheNTCWithoutICOutAndBack)
{
    CRig rig(QStringLiteral("DefIC"));
    SelectControls(rig);
    auto model = rig.MakeSelected(true);
    // The control is kept as a copy, because its row is about to be removed and this copy is what
    // gets appended again later.
    const CAssayControl ntc = model->FindNTCWithoutIC();
    EXPECT_EQ(ntc.GetName(), QStringLiteral("NC without IC"));
    EXPECT_EQ(ntc.GetConcentration(), 1.5);

    model->RemoveNTCWithoutIC();
    EXPECT_EQ(model->rowCount(), 4);
    // A control with an empty name is the answer for "none", so callers have to test the name.
    EXPECT_TRUE(model->FindNTCWithoutIC().GetName().isEmpty());
    // Removing twice must be harmless: the count stays at 4 and "PC", which moved up from row 2 to
    // row 1, is not taken instead.
    model->RemoveNTCWithoutIC();
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->index(1, 2).data(), QVariant(QStringLiteral("PC")));

    // Appended again, it stays through the next row counts.
    model->AppendNTCRow(ntc);
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->rowCount(), 5);
    // The row goes back to the end of the first block, above "PC", and not to the end of the
    // table.
    EXPECT_EQ(model->index(1, 2).data(), QVariant(QStringLiteral("NC without IC")));

    // Without an internal control reagent there is none to find or take out.
    CRig plain(QStringLiteral("Def"));
    auto single = plain.MakeSelected(true);
    // The single row is plain "NC". It doesn't count as the one without IC, so the removal below
    // leaves it in place.
    EXPECT_TRUE(single->FindNTCWithoutIC().GetName().isEmpty());
    single->RemoveNTCWithoutIC();
    EXPECT_EQ(single->rowCount(), 1);
}

TEST(SelectedAssayControlSet, ChecksOnlyItsOwnCopy)
{
    CRig rig(QStringLiteral("DefIC"));
    SelectControls(rig);
    auto model = rig.MakeSelected(true);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex pc = model->index(2, 1);
    const QModelIndex added = model->index(4, 1);
    // Row 1 is "NC without IC". Together with row 2, "PC", and row 4, "U1", it gives one cell from
    // each block.
    const QModelIndex ntc = model->index(1, 1);

    // The value may be a bool or a Qt::CheckState: false and Qt::Unchecked are both 0. Another
    // role or an invalid index is refused with false.
    EXPECT_TRUE(model->setData(pc, false, Qt::CheckStateRole));
    EXPECT_TRUE(model->setData(added, int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_TRUE(model->setData(ntc, false, Qt::CheckStateRole));
    EXPECT_FALSE(model->setData(pc, true, Qt::EditRole));
    EXPECT_FALSE(model->setData(QModelIndex(), true, Qt::CheckStateRole));

    EXPECT_EQ(pc.data(Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    EXPECT_EQ(added.data(Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    // For a negative control setData returns true, yet its flag stays on. The return value alone
    // doesn't prove a change.
    EXPECT_TRUE(model->GetSelectedControlAt(1)->GetDistributeToAllOutputPlates());
    // No dataChanged is emitted for these edits, so nothing that listens for this signal hears of
    // them.
    EXPECT_EQ(changes.count(), 0);
    // The set keeps its values until the page writes them.
    EXPECT_TRUE(rig.Manager().GetSelectedAssayControlList().at(0).GetDistributeToAllOutputPlates());
    EXPECT_TRUE(rig.Manager().GetAdditionalAssayControlList().at(0).GetDistributeToAllOutputPlates());
}

TEST(AvailableAssayControlSet, ListsTheDefinitionsUnselectedControlsUnderTheNTCSlot)
{
    CRig rig(QStringLiteral("DefIC"));
    // "PC" is selected and therefore no longer available, which leaves "PC2" as the one listed
    // control.
    rig.Manager().SelectAssayControl(Control(QStringLiteral("PC")), true);
    auto model = rig.MakeAvailable();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The negative control is never listed: it is the NTC slot's.
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->GetNTCSlotCount(), 0);
    EXPECT_TRUE(model->GetNTCSlotEntry().GetName().isEmpty());

    // The slot is filled by the caller and not from the definition. ResetModel is called after the
    // append and before the rows are counted again.
    model->AppendNTCSlotEntry(CAssayControl(QStringLiteral("NC without IC"), 1.5, true));
    model->ResetModel();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->GetNTCSlotEntry().GetName(), QStringLiteral("NC without IC"));
    EXPECT_TRUE(model->IsNTCSlotRow(0));
    EXPECT_FALSE(model->IsNTCSlotRow(1));
    // GetControlAt takes table rows, with the slot included. Row 0 is the slot and yields nothing,
    // row 1 is the first listed control, and rows 2 and -1 lie outside.
    EXPECT_FALSE(model->GetControlAt(0).has_value());
    EXPECT_EQ(model->GetControlAt(1)->GetName(), QStringLiteral("PC2"));
    EXPECT_FALSE(model->GetControlAt(2).has_value());
    EXPECT_FALSE(model->GetControlAt(-1).has_value());

    const QStringList names = {"NC without IC", "PC2"};
    const QVariant concentrations[] = {1.5, 0.0};
    const QColor legends[] = {Qt::blue, Qt::blue};
    const QColor backgrounds[] = {kEven, kOdd};
    // The slot's row can't be used like a listed control: it lacks ItemIsEnabled.
    const Qt::ItemFlags flags[] = {Qt::ItemIsSelectable, Qt::ItemIsSelectable | Qt::ItemIsEnabled};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model->index(row, 1).data(), QVariant(names[row]));
        EXPECT_EQ(model->index(row, 2).data(), concentrations[row]);
        EXPECT_EQ(model->index(row, 3).data(), QVariant(QStringLiteral("IU/ml")));
        EXPECT_FALSE(model->index(row, 0).data().isValid());
        EXPECT_EQ(Color(model->index(row, 0), Qt::DecorationRole), legends[row]);
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = model->index(row, column);
            EXPECT_EQ(Color(cell, Qt::BackgroundRole), backgrounds[row]);
            // No text colour is given, so the view draws these rows in its own.
            EXPECT_FALSE(Color(cell, Qt::ForegroundRole).isValid());
            EXPECT_EQ(model->flags(cell), flags[row]);
            EXPECT_FALSE(cell.data(Qt::CheckStateRole).isValid());
            if (column > 0) {
                EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
            }
        }
        EXPECT_EQ(model->index(row, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(Qt::AlignLeft));
        EXPECT_EQ(model->index(row, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(Qt::AlignRight));
        EXPECT_EQ(model->index(row, 3).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(Qt::AlignLeft));
    }
    EXPECT_EQ(model->flags(QModelIndex()), Qt::NoItemFlags);

    model->RemoveLastNTCSlotEntry();
    // The second call finds the slot already empty and must not take a listed control; "PC2" is
    // back in row 0.
    model->RemoveLastNTCSlotEntry();
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 1).data(), QVariant(QStringLiteral("PC2")));
}

TEST(AvailableAssayControlSet, ColoursMandatoryControlsGreenAndHeadsItsColumns)
{
    CRig rig(QStringLiteral("Def"));
    auto model = rig.MakeAvailable(QStringLiteral("cp"));
    // Nothing is selected, so "PC" and "PC2" are both available; the definition's third control,
    // "NC", is left out.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(Color(model->index(0, 0), Qt::DecorationRole), kGreen);
    EXPECT_EQ(Color(model->index(1, 0), Qt::DecorationRole), QColor(Qt::blue));
    // An available control shows the definition's concentration, 5.0 for "PC".
    EXPECT_EQ(model->index(0, 2).data(), QVariant(5.0));
    EXPECT_EQ(model->index(1, 3).data(), QVariant(QStringLiteral("cp")));
    const QStringList expected = {"", "Name", "Conc", "Unit", ""};
    // The fifth section lies past the four columns and must answer with an empty text and the same
    // font.
    for (int section = 0; section < int(expected.size()); ++section) {
        EXPECT_EQ(model->headerData(section, Qt::Horizontal), QVariant(expected[section])) << section;
        EXPECT_EQ(model->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>().family(),
                  QStringLiteral("Arial"));
    }
    // Vertical headers number the rows from 1, so section 1 reads 2.
    EXPECT_EQ(model->headerData(1, Qt::Vertical), QVariant(2));
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    EXPECT_EQ(model->columnCount(model->index(0, 0)), 0);
}
} // namespace AssayControlModelsTests
