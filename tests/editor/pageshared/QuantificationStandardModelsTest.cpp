/*
 * Checks three Qt table models for quantification standards: the selected ones, the available ones
 * and a dilution series computed from a start value and a factor. Expected answers are kept as
 * tables of cells, each naming row, column, role and value, and one helper asks the model for each
 * cell while another checks the header. An invalid variant in such a table means that the model
 * must answer nothing for that role. The models with stored standards are also tested for their
 * item flags, for access by row and, for the selected list, for changes through the check-state
 * role.
 */
#include "editor/pageshared/CAvailableQuantificationStandardListModel.h"
#include "editor/pageshared/CSelectedQuantificationStandardListModel.h"
#include "editor/pageshared/CStandardsListModel.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <span>

namespace AcsEditor
{
namespace
{
// In the legend column blue marks an optional standard and green a mandatory one.
const QBrush Blue(QColor(0, 0, 255), Qt::SolidPattern);
const QBrush Green(QColor(0, 112, 69), Qt::SolidPattern);
// Row backgrounds alternate by row number starting at 0, so rows 0 and 2 get this brush and rows 1
// and 3 the next one.
const QBrush EvenRow(QColor(230, 239, 249), Qt::SolidPattern);
const QBrush OddRow(QColor(243, 247, 252), Qt::SolidPattern);
// In a dilution series the first row has the dark orange and the rows after it the light one.
const QBrush DarkOrange(QColor(255, 69, 0), Qt::SolidPattern);
const QBrush LightOrange(QColor(244, 164, 96), Qt::SolidPattern);
// The combined flags are cast to int first, so the variant holds a plain int and not a
// Qt::Alignment.
const QVariant Left(int(Qt::AlignLeft | Qt::AlignVCenter));
const QVariant Right(int(Qt::AlignRight | Qt::AlignVCenter));
// An invalid variant: the model has no answer for the role. It differs from a variant holding an
// empty string, which is a valid answer.
const QVariant Nothing;

// One cell of a model as a role answers it.
struct SCell
{
    int row;
    int column;
    int role;
    // Nothing here asks for an invalid answer; any other value must be equal to the model's
    // answer.
    QVariant expected;
};

void ExpectCells(const QAbstractItemModel& model, std::span<const SCell> cells)
{
    for (const SCell& cell : cells) {
        // The trace names the cell, since a failure inside the loop would otherwise show only the
        // same source line for every entry.
        SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column << " role " << cell.role);
        const QVariant value = model.data(model.index(cell.row, cell.column), cell.role);
        // Validity is checked apart from equality so that "no answer" and "empty text" stay
        // distinct: in the selected list, column 0 answers nothing for the display role, while
        // column 1 answers an empty string.
        if (!cell.expected.isValid())
            EXPECT_FALSE(value.isValid()) << qPrintable(value.toString());
        else
            EXPECT_EQ(value, cell.expected) << qPrintable(value.toString());
    }
}

// The horizontal header: the font, the texts; the vertical header as the base model answers it.
void ExpectHeader(const QAbstractItemModel& model, const QStringList& texts)
{
    const QFont font(QStringLiteral("Arial"), 8, QFont::Normal, false);
    // The loop runs one section past the last text. QStringList::value() gives an empty string
    // there, so the model must answer a valid empty text, with the font, even for a column it does
    // not have.
    for (int section = 0; section < texts.size() + 1; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(model.headerData(section, Qt::Horizontal, Qt::DisplayRole), QVariant(texts.value(section)));
        EXPECT_EQ(model.headerData(section, Qt::Horizontal, Qt::FontRole), QVariant(font));
        EXPECT_FALSE(model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    // QAbstractItemModel numbers vertical sections from 1, so section 0 answers 1. A model that
    // handled the vertical header itself, or gave it the font, would fail here.
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant(1));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::FontRole).isValid());
}

CStandard Standard(const QString& name, double concentration, bool optional, bool distribute = true)
{
    // The optional mark is a public member and is set directly; the other values go through
    // setters. Distribution to all output plates is on unless a caller turns it off.
    CStandard standard;
    standard.SetName(name);
    standard.SetConcentration(concentration);
    standard.m_bIsOptional = optional;
    standard.SetDistributeToAllOutputPlates(distribute);
    return standard;
}

// The definition lists "Std A" (mandatory) and "Std B" (optional); the set selects A, B, the
// unlisted "Std X" and an entry without a name.
CStandardList DefinitionStandards()
{
    CStandardList list;
    // "Std B" has the concentration 10 here but 10.5 in the selection, which lets a test tell
    // which of the two lists a displayed value comes from.
    list.m_standards << Standard(QStringLiteral("Std A"), 100, false) << Standard(QStringLiteral("Std B"), 10, true);
    return list;
}

CSelectedQuantificationStandardList SelectedStandards()
{
    // The row numbers used in the tests follow this order: 0 is mandatory, 1 optional, 2 missing
    // from the definition, 3 without a name. Only row 1 starts with the distribution turned off.
    CSelectedQuantificationStandardList list;
    list << CQuantificationStandard(QStringLiteral("Std A"), 100, true)
         << CQuantificationStandard(QStringLiteral("Std B"), 10.5, false)
         << CQuantificationStandard(QStringLiteral("Std X"), 2, true) << CQuantificationStandard(QString(), 0, true);
    return list;
}

TEST(SelectedQuantificationStandardListModel, AnswersEachRoleAsTheTableShowsIt)
{
    // The last argument decides whether the distribution may be changed, and with it whether
    // column 1 shows a check box or an image. The unit text belongs to the whole model and is not
    // stored per standard.
    const CSelectedQuantificationStandardListModel model(SelectedStandards(), DefinitionStandards(),
                                                         QStringLiteral("copies/ml"), true);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 5);
    // A valid parent has no children: the models are flat tables, and a tree-aware view would
    // otherwise look for rows below a cell.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    // Concentrations come from the selection and the mandatory or optional mark from the
    // definition, matched by name. Row 1 shows this: it displays 10.5, not the 10 of the
    // definition, yet is blue because the definition calls "Std B" optional. Row 4 lies past the
    // end and answers nothing.
    const SCell cells[] = {
        {0, 0, Qt::DisplayRole, Nothing},
        {0, 1, Qt::DisplayRole, QString()},
        {0, 2, Qt::DisplayRole, QStringLiteral("Std A")},
        {1, 3, Qt::DisplayRole, 10.5},
        {2, 4, Qt::DisplayRole, QStringLiteral("copies/ml")},
        // The legend: mandatory green, optional blue, nothing for unlisted and empty names.
        {0, 0, Qt::DecorationRole, Green},
        {1, 0, Qt::DecorationRole, Blue},
        {2, 0, Qt::DecorationRole, Nothing},
        {3, 0, Qt::DecorationRole, Nothing},
        {0, 2, Qt::DecorationRole, Nothing},
        // The check box while the distribution may change, without decoration.
        {0, 1, Qt::CheckStateRole, int(Qt::Checked)},
        {1, 1, Qt::CheckStateRole, int(Qt::Unchecked)},
        {0, 1, Qt::DecorationRole, Nothing},
        {0, 2, Qt::CheckStateRole, Nothing},
        // Text colours: grey for mandatory, dark blue for optional, none for unlisted.
        {0, 3, Qt::ForegroundRole, QColor(192, 192, 192)},
        {1, 0, Qt::ForegroundRole, QColor(37, 66, 100)},
        {2, 2, Qt::ForegroundRole, Nothing},
        {0, 2, Qt::TextAlignmentRole, Left},
        {0, 3, Qt::TextAlignmentRole, Right},
        {0, 4, Qt::TextAlignmentRole, Left},
        {0, 1, Qt::TextAlignmentRole, Nothing},
        {0, 0, Qt::BackgroundRole, EvenRow},
        {1, 4, Qt::BackgroundRole, OddRow},
        {2, 2, Qt::BackgroundRole, EvenRow},
        {0, 2, Qt::ToolTipRole, Nothing},
        {4, 2, Qt::DisplayRole, Nothing},
    };
    ExpectCells(model, cells);
    // The legend and check box columns have empty titles, so the name is the third column here but
    // the second in the other two models.
    ExpectHeader(model, {QString(), QString(), QStringLiteral("Name"), QStringLiteral("Conc"), QStringLiteral("Unit")});
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

TEST(SelectedQuantificationStandardListModel, OnlyAChangeableDistributionIsCheckable)
{
    const CSelectedQuantificationStandardListModel changeable(SelectedStandards(), DefinitionStandards(), QString(),
                                                              true);
    const CSelectedQuantificationStandardListModel fixed(SelectedStandards(), DefinitionStandards(), QString(), false);
    // The flags of a row the user can choose by a click; single cells may add the check box flag
    // to them.
    const Qt::ItemFlags row = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Rows 1 (optional), 2 (not listed) and 3 (no name) can be chosen by a click; row 0 (mandatory)
    // is selectable only, but for a changeable check box.
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        for (int r = 1; r < 4; ++r) {
            // Only column 1 becomes checkable, and only in the changeable model. The conditional
            // applies to the whole flag set, so the other columns keep the plain row flags.
            EXPECT_EQ(changeable.flags(changeable.index(r, column)), column == 1 ? row | Qt::ItemIsUserCheckable : row);
            EXPECT_EQ(fixed.flags(fixed.index(r, column)), row);
        }
        // Without the enabled flag Qt would not let the user toggle the box, so a mandatory
        // standard gains it in column 1 alone, while its other cells stay disabled.
        EXPECT_EQ(changeable.flags(changeable.index(0, column)),
                  column == 1 ? row | Qt::ItemIsUserCheckable : Qt::ItemFlags(Qt::ItemIsSelectable));
        EXPECT_EQ(fixed.flags(fixed.index(0, column)), Qt::ItemFlags(Qt::ItemIsSelectable));
    }
    EXPECT_EQ(fixed.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsSelectable));
    // Not changeable: the tick image for a standard on every rack, no check box.
    const QImage tick(QStringLiteral(":/Checked.png"));
    // A resource that failed to load would give a null image, and a null pixmap from the model
    // would then compare equal to it.
    ASSERT_FALSE(tick.isNull());
    const QVariant ticked = fixed.data(fixed.index(0, 1), Qt::DecorationRole);
    // The type is checked first, because value<QPixmap>() on a variant of an unrelated type would
    // yield just a null pixmap.
    ASSERT_EQ(ticked.metaType(), QMetaType::fromType<QPixmap>());
    // Compared premultiplied: transparent pixels keep no colour in a pixmap.
    EXPECT_EQ(ticked.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              tick.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Row 1 has its distribution turned off, so it shows neither the tick nor another image in its
    // place.
    EXPECT_FALSE(fixed.data(fixed.index(1, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(fixed.data(fixed.index(0, 1), Qt::CheckStateRole).isValid());
}

TEST(SelectedQuantificationStandardListModel, SetDataChangesTheCopyOfTheRowOnly)
{
    CSelectedQuantificationStandardListModel model(SelectedStandards(), DefinitionStandards(), QString(), true);
    // The spy is connected before the first change so that its count covers every signal of the
    // test.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Any column of a valid row with the check-state role.
    EXPECT_TRUE(model.setData(model.index(1, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.GetStandardAt(1)->GetDistributeToAllOutputPlates());
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the index that was passed in, column 3 here, and not the check box column
    // 1.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(1, 3));
    // Row 0 is the mandatory standard: its distribution can be changed as well, although the row
    // cannot be chosen.
    EXPECT_TRUE(model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model.GetStandardAt(0)->GetDistributeToAllOutputPlates());
    EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    // A bool is accepted as value too. The test asks here only for the answer and, through the
    // final count, for the signal, not for the resulting state.
    EXPECT_TRUE(model.setData(model.index(2, 0), true, Qt::CheckStateRole));
    // Another role, or a row outside the table: refused, nothing changes.
    EXPECT_FALSE(model.setData(model.index(1, 1), Qt::Unchecked, Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(4, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(QModelIndex(), Qt::Unchecked, Qt::CheckStateRole));
    // Row 1 was turned on at the start, and the refused Unchecked with the edit role must not have
    // turned it off again.
    EXPECT_TRUE(model.GetStandardAt(1)->GetDistributeToAllOutputPlates());
    // Three accepted calls make three signals; the refused calls emit none.
    EXPECT_EQ(changed.size(), 3);
}

TEST(SelectedQuantificationStandardListModel, GetStandardAtAnswersRowsOfTheTableOnly)
{
    CSelectedQuantificationStandardListModel model(SelectedStandards(), DefinitionStandards(), QString(), true);
    ASSERT_NE(model.GetStandardAt(0), nullptr);
    EXPECT_EQ(model.GetStandardAt(0)->GetName(), QStringLiteral("Std A"));
    // A row without a name is still a row: the answer is a standard with an empty name, not null.
    EXPECT_EQ(model.GetStandardAt(3)->GetName(), QString());
    EXPECT_EQ(model.GetStandardAt(-1), nullptr);
    // The row count is one past the last row, so 4 is already outside and answers null, as -1
    // does.
    EXPECT_EQ(model.GetStandardAt(model.rowCount()), nullptr);
}

TEST(AvailableQuantificationStandardListModel, AnswersEachRoleAsTheTableShowsIt)
{
    // This model gets no definition list: green or blue follows directly from the optional mark of
    // each standard.
    CAvailableQuantificationStandardListModel model(
        {Standard(QStringLiteral("Std C"), 1000, false), Standard(QStringLiteral("Std D"), 0.25, true)},
        QStringLiteral("IU/ml"));
    EXPECT_EQ(model.rowCount(), 2);
    // One column fewer than in the selected list, since there is no distribution column; name,
    // concentration and unit move one to the left.
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    // Unlike the selected list, a mandatory standard gets no grey text here: row 0 answers nothing
    // for the foreground role. Row 2 is past the end.
    const SCell cells[] = {
        {0, 0, Qt::DisplayRole, Nothing},    {0, 1, Qt::DisplayRole, QStringLiteral("Std C")},
        {1, 2, Qt::DisplayRole, 0.25},       {1, 3, Qt::DisplayRole, QStringLiteral("IU/ml")},
        {0, 0, Qt::DecorationRole, Green},   {1, 0, Qt::DecorationRole, Blue},
        {1, 1, Qt::DecorationRole, Nothing}, {0, 0, Qt::TextAlignmentRole, Nothing},
        {0, 1, Qt::TextAlignmentRole, Left}, {0, 2, Qt::TextAlignmentRole, Right},
        {0, 3, Qt::TextAlignmentRole, Left}, {0, 1, Qt::BackgroundRole, EvenRow},
        {1, 1, Qt::BackgroundRole, OddRow},  {0, 1, Qt::ForegroundRole, Nothing},
        {0, 1, Qt::CheckStateRole, Nothing}, {2, 1, Qt::DisplayRole, Nothing},
    };
    ExpectCells(model, cells);
    ExpectHeader(model, {QString(), QStringLiteral("Name"), QStringLiteral("Conc"), QStringLiteral("Unit")});
    EXPECT_EQ(model.flags(model.index(1, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsSelectable));
    ASSERT_NE(model.GetStandardAt(1), nullptr);
    // The answer is the stored standard with its optional mark, so a page can read more from it
    // than the table displays.
    EXPECT_TRUE(model.GetStandardAt(1)->m_bIsOptional);
    EXPECT_EQ(model.GetStandardAt(-1), nullptr);
    EXPECT_EQ(model.GetStandardAt(model.rowCount()), nullptr);
}

// A series as the standards table shows it.
struct SSeries
{
    // Concentration of the first row; each later row is the one before divided by the factor.
    double initial;
    double factor;
    int count;
    // The expected texts in row order, one for each of the count rows.
    QStringList concentrations;
};

TEST(StandardsListModel, ShowsTheSeriesWithItsConcentrations)
{
    // The value in row r is the initial value divided by the factor r times: 1000 and 10 give
    // 1000, 100, 10. The format depends on the value: 0.5 stays plain, while 0.25 becomes 2.5E-01.
    // The last case has a single row, so it shows that the initial value is formatted in the same
    // way.
    const SSeries series[] = {
        {1000, 10, 3, {QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("10")}},
        {1, 2, 2, {QStringLiteral("1"), QStringLiteral("0.5")}},
        {1, 4, 2, {QStringLiteral("1"), QStringLiteral("2.5E-01")}},
        // Six significant digits first: 1/3 is shown as 0.333333.
        {1, 3, 2, {QStringLiteral("1"), QStringLiteral("3.33333E-01")}},
        {0.05, 2, 1, {QStringLiteral("5E-02")}},
    };
    for (const SSeries& row : series) {
        SCOPED_TRACE(row.concentrations.join(QLatin1Char(' ')).toStdString());
        const CStandardsListModel model(row.count, row.initial, row.factor, QStringLiteral("STD"),
                                        QStringLiteral("cp"));
        // This must hold before the loop, which reads one expected text per row with at().
        ASSERT_EQ(model.rowCount(), row.count);
        for (int r = 0; r < row.count; ++r) {
            // Names count from 1, so row 0 is "STD-1". No role is passed, which means the display
            // role.
            EXPECT_EQ(model.data(model.index(r, 1)), QVariant(QStringLiteral("STD-%1").arg(r + 1)));
            EXPECT_EQ(model.data(model.index(r, 2)), QVariant(row.concentrations.at(r)));
        }
    }
}

TEST(StandardsListModel, AnswersEachRoleAsTheTableShowsIt)
{
    // Twelve rows take the numbering past one digit: row 9 must be "Series-10", and row 11 is the
    // last one.
    CStandardsListModel model(12, 1000, 10, QStringLiteral("Series"), QStringLiteral("ng/ml"));
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    // Only row 0 is dark orange; rows 1 and 11 share the light one. Row 12 is one past the end and
    // answers nothing.
    const SCell cells[] = {
        {0, 0, Qt::DisplayRole, Nothing},
        {9, 1, Qt::DisplayRole, QStringLiteral("Series-10")},
        {11, 1, Qt::DisplayRole, QStringLiteral("Series-12")},
        {1, 3, Qt::DisplayRole, QStringLiteral("ng/ml")},
        {0, 0, Qt::DecorationRole, DarkOrange},
        {1, 0, Qt::DecorationRole, LightOrange},
        {11, 0, Qt::DecorationRole, LightOrange},
        {0, 1, Qt::DecorationRole, Nothing},
        {0, 0, Qt::TextAlignmentRole, Nothing},
        {0, 1, Qt::TextAlignmentRole, Left},
        {0, 2, Qt::TextAlignmentRole, Right},
        {0, 3, Qt::TextAlignmentRole, Left},
        {2, 2, Qt::BackgroundRole, EvenRow},
        {3, 0, Qt::BackgroundRole, OddRow},
        {0, 1, Qt::ForegroundRole, Nothing},
        {12, 1, Qt::DisplayRole, Nothing},
    };
    ExpectCells(model, cells);
    ExpectHeader(model, {QString(), QStringLiteral("Name"), QStringLiteral("Conc"), QStringLiteral("Unit")});
    // The table model's own flags.
    EXPECT_EQ(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);

    // Emptied as the page empties it: no standards, then a reset.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The count is changed before the reset, because attached views read the row count again when
    // the reset is signalled. The other way round they would take over the old 12 rows.
    model.SetNumberOfStandards(0);
    model.Reset();
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    // With no rows left, even the first cell, which had a name before, must answer nothing.
    EXPECT_FALSE(model.data(model.index(0, 1)).isValid());
}
} // namespace
} // namespace AcsEditor
