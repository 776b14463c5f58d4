/*
 * Checks the table models behind the quick page's standards and controls, and the validators that
 * judge them: the dilution series, the selected standards and the assay controls. The models are
 * read as a view would read them, through data roles, flags and headers, and small helpers turn
 * the returned variants into values that can be compared. The series model is filled directly with
 * SetSeries, while the other two are built from lists of the editing manager, so a definition has
 * to be selected there first and any controls added before the model is made. What is then set in
 * a model is expected in the model's own copies.
 */
#include "QuickStandardsRig.h"

#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup3Models.h"
#include "tests/editor/managers/apsedit/ApsFaceMocks.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace QuickStandardsModelsTests
{
using namespace QuickStandardsRig;
using Page = CAPSEditProcessAssaySetup3;

// The expected legend colours of the standards and controls; the dilution series has its own,
// listed in its test.
const QColor kGreen(0, 112, 69);
const QColor kBlue(0, 0, 255);
// Rows are shaded by their index counted from 0: kEven for 0, 2, 4 and kOdd for 1, 3, 5. Where the
// controls start with an NTC row, row 0 has kFirstRow instead and row 1 goes on with kOdd.
const QColor kEven(230, 239, 249);
const QColor kOdd(243, 247, 252);
const QColor kFirstRow(234, 231, 214);
// The two text colours a model sets itself. Where it sets none, the tables below expect an invalid
// QColor.
const QColor kGrey(192, 192, 192);
const QColor kDarkBlue(37, 66, 100);

// A colour given as a colour or as a solid brush; "brush" tells which.
QColor Color(const QVariant& value, bool* brush = nullptr)
{
    const bool isBrush = value.metaType() == QMetaType::fromType<QBrush>();
    if (brush)
        *brush = isBrush;
    if (isBrush) {
        EXPECT_EQ(value.value<QBrush>().style(), Qt::SolidPattern);
        return value.value<QBrush>().color();
    }
    // A role without data gives an invalid variant and so an invalid QColor, equal to QColor().
    // The tables use this to say that a cell has no colour of its own.
    return value.value<QColor>();
}

// Compares the pixels, since two pixmaps loaded from the same resource need not be the same
// object. A cell without a tick holds no pixmap and gives false.
bool IsCheckedImage(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QPixmap>()
           && value.value<QPixmap>().toImage() == QPixmap(QStringLiteral(":/Checked.png")).toImage();
}

// Collects one column from top to bottom. A cell without data reads as an empty text, the same as
// a cell that holds one, and a model without rows gives an empty list.
QStringList Column(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data(role).toString();
    return texts;
}

// The callers pass one title more than the model has columns: five for the series' four, six for
// the others' five. The last, empty title thus checks that a section past the end still gives an
// empty text and not an invalid variant.
void ExpectHeader(const QAbstractItemModel& model, const QStringList& titles)
{
    for (int section = 0; section < int(titles.size()); ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(model.headerData(section, Qt::Horizontal), QVariant(titles[section]));
        const QFont font = model.headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(font.pointSize(), 8);
        EXPECT_EQ(font.weight(), QFont::Normal);
    }
    // Other orientations and roles are the base model's.
    EXPECT_EQ(model.headerData(0, Qt::Vertical), QVariant(1));
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Drops the vertical bits, so that a cell aligned right and centred vertically (0x82) compares
// equal to AlignRight (0x02).
int Alignment(const QModelIndex& index)
{
    return index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
}

// The dilution series.

struct SSeriesCase
{
    const char* title;
    double initial;
    double factor;
    int count;
    QStringList concentrations; // the rows' concentration texts; none: an empty table
    bool valid;                 // the series check
};

TEST(QuickStandardsListModel, ShowsTheSeriesDividedOncePerRowAndNoNumberThatIsNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The less obvious rows: 100 / 0 is infinite and left blank, while 100 / infinity is 0 and
    // shown. A factor of -10 still shows 100, -10, 1, but the check refuses it. 1e300 / 1e-10
    // would be 1e310, beyond the largest double, so only the first cell has a text, yet the check
    // passes because both numbers are above 0.
    const SSeriesCase cases[] = {
        {"100 by 10", 100.0, 10.0, 3, {"100", "10", "1"}, true},
        {"thirds", 1.0, 3.0, 3, {"1", "0.333333", "0.111111"}, true},
        {"small values", 1.0, 1000.0, 3, {"1", "0.001", "1e-06"}, true},
        {"initial 0", 0.0, 10.0, 3, {}, false},
        {"negative initial", -5.0, 10.0, 3, {}, false},
        {"initial NaN", nan, 10.0, 3, {}, false},
        {"no standards", 100.0, 10.0, 0, {}, false},
        {"factor 0", 100.0, 0.0, 3, {"100", "", ""}, false},
        {"factor NaN", 100.0, nan, 2, {"100", ""}, false},
        {"factor infinite", 100.0, inf, 2, {"100", "0"}, false},
        {"negative factor", 100.0, -10.0, 3, {"100", "-10", "1"}, false},
        // A factor the check accepts, and values too large to show.
        {"overflow", 1e300, 1e-10, 3, {"1e+300", "", ""}, true},
        {"initial infinite", inf, 10.0, 2, {"", ""}, true},
    };
    for (const SSeriesCase& row : cases) {
        SCOPED_TRACE(row.title);
        Page::CStandardsListModel model;
        // Attached before SetSeries so that it also watches the reset. In this mode a broken model
        // rule ends the program instead of adding a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.SetSeries(row.count, row.initial, row.factor, QStringLiteral("Std"), QStringLiteral("cp/ml"));
        EXPECT_EQ(Column(model, Page::CStandardsListModel::ColumnConcentration), row.concentrations);
        // The columns depend on the initial value alone. With a count of 0 there are four columns
        // and no rows; NaN > 0.0 is false, so NaN gives no columns, like 0 and -5.
        EXPECT_EQ(model.columnCount(), row.initial > 0.0 ? 4 : 0);
        for (const QString& text : Column(model, Page::CStandardsListModel::ColumnConcentration)) {
            EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive));
        }
        // The verdict comes from the model's series and not from the text, which stays empty in
        // every case.
        Page::CAssayStdSeriesValidator check(&model, nullptr);
        QString input;
        int position = 0;
        // An infinite first concentration is still above 0 and the factor usable: the check
        // passes though no cell shows a number (the set's own checks judge the values).
        EXPECT_EQ(check.validate(input, position), row.valid ? QValidator::Acceptable : QValidator::Invalid);
    }
    QString input;
    int position = 0;
    // Without a model there is no series to accept: the result is Invalid, not a crash.
    EXPECT_EQ(Page::CAssayStdSeriesValidator(nullptr, nullptr).validate(input, position), QValidator::Invalid);
}

TEST(QuickStandardsListModel, NamesColoursAndAlignsEachStandard)
{
    Page::CStandardsListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    model.SetSeries(3, 100.0, 10.0, QStringLiteral("Std"), QStringLiteral("cp/ml"));
    using M = Page::CStandardsListModel;
    // The names are the prefix, a hyphen and the row counted from 1, so row 0 is "Std-1".
    EXPECT_EQ(Column(model, M::ColumnName), QStringList({"Std-1", "Std-2", "Std-3"}));
    EXPECT_EQ(Column(model, M::ColumnUnit), QStringList({"cp/ml", "cp/ml", "cp/ml"}));
    // The first standard has a colour of its own; the second and third share one.
    const QColor legend[] = {QColor(255, 69, 0), QColor(244, 164, 96), QColor(244, 164, 96)};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        bool brush = false;
        EXPECT_EQ(Color(model.index(row, M::ColumnLegend).data(Qt::DecorationRole), &brush), legend[row]);
        EXPECT_TRUE(brush);
        // The legend cell is only a coloured square: it has a decoration and no text at all.
        EXPECT_FALSE(model.index(row, M::ColumnLegend).data().isValid());
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = model.index(row, column);
            EXPECT_EQ(Color(cell.data(Qt::BackgroundRole)), row % 2 == 0 ? kEven : kOdd);
            EXPECT_FALSE(cell.data(Qt::ForegroundRole).isValid());
            EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
            if (column != M::ColumnLegend) {
                EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
            }
        }
        EXPECT_EQ(Alignment(model.index(row, M::ColumnName)), int(Qt::AlignLeft));
        EXPECT_EQ(Alignment(model.index(row, M::ColumnConcentration)), int(Qt::AlignRight));
        EXPECT_EQ(Alignment(model.index(row, M::ColumnUnit)), int(Qt::AlignLeft));
    }
    ExpectHeader(model, {"", "Name", "Conc", "Unit", ""});
}

// NaN differs from itself, so a plain comparison of old and new factor would reset the views at
// every call. The count goes to 1 for the first series, to 2 when the factor becomes NaN, stays
// there when the same NaN series is set again, and goes to 3 when only the unit changes.
TEST(QuickStandardsListModel, ResetsItsViewsOnlyWhenTheSeriesChanges)
{
    Page::CStandardsListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.SetSeries(3, 100.0, 10.0, QStringLiteral("Std"), QStringLiteral("cp/ml"));
    model.SetSeries(3, 100.0, 10.0, QStringLiteral("Std"), QStringLiteral("cp/ml"));
    EXPECT_EQ(resets.count(), 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    model.SetSeries(3, 100.0, nan, QStringLiteral("Std"), QStringLiteral("cp/ml"));
    model.SetSeries(3, 100.0, nan, QStringLiteral("Std"), QStringLiteral("cp/ml"));
    EXPECT_EQ(resets.count(), 2);
    model.SetSeries(3, 100.0, nan, QStringLiteral("Std"), QStringLiteral("IU/ml"));
    EXPECT_EQ(resets.count(), 3);
    EXPECT_EQ(model.GetNumberOfStandards(), 3);
    EXPECT_EQ(model.GetInitialConcentration(), 100.0);
}

// The selected standards.

class QuickStandardsModels : public CQuickStandardsTest
{};

TEST_F(QuickStandardsModels, SelectedStandardsShowLegendTickAndTextColourOfEachStandard)
{
    // The definition comes first: the model takes its list of standards, from which the rows are
    // coloured, from the manager.
    ASSERT_TRUE(Select(QStringLiteral("Def")));
    CSelectedQuantificationStandardList standards;
    standards << CQuantificationStandard(QStringLiteral("S1"), 10.0, true)
              << CQuantificationStandard(QStringLiteral("S2"), 2.5, false)
              << CQuantificationStandard(QStringLiteral("X"), 1.0, true);
    Page::CSelectedQuantificationStandardListModel model(standards, m_manager->GetStandardList(),
                                                         QStringLiteral("IU/ml"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    using M = Page::CSelectedQuantificationStandardListModel;
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 5);
    // The table is flat: below a valid cell there are neither rows nor columns.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
    EXPECT_EQ(Column(model, M::ColumnName), QStringList({"S1", "S2", "X"}));
    // The concentration is given as a number, not as a text.
    EXPECT_EQ(model.index(1, M::ColumnConcentration).data(), QVariant(2.5));
    EXPECT_EQ(Column(model, M::ColumnUnit), QStringList({"IU/ml", "IU/ml", "IU/ml"}));

    const struct
    {
        const char* name;
        QColor legend; // invalid: no square
        bool tick;
        QColor text; // invalid: the view's own
    } rows[] = {{"S1", kGreen, true, kGrey}, {"S2", kBlue, false, kDarkBlue}, {"X", QColor(), true, QColor()}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(rows[row].name);
        EXPECT_EQ(Color(model.index(row, M::ColumnLegend).data(Qt::DecorationRole)), rows[row].legend);
        EXPECT_EQ(IsCheckedImage(model.index(row, M::ColumnOnAllRacks).data(Qt::DecorationRole)), rows[row].tick);
        // The tick is a picture only. The cell's text is empty but present, unlike the legend cell
        // of the dilution series, which has no text data.
        EXPECT_EQ(model.index(row, M::ColumnOnAllRacks).data(), QVariant(QString()));
        for (int column = 0; column < 5; ++column) {
            const QModelIndex cell = model.index(row, column);
            EXPECT_EQ(Color(cell.data(Qt::ForegroundRole)), rows[row].text);
            EXPECT_EQ(Color(cell.data(Qt::BackgroundRole)), row % 2 == 0 ? kEven : kOdd);
            // setData takes the check state, but data() never gives it back, so a view draws no
            // check box beside the tick picture.
            EXPECT_FALSE(cell.data(Qt::CheckStateRole).isValid());
            // Nothing to tick, nothing to edit: every cell only selectable.
            EXPECT_EQ(model.flags(cell), Qt::ItemIsSelectable);
        }
        EXPECT_EQ(Alignment(model.index(row, M::ColumnName)), int(Qt::AlignLeft));
        EXPECT_EQ(Alignment(model.index(row, M::ColumnConcentration)), int(Qt::AlignRight));
        EXPECT_EQ(Alignment(model.index(row, M::ColumnUnit)), int(Qt::AlignLeft));
    }
    ExpectHeader(model, {"", "", "Name", "Conc", "Unit", ""});
    EXPECT_EQ(model.GetStandardAt(2)->GetName(), QStringLiteral("X"));
    // Both ends of the range: with three rows, 3 is the first index past the end. It gives null,
    // as does -1.
    EXPECT_EQ(model.GetStandardAt(3), nullptr);
    EXPECT_EQ(model.GetStandardAt(-1), nullptr);

    // The check state sets the copy's flag and tells the views.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(1, M::ColumnOnAllRacks), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.GetStandardAt(1)->GetDistributeToAllOutputPlates());
    EXPECT_EQ(changes.count(), 1);
    // Other columns and roles are refused, and so is an invalid index.
    EXPECT_FALSE(model.setData(model.index(1, M::ColumnName), QStringLiteral("S9"), Qt::EditRole));
    EXPECT_FALSE(model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    // The manager's own selection is still empty: the model changed the list it was built with,
    // and nothing was written back.
    EXPECT_EQ(m_manager->GetSelectedQuantificationStandardList().size(), 0);
}

// The assay controls.

// The rig's set selects "PC" and "PC2" (the second not on all output racks) and adds "U1" and
// "U2" (the second not on all output racks).
void SelectControls(CAssayParameterSetManagerEDT& manager)
{
    CExternalControl pc;
    pc.m_strName = QStringLiteral("PC");
    CExternalControl pc2;
    pc2.m_strName = QStringLiteral("PC2");
    // PC2 differs from PC in this flag and in the distribution set below. The painting test
    // expects the view's own text colour and no tick for it, against grey text and a tick for PC.
    pc2.m_bIsOptional = true;
    manager.SelectAssayControl(pc, true);
    manager.SelectAssayControl(pc2, true);
    // Finds the control by its name, so it has to follow the call that selects PC2.
    manager.SetAssayControlDistribution(QStringLiteral("PC2"), false);
    CAdditionalAssayControl u1(QStringLiteral("U1"), 2.5, true);
    u1.SetUnit(QStringLiteral("cp/ml"));
    manager.AddAdditionalAssayControl(u1);
    // U2 gets no unit on purpose: its unit cell is expected to be empty and not to fall back to
    // the "IU/ml" given to the model.
    manager.AddAdditionalAssayControl(CAdditionalAssayControl(QStringLiteral("U2"), 1.0, false));
}

// Takes the manager's lists as they are at this call, so the definition and the controls must be
// set before. The manager itself is handed over as well, twice for two parameters, and must
// outlive the model, which goes on asking it for the NTC count.
std::unique_ptr<Page::CSelectedAssayControlSet> MakeControls(CAssayParameterSetManagerEDT* manager)
{
    const QList<CExternalControl> controls = manager->GetDefinitionControls();
    return std::make_unique<Page::CSelectedAssayControlSet>(manager->GetSelectedAssayControlList(), controls,
                                                            manager->GetAdditionalAssayControlList(),
                                                            QStringLiteral("IU/ml"), *manager, *manager);
}

struct SControlsLayout
{
    const char* definition;
    unsigned int withoutIC; // the set's NTC without IC count
    QStringList names;
    int definitionRows;
};

// The row "NC without IC" needs both a definition with an IC and a count above 0. "Def" keeps its
// single "NC" row even with a count of 3, and "NoNTC" has no such row whatever the count.
TEST_F(QuickStandardsModels, ControlsShowTheNTCWithoutICOnlyWhileItIsCounted)
{
    const SControlsLayout cases[] = {
        {"DefIC", 0, {"NC with IC", "PC", "PC2", "U1", "U2"}, 1},
        {"DefIC", 2, {"NC with IC", "NC without IC", "PC", "PC2", "U1", "U2"}, 2},
        {"Def", 0, {"NC", "PC", "PC2", "U1", "U2"}, 1},
        {"Def", 3, {"NC", "PC", "PC2", "U1", "U2"}, 1},
        {"NoNTC", 2, {"PC", "PC2", "U1", "U2"}, 0},
    };
    for (const SControlsLayout& row : cases) {
        SCOPED_TRACE(std::string(row.definition) + " " + std::to_string(row.withoutIC));
        // Each case expects every control just once although SelectControls runs each time, so
        // selecting a definition has to start with an empty set.
        ASSERT_TRUE(Select(QLatin1String(row.definition)));
        SelectControls(*m_manager);
        m_manager->SetNTCReplicateCountWithoutIC(row.withoutIC);
        auto model = MakeControls(m_manager);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_FALSE(model->IsEmpty());
        EXPECT_EQ(model->columnCount(), 5);
        EXPECT_EQ(Column(*model, Page::CSelectedAssayControlSet::ColumnName), row.names);
        EXPECT_EQ(model->GetNTCRowCount(), row.definitionRows);
        // The set's count is asked at every row count.
        m_manager->SetNTCReplicateCountWithoutIC(row.withoutIC == 0 ? 1 : 0);
        const bool withIC = QLatin1String(row.definition) == QLatin1String("DefIC");
        // The count is switched between zero and non-zero without making a new model. "DefIC" goes
        // from 5 rows to 6 when the count becomes 1, and from 6 to 5 when it becomes 0; the other
        // definitions keep their rows.
        EXPECT_EQ(model->rowCount(), row.names.size() + (withIC ? (row.withoutIC == 0 ? 1 : -1) : 0));
    }
}

// The rows come in three blocks: the definition's NTC rows, the selected controls, then the
// additional ones. Each block has its own rules for legend, text colour and flags, while the
// shading runs on across the blocks.
TEST_F(QuickStandardsModels, ControlsPaintEachBlockWithTicksColoursAndNoCheckBox)
{
    ASSERT_TRUE(Select(QStringLiteral("DefIC")));
    SelectControls(*m_manager);
    m_manager->SetNTCReplicateCountWithoutIC(2);
    auto model = MakeControls(m_manager);
    using M = Page::CSelectedAssayControlSet;
    // No flag at all: the NTC rows cannot even be selected, unlike the rows below them.
    const Qt::ItemFlags none;
    const struct
    {
        const char* name;
        QColor legend;
        // The NTC rows give their legend as a plain colour, the others as a solid brush. Color()
        // evens this out, so the kind is checked separately.
        bool legendIsBrush;
        QColor background;
        QColor text;
        bool tick;
        Qt::ItemFlags flags;
        const char* unit;
    } rows[] = {
        // The NC is a definition control that no row names as such: dark blue text.
        {"NC with IC", kGreen, false, kFirstRow, kDarkBlue, true, none, "IU/ml"},
        {"NC without IC", kBlue, false, kOdd, kDarkBlue, true, none, "IU/ml"},
        {"PC", kGreen, true, kEven, kGrey, true, Qt::ItemIsSelectable, "IU/ml"},
        {"PC2", kBlue, true, kOdd, QColor(), false, Qt::ItemIsSelectable, "IU/ml"},
        {"U1", QColor(Qt::red), true, kEven, kDarkBlue, true, Qt::ItemIsSelectable, "cp/ml"},
        {"U2", QColor(Qt::red), true, kOdd, kDarkBlue, false, Qt::ItemIsSelectable, ""},
    };
    // Ends the test here if the count is wrong, since the loop relies on six rows in both the
    // model and the table.
    ASSERT_EQ(model->rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(rows[row].name);
        EXPECT_EQ(model->index(row, M::ColumnName).data(), QVariant(QLatin1String(rows[row].name)));
        EXPECT_EQ(model->index(row, M::ColumnUnit).data(), QVariant(QLatin1String(rows[row].unit)));
        EXPECT_EQ(model->index(row, M::ColumnDistribution).data(), QVariant(QString()));
        bool brush = false;
        EXPECT_EQ(Color(model->index(row, M::ColumnLegend).data(Qt::DecorationRole), &brush), rows[row].legend);
        EXPECT_EQ(brush, rows[row].legendIsBrush);
        EXPECT_EQ(IsCheckedImage(model->index(row, M::ColumnDistribution).data(Qt::DecorationRole)), rows[row].tick);
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(column);
            const QModelIndex cell = model->index(row, column);
            EXPECT_EQ(Color(cell.data(Qt::BackgroundRole)), rows[row].background);
            EXPECT_EQ(Color(cell.data(Qt::ForegroundRole)), rows[row].text);
            EXPECT_FALSE(cell.data(Qt::CheckStateRole).isValid());
            EXPECT_EQ(model->flags(cell), rows[row].flags);
            // Only the legend and distribution columns, which stand before the name, carry a
            // picture.
            if (column >= M::ColumnName) {
                EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
            }
        }
        EXPECT_EQ(Alignment(model->index(row, M::ColumnName)), int(Qt::AlignLeft));
        EXPECT_EQ(Alignment(model->index(row, M::ColumnConcentration)), int(Qt::AlignRight));
        EXPECT_EQ(Alignment(model->index(row, M::ColumnUnit)), int(Qt::AlignLeft));
    }
    EXPECT_EQ(model->index(0, M::ColumnConcentration).data(), QVariant(1.5));
    ExpectHeader(*model, {"", "", "Name", "Conc", "Unit", ""});

    // The check state reaches the copies of selected and additional rows, quietly.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // The indexes count over all blocks: two NTC rows and PC come before PC2 at 3, and U1 before
    // U2 at 5. These are the two rows without a tick, so the ticks found below can only come from
    // these calls.
    EXPECT_TRUE(model->setData(model->index(3, M::ColumnDistribution), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model->setData(model->index(5, M::ColumnDistribution), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(IsCheckedImage(model->index(3, M::ColumnDistribution).data(Qt::DecorationRole)));
    EXPECT_TRUE(IsCheckedImage(model->index(5, M::ColumnDistribution).data(Qt::DecorationRole)));
    EXPECT_FALSE(model->setData(model->index(3, M::ColumnDistribution), Qt::Checked, Qt::EditRole));
    // Unlike the model of the selected standards, this one sends no dataChanged, so an attached
    // view does not learn of the new tick from it.
    EXPECT_EQ(changes.count(), 0);
    // The NTC rows count as selected controls here, under the name they show, and the caller
    // decides whether case matters.
    EXPECT_TRUE(model->ContainsSelectedControl(QStringLiteral("nc WITHOUT ic"), Qt::CaseInsensitive));
    EXPECT_TRUE(model->ContainsAdditionalControl(QStringLiteral("U2"), Qt::CaseSensitive));
    // PC is in the table, but as a selected control, so the search among the additional ones must
    // not find it.
    EXPECT_FALSE(model->ContainsAdditionalControl(QStringLiteral("PC"), Qt::CaseSensitive));
}

// With no NTC, no selected and no additional control, the model still has one real cell that holds
// the message. A row count of 1 therefore does not mean that there is a control; IsEmpty() has to
// be asked.
TEST_F(QuickStandardsModels, ControlsWithNothingToShowHaveOneGreyCellAndNoHeader)
{
    ASSERT_TRUE(Select(QStringLiteral("NoNTC")));
    auto model = MakeControls(m_manager);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model->IsEmpty());
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->columnCount(), 1);
    const QModelIndex cell = model->index(0, 0);
    EXPECT_EQ(cell.data(), QVariant(QStringLiteral("No assay control selected.")));
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignTop));
    EXPECT_EQ(Color(cell.data(Qt::BackgroundRole)), QColor(222, 222, 222));
    EXPECT_EQ(Color(cell.data(Qt::ForegroundRole)), QColor(Qt::black));
    EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
    // The text and the font are both withheld, so the message cell stands without a title.
    for (int role : {int(Qt::DisplayRole), int(Qt::FontRole)})
        EXPECT_FALSE(model->headerData(0, Qt::Horizontal, role).isValid());
}

// The checks pass exactly when the editing manager's checks of the selections do (the controls
// check asks for the additional controls only after the selected ones passed).
TEST(QuickStandardsChecks, PassExactlyWhenTheManagersChecksPass)
{
    using ::testing::_;
    using ::testing::Return;
    ::testing::StrictMock<ApsFaceMocks::CMockApsSelections> selections;
    QString input;
    int position = 0;
    // One result for each call and no more: the strict mock fails on a third call, or on any call
    // that is not announced.
    EXPECT_CALL(selections, ValidateSelectedStandards(_)).WillOnce(Return(false)).WillOnce(Return(true));
    const Page::CAssayStandardsValidator standards(nullptr, selections);
    EXPECT_EQ(standards.validate(input, position), QValidator::Invalid);
    EXPECT_EQ(standards.validate(input, position), QValidator::Acceptable);

    // Three rounds: the selected controls fail and the additional ones are not asked; the selected
    // pass and the additional fail; both pass. The additional check is thus called twice in three
    // validations, and a validator that always asked both would make one call too many.
    EXPECT_CALL(selections, ValidateAssayControls(_)).WillOnce(Return(false)).WillRepeatedly(Return(true));
    EXPECT_CALL(selections, ValidateAdditionalAssayControls(_)).WillOnce(Return(false)).WillOnce(Return(true));
    const Page::CAssayControlsValidator controls(nullptr, selections);
    EXPECT_EQ(controls.validate(input, position), QValidator::Invalid);
    EXPECT_EQ(controls.validate(input, position), QValidator::Invalid);
    EXPECT_EQ(controls.validate(input, position), QValidator::Acceptable);
}

TEST_F(QuickStandardsModels, ControlsOfAnNTCTheDefinitionDoesNotListHaveNoDefinitionRows)
{
    ASSERT_TRUE(Select(QStringLiteral("DefIC")));
    SelectControls(*m_manager);
    m_manager->SetNTCReplicateCountWithoutIC(2);
    // The definition controls given to the model lack the NTC the manager names.
    QList<CExternalControl> controls = m_manager->GetDefinitionControls();
    // Relies on the definition listing its NTC last, after the controls that the manager has
    // selected.
    controls.removeLast();
    Page::CSelectedAssayControlSet model(m_manager->GetSelectedAssayControlList(), controls,
                                         m_manager->GetAdditionalAssayControlList(), QStringLiteral("IU/ml"),
                                         *m_manager, *m_manager);
    // The same set with the full list gives two NTC rows, as the count without IC is 2. Here both
    // are left out, even the one with IC, and the selected and additional rows move up unchanged.
    EXPECT_EQ(model.GetNTCRowCount(), 0);
    EXPECT_EQ(Column(model, Page::CSelectedAssayControlSet::ColumnName), QStringList({"PC", "PC2", "U1", "U2"}));
}
} // namespace QuickStandardsModelsTests
