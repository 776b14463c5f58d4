/*
 * Supplies what the standards and controls page shows and checks: a computed dilution series, the
 * selected standards, the assay controls, and the three list checks behind the page's error
 * buttons. The series model keeps its own copy of the numbers given to SetSeries and works out
 * each concentration when a view asks for it. The two selection models lean on shared base tables
 * and change only ticks, colours, flags and the rule for one NTC row. The checks ignore the text
 * handed to them: two ask the editing manager and leave their findings in the page's error
 * strings, the third reads the series model.
 */
#include "CAPSEditProcessAssaySetup3Models.h"

#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsSelections.h"
#include "editor/pageshared/ApsTableLook.h"
#include "editor/pageshared/CStandardsListModel.h"

#include <QBrush>
#include <QPixmap>

#include <cmath>

namespace AcsEditor
{
namespace
{
// One source text per column, in the order of EColumn. The macro only marks the texts for
// translation, so the array itself stays untranslated.
const char* const kSeriesHeaders[] = {"", QT_TRANSLATE_NOOP("QObject", "Name"), QT_TRANSLATE_NOOP("QObject", "Conc"),
                                      QT_TRANSLATE_NOOP("QObject", "Unit")};

QPixmap CheckedImage()
{
    return QPixmap(QStringLiteral(":/Checked.png"));
}
} // namespace

// The series of dilution standards.

CAPSEditProcessAssaySetup3::CStandardsListModel::~CStandardsListModel() = default;

int CAPSEditProcessAssaySetup3::CStandardsListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children. A negative number
    // of standards counts as 0, because a model must not report a negative row count.
    return parent.isValid() || !IsShown() ? 0 : qMax(m_nNumberOfStandards, 0);
}

int CAPSEditProcessAssaySetup3::CStandardsListModel::columnCount(const QModelIndex& parent) const
{
    // The columns vanish together with the rows, so without a positive initial concentration the
    // view shows no header sections either.
    return parent.isValid() || !IsShown() ? 0 : ColumnCount;
}

bool CAPSEditProcessAssaySetup3::CStandardsListModel::HasUsableDilutionFactor() const
{
    // The finite test comes in addition to the sign test because infinity is above 0 but would
    // turn every diluted concentration into 0.
    return std::isfinite(m_dDilutionFactor) && m_dDilutionFactor > 0.0;
}

QString CAPSEditProcessAssaySetup3::CStandardsListModel::ConcentrationText(int row) const
{
    // Row 0 keeps the initial concentration and each further row divides once more. With 1000 and
    // a factor of 10, row 2 runs the loop twice and gives 1000, 100, 10.
    double concentration = m_dInitialConcentration;
    for (int step = 1; step <= row; ++step)
        concentration /= m_dDilutionFactor;
    // Dividing by a factor of 0 gives infinity, which would otherwise appear as text in the cell.
    if (!std::isfinite(concentration))
        return QString();
    // Six significant digits, with an exponent where that is shorter: 1234567 becomes 1.23457e+06.
    return QString::number(concentration, 'g', 6);
}

QVariant CAPSEditProcessAssaySetup3::CStandardsListModel::data(const QModelIndex& index, int role) const
{
    // The bounds are tested against the current counts, so an index kept from a longer series gets
    // an empty value instead of a made-up row.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    // The concentration is worked out only for the text of its own column. Views ask for many
    // roles per cell, and the loop over the rows would otherwise run for each of them.
    const bool concentration = role == Qt::DisplayRole && index.column() == ColumnConcentration;
    return AcsEditor::CStandardsListModel::SeriesCell(index.row(), index.column(), role, m_strSeriesName,
                                                      concentration ? ConcentrationText(index.row()) : QString(),
                                                      m_strUnit);
}

QVariant CAPSEditProcessAssaySetup3::CStandardsListModel::headerData(int section, Qt::Orientation orientation,
                                                                     int role) const
{
    // The shared helper answers the requests it knows; an empty optional passes the request on to
    // Qt's default header.
    if (const auto header = ApsTableHeader(kSeriesHeaders, ColumnCount, section, orientation, role))
        return *header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void CAPSEditProcessAssaySetup3::CStandardsListModel::SetSeries(int numberOfStandards, double initialConcentration,
                                                                double dilutionFactor, const QString& seriesName,
                                                                const QString& unit)
{
    // Compared bit for bit, so that a NaN that stays a NaN is no change.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    // Without this early return each refresh of the page would reset the views, which drops their
    // selection and scroll position even when nothing changed.
    if (numberOfStandards == m_nNumberOfStandards && same(initialConcentration, m_dInitialConcentration)
        && same(dilutionFactor, m_dDilutionFactor) && seriesName == m_strSeriesName && unit == m_strUnit)
        return;
    // A full reset is needed rather than dataChanged, because both the number of standards and the
    // sign of the initial concentration decide how many rows and columns exist. All five values
    // must change between the begin and end calls.
    beginResetModel();
    m_nNumberOfStandards = numberOfStandards;
    m_dInitialConcentration = initialConcentration;
    m_dDilutionFactor = dilutionFactor;
    m_strSeriesName = seriesName;
    m_strUnit = unit;
    endResetModel();
}

// The selected standards.

CAPSEditProcessAssaySetup3::CSelectedQuantificationStandardListModel::CSelectedQuantificationStandardListModel(
    const CSelectedQuantificationStandardList& standards, const CStandardList& definitionStandards, const QString& unit)
    : AcsEditor::CSelectedQuantificationStandardListModel(standards, definitionStandards, unit, false)
{}

CAPSEditProcessAssaySetup3::CSelectedQuantificationStandardListModel::~CSelectedQuantificationStandardListModel() =
    default;

Qt::ItemFlags
CAPSEditProcessAssaySetup3::CSelectedQuantificationStandardListModel::flags(const QModelIndex& index) const
{
    // Leaving out ItemIsEnabled and ItemIsUserCheckable keeps the cells from being edited or
    // ticked here.
    return index.isValid() ? Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The assay controls.

CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::CSelectedAssayControlSet(
    const CSelectedAssayControlList& selected, const QList<CExternalControl>& definitionControls,
    const CAdditionalAssayControlList& additional, const QString& unit, IApsDefinition& definition, IApsCounts& counts)
    : AcsEditor::CSelectedAssayControlSet(selected, definitionControls, additional, unit, false, &definition)
    , m_counts(counts)
{
    // The base derived its rows before this class's rule for the NTC without IC applied.
    RebuildNTCRows();
}

CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::~CSelectedAssayControlSet() = default;

bool CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::IsNTCWithoutICRowShown() const
{
    // The count is read from the manager at each call and not stored, so the rule follows a
    // changed replicate count. Rows already built change only when they are derived again.
    return m_counts.GetNTCReplicateCountWithoutIC() != 0;
}

QVariant CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::Tick(int row) const
{
    // Rows of the assay definition are ticked without asking for a distribution flag. For the
    // other rows a selected control is looked up first and an additional control only if there is
    // none; a row that is neither stays without a tick.
    if (IsAssayDefinitionControlRow(row))
        return CheckedImage();
    bool distribute = false;
    if (const std::optional<CAssayControl> control = GetSelectedControlAt(row))
        distribute = control->GetDistributeToAllOutputPlates();
    else if (const std::optional<CAdditionalAssayControl> additional = GetAdditionalControlAt(row))
        distribute = additional->GetDistributeToAllOutputPlates();
    return distribute ? QVariant(CheckedImage()) : QVariant();
}

QVariant CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::Foreground(const QModelIndex& index) const
{
    // The name is read from the row's name cell, so every column of a row gets the same colour.
    const QString name = index.siblingAtColumn(ColumnName).data().toString();
    CExternalControl definition;
    // A name that the definition does not know takes the optional colour. A known control takes
    // the mandatory colour if it is required, and otherwise an invalid value, which leaves the
    // colour to the view.
    if (!FindDefinitionControl(name, definition))
        return TextOptionalColor();
    return definition.m_bIsOptional ? QVariant() : QVariant(TextMandatoryColor());
}

QVariant CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::data(const QModelIndex& index, int role) const
{
    using Base = AcsEditor::CSelectedAssayControlSet;
    // While the set is empty there is no control behind a row, so the base answers alone and Tick
    // and Foreground are not reached.
    if (!index.isValid() || IsEmpty())
        return Base::data(index, role);
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::BackgroundRole: return Base::data(index, role);
    case Qt::DecorationRole:
        if (column == ColumnDistribution)
            return Tick(row);
        if (column == ColumnLegend) {
            // The definition rows' squares are colours, the others solid brushes.
            const QVariant color = Base::data(index, role);
            // An invalid value has to be returned as it is: converted to a brush it would no
            // longer read as "no decoration".
            if (!color.isValid() || IsAssayDefinitionControlRow(row))
                return color;
            return QBrush(color.value<QColor>(), Qt::SolidPattern);
        }
        return QVariant();
    case Qt::ForegroundRole: return Foreground(index);
    case Qt::TextAlignmentRole: return NameValueUnitAlignment(column, ColumnName, ColumnConcentration, ColumnUnit);
    // Other roles, the check state among them, are cut off here and not passed to the base, so no
    // check box is drawn.
    default: return QVariant();
    }
}

Qt::ItemFlags CAPSEditProcessAssaySetup3::CSelectedAssayControlSet::flags(const QModelIndex& index) const
{
    // IsEmpty is tested first so that the row of an empty table is not taken for a definition row;
    // such a cell stays selectable.
    if (!index.isValid() || (!IsEmpty() && IsAssayDefinitionControlRow(index.row())))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable;
}

// The checks.

CAPSEditProcessAssaySetup3::CAssayStandardsValidator::CAssayStandardsValidator(CAPSEditProcessAssaySetup3* page,
                                                                               IApsSelections& selections)
    : QValidator(page), m_pPage(page), m_selections(selections)
{}

CAPSEditProcessAssaySetup3::CAssayStandardsValidator::~CAssayStandardsValidator() = default;

QValidator::State CAPSEditProcessAssaySetup3::CAssayStandardsValidator::validate(QString&, int&) const
{
    QString findings;
    // A passed check leaves the page's earlier error text in place, so that text has a meaning
    // only after Invalid.
    if (m_selections.ValidateSelectedStandards(findings))
        return Acceptable;
    if (m_pPage)
        m_pPage->m_strStandardsErrorText = findings;
    return Invalid;
}

CAPSEditProcessAssaySetup3::CAssayControlsValidator::CAssayControlsValidator(CAPSEditProcessAssaySetup3* page,
                                                                             IApsSelections& selections)
    : QValidator(page), m_pPage(page), m_selections(selections)
{}

CAPSEditProcessAssaySetup3::CAssayControlsValidator::~CAssayControlsValidator() = default;

QValidator::State CAPSEditProcessAssaySetup3::CAssayControlsValidator::validate(QString&, int&) const
{
    QString controlsFindings;
    QString additionalFindings;
    // The second check is skipped when the first fails, so the additional findings are then empty
    // and the error text ends with the line break.
    const bool valid = m_selections.ValidateAssayControls(controlsFindings)
                       && m_selections.ValidateAdditionalAssayControls(additionalFindings);
    const QString text = valid ? QString() : controlsFindings + QLatin1Char('\n') + additionalFindings;
    // Unlike the standards check, this one also writes after success, which clears the previous
    // error text.
    if (m_pPage)
        m_pPage->m_strControlsErrorText = text;
    return valid ? Acceptable : Invalid;
}

CAPSEditProcessAssaySetup3::CAssayStdSeriesValidator::CAssayStdSeriesValidator(const CStandardsListModel* model,
                                                                               QObject* parent)
    : QValidator(parent), m_pModel(model)
{}

CAPSEditProcessAssaySetup3::CAssayStdSeriesValidator::~CAssayStdSeriesValidator() = default;

QValidator::State CAPSEditProcessAssaySetup3::CAssayStdSeriesValidator::validate(QString&, int&) const
{
    // Having rows already implies an initial concentration above 0 and at least one standard, so
    // only the factor needs a test of its own.
    return m_pModel && m_pModel->rowCount() > 0 && m_pModel->HasUsableDilutionFactor() ? Acceptable : Invalid;
}
} // namespace AcsEditor
