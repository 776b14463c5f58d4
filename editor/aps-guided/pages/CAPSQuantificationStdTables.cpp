// The standards page's tables: the selected and the deselected standards with the transfers
// between them, the dilution series preview, and the standards check that decides the page's
// validity.
#include "CAPSQuantificationStd.h"
#include "ShownOnPage.h"
#include "ui_DlgAPSQuantificationStd.h"

#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsSelections.h"
#include "editor/pageshared/ApsTableLook.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "editor/contract/TableColumns.h"

#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>

namespace AcsEditor
{
namespace
{

// Puts the model on the table and drops the selection model of the model before (a view keeps
// every selection model it made).
void SetTableModel(QTableView* table, QAbstractItemModel* model)
{
    QItemSelectionModel* previous = table->selectionModel();
    table->setModel(model);
    // previous was read before setModel, which normally gives the view a new selection model. If
    // the model is already on the table, setModel changes nothing, and the comparison keeps the
    // selection model in use from being deleted.
    if (previous && previous != table->selectionModel())
        delete previous;
}

void SetRowHeights(QTableView* table, int rows)
{
    for (int row = 0; row < rows; ++row)
        table->setRowHeight(row, kApsTableRowHeight);
}

// The rows of the table the user selected, in the order the selection model gives them.
QList<int> SelectedRows(const QTableView* table)
{
    QList<int> rows;
    if (const QItemSelectionModel* selection = table->selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows())
            rows << index.row();
    }
    return rows;
}
} // namespace

// Sets two neighbouring columns: firstColumn holds the concentration, the one right of it the
// unit. The row count decides whether both give up room for a scroll bar.
void CAPSQuantificationStd::SetValueColumnWidths(QTableView* table, int firstColumn, int rows)
{
    int concentration = 52;
    int unit = 70;
    // Lower than its rows and header: a vertical scroll bar will show.
    if (table->height() < (rows + 1) * kApsTableRowHeight) {
        // A scroll bar hint of 17 gives half = 8, so the columns shrink from 52 and 70 to 42 and
        // 60: together 20 pixels less, enough for the bar.
        const int half = table->verticalScrollBar()->sizeHint().width() / 2;
        concentration = 50 - half;
        unit = 68 - half;
    }
    table->setColumnWidth(firstColumn, concentration);
    table->setColumnWidth(firstColumn + 1, unit);
}

// Builds a new model from the edited set on each call. The table gets a new selection model with
// it, so earlier selected rows do not stay selected.
void CAPSQuantificationStd::SetSelectedQuantificationStandardList()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::SetSelectedQuantificationStandardList");
    auto model = std::make_unique<CSelectedQuantificationStandardListModel>(
        m_apsSelections.GetSelectedQuantificationStandardList(), m_apsDefinition.GetStandardList(),
        m_apsDefinition.GetConcentrationUnit(), m_apsDefinition.IsStandardDistributionSchemeChangeable());
    QTableView* table = m_pUi->tblSelectedQuantStds;
    // The new model goes on the table while m_pSelectedModel still owns the old one. Moving first
    // would destroy the old model while the view still uses it.
    SetTableModel(table, model.get());
    m_pSelectedModel = std::move(model);
    const int rows = m_pSelectedModel->rowCount();
    table->horizontalHeader()->setStretchLastSection(true);
    SetRowHeights(table, rows);
    table->setColumnWidth(CSelectedQuantificationStandardListModel::ColumnLegend, 18);
    table->setColumnWidth(CSelectedQuantificationStandardListModel::ColumnOnAllRacks, 30);
    // 170 is the sum of the other columns, 18 + 30 + 52 + 70, so the name takes what is left: 230
    // pixels in a table 400 wide.
    table->setColumnWidth(CSelectedQuantificationStandardListModel::ColumnName, table->width() - 170);
    SetValueColumnWidths(table, CSelectedQuantificationStandardListModel::ColumnConcentration, rows);
}

void CAPSQuantificationStd::SetAvailableQuantificationStandardList()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::SetAvailableQuantificationStandardList");
    auto model = std::make_unique<CAvailableQuantificationStandardListModel>(
        m_apsSelections.GetAvailableQuantificationStandards(), m_apsDefinition.GetConcentrationUnit());
    QTableView* table = m_pUi->tblAvailableQuantStds;
    SetTableModel(table, model.get());
    m_pAvailableModel = std::move(model);
    const int rows = m_pAvailableModel->rowCount();
    table->horizontalHeader()->setStretchLastSection(true);
    SetRowHeights(table, rows);
    table->setColumnWidth(CAvailableQuantificationStandardListModel::ColumnLegend, 18);
    // Without the rack column the other widths are 18 + 52 + 70 = 140.
    table->setColumnWidth(CAvailableQuantificationStandardListModel::ColumnName, table->width() - 140);
    SetValueColumnWidths(table, CAvailableQuantificationStandardListModel::ColumnConcentration, rows);
}

// The preview and the tab's warning icon both ask this, so they agree on what is invalid. Both
// factor limits are allowed values; an initial concentration of 0 is refused.
bool CAPSQuantificationStd::IsDilutionSeriesValid() const
{
    return m_dDilutionFactor >= kMinDilutionFactor && m_dDilutionFactor <= kMaxDilutionFactor
           && m_dInitialConcentration > 0.0 && m_nNumberOfStandards >= kMinNumberOfStandards;
}

void CAPSQuantificationStd::PopulatetblStandards()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::PopulatetblStandards");
    QTableView* table = m_pUi->tblStandards;
    if (!IsDilutionSeriesValid()) {
        // The table shows no rows while the series is invalid.
        if (m_pSeriesModel) {
            // The old model stays on the table with its rows taken away; before the first valid
            // series there is no model and nothing to empty.
            m_pSeriesModel->SetNumberOfStandards(0);
            m_pSeriesModel->Reset();
        }
        return;
    }
    const CStandardList standards = m_apsDefinition.GetStandardList();
    // The validity check sets no upper limit on the number of standards, so the preview caps it:
    // 250000 standards are passed to the model as 100000. The cap also keeps the conversion to int
    // in range.
    auto model = std::make_unique<CStandardsListModel>(
        int(qMin(m_nNumberOfStandards, 100000U)), m_dInitialConcentration, m_dDilutionFactor,
        standards.GetDilutionParameters().m_strNameOfStandardSeries, m_apsDefinition.GetConcentrationUnit());
    SetTableModel(table, model.get());
    m_pSeriesModel = std::move(model);
    FitColumnsAndStretchLast(table);
    table->setColumnWidth(CStandardsListModel::ColumnLegend, 14);
    SetRowHeights(table, m_pSeriesModel->rowCount());
}

// Validates the selected standards once and derives the buttons, the stored findings, the tab
// icons and the page's validity from it. Changes must be in the edited set before the call.
void CAPSQuantificationStd::SetWarningButton()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::SetWarningButton");
    QWidget* warning = m_pUi->btnWarnOutPutRack;
    // Taken before setVisible below, so that DataChanged is sent only when the button really
    // appears or disappears on the page, not on every check.
    const bool wasShown = IsShownOnPage(warning, this);
    QString findings;
    const bool ok = m_apsSelections.ValidateSelectedStandards(findings);
    warning->setVisible(!ok);
    m_pUi->btnRemoveQuantStd->setVisible(!ok);
    m_strStandardsFindings = ok ? QString() : findings;
    if (IsShownOnPage(warning, this) != wasShown)
        emit DataChanged();

    bool failed = false;
    QTabWidget* tabs = m_pUi->AssayStandardDetailsTabWidget;
    const QIcon warningIcon(QStringLiteral(":/icon_h16w16_warning.png"));
    // indexOf gives -1 for a page that is not in the tab widget; the series is then neither marked
    // nor counted, even if its values are invalid.
    const int seriesTab = tabs->indexOf(m_pUi->pageStandardWithDilutionParameter);
    if (seriesTab >= 0) {
        const bool seriesValid = IsDilutionSeriesValid();
        tabs->setTabIcon(seriesTab, seriesValid ? QIcon() : warningIcon);
        failed = failed || !seriesValid;
    }
    const int predefinedTab = tabs->indexOf(m_pUi->pagePreDefinedStandards);
    if (predefinedTab >= 0) {
        tabs->setTabIcon(predefinedTab, ok ? QIcon() : warningIcon);
        failed = failed || !ok;
    }
    // A warning button counts while it is shown on the page: the replicate warning does not while
    // its group is hidden.
    m_bPageValid = !IsShownOnPage(m_pUi->btnWarnNbrReplicates, this) && !IsShownOnPage(warning, this) && !failed;
}

// Only one table has a selection at a time: a click here clears the other one and disables its
// buttons. The left button depends on the list collected just before.
void CAPSQuantificationStd::HandleSignalAvailableQuantStdsclicked(const QModelIndex& /*index*/)
{
    m_pUi->tblSelectedQuantStds->clearSelection();
    m_pUi->btnToRight->setEnabled(false);
    m_pUi->btnRemoveQuantStd->setEnabled(false);
    SetSelectedAvailableQuantificationStandards();
    m_pUi->btnToLeft->setEnabled(!m_chosenAvailableStandards.isEmpty());
}

// Keeps the standards themselves rather than row numbers, because rows belong to a model that the
// next refresh replaces.
void CAPSQuantificationStd::SetSelectedAvailableQuantificationStandards()
{
    m_chosenAvailableStandards.clear();
    if (!m_pAvailableModel)
        return;
    for (const int row : SelectedRows(m_pUi->tblAvailableQuantStds)) {
        if (const CStandard* standard = m_pAvailableModel->GetStandardAt(row))
            m_chosenAvailableStandards.append(*standard);
    }
}

// The steps build on each other: the selection is settled first, the chosen lists are filled from
// it, the buttons follow from the lists, then the flags are written and the set validated.
void CAPSQuantificationStd::HandleSignalSelectedQuantStdsclicked(const QModelIndex& index)
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::HandleSignalSelectedQuantStdsclicked");
    // A click on a check box toggles it without selecting the row (the delegate takes the press):
    // the clicked row counts as chosen, so that its new flag reaches the set.
    QItemSelectionModel* selection = m_pUi->tblSelectedQuantStds->selectionModel();
    // A cell that is not enabled (a mandatory standard's) chooses nothing.
    if (index.isValid() && selection && (index.flags() & Qt::ItemIsEnabled)
        && !selection->isRowSelected(index.row(), index.parent()))
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pUi->tblAvailableQuantStds->clearSelection();
    m_pUi->btnToLeft->setEnabled(false);
    m_pUi->btnRemoveQuantStd->setEnabled(false);
    m_pUi->btnToRight->setEnabled(false);
    SetSelectedSelectedQuantificationStandards();
    // The right button needs at least one chosen standard, all of them listed in the assay
    // definition and none mandatory. One optional listed standard chosen with one unlisted
    // standard enables neither this button nor the remove button.
    m_pUi->btnToRight->setEnabled(!m_chosenListedStandards.isEmpty() && m_chosenUnlistedStandards.isEmpty()
                                  && !m_bMandatoryChosen);
    m_pUi->btnRemoveQuantStd->setEnabled(!m_chosenUnlistedStandards.isEmpty() && m_chosenListedStandards.isEmpty());
    // Writes the flags into the set before SetWarningButton validates it; the other way round the
    // check would judge the old distribution.
    SetOnAllOutPutRackStatus();
    SetWarningButton();
}

void CAPSQuantificationStd::SetSelectedSelectedQuantificationStandards()
{
    m_chosenListedStandards.clear();
    m_chosenUnlistedStandards.clear();
    m_bMandatoryChosen = false;
    if (!m_pSelectedModel)
        return;
    for (const int row : SelectedRows(m_pUi->tblSelectedQuantStds)) {
        const CQuantificationStandard* standard = m_pSelectedModel->GetStandardAt(row);
        if (!standard)
            continue;
        CStandard listed;
        if (m_apsDefinition.GetAssayDefinitionStandard(standard->GetName(), listed)) {
            m_chosenListedStandards.append(*standard);
            // Collected over all rows: one mandatory standard among three optional ones is enough
            // to set the flag, whatever the order.
            m_bMandatoryChosen = m_bMandatoryChosen || !listed.m_bIsOptional;
        } else {
            m_chosenUnlistedStandards.append(*standard);
        }
    }
}

void CAPSQuantificationStd::SetOnAllOutPutRackStatus()
{
    // How a changed check box reaches the set.
    for (const CSelectedQuantificationStandardList* chosen : {&m_chosenListedStandards, &m_chosenUnlistedStandards})
        for (const CQuantificationStandard& standard : *chosen)
            m_apsSelections.SetQuantificationStandardDistribution(standard.GetName(),
                                                                  standard.GetDistributeToAllOutputPlates());
}

void CAPSQuantificationStd::AddQuantificationStandard()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::AddQuantificationStandard");
    if (m_chosenAvailableStandards.isEmpty())
        return;
    for (const CStandard& standard : std::as_const(m_chosenAvailableStandards))
        m_apsSelections.AddSelectedQuantificationStandard(standard);
    m_host.Populate(PopulateRefresh);
}

// Takes the standards of both lists out of the set but does not refresh the page; callers must
// call Populate afterwards, or the table keeps showing them.
void CAPSQuantificationStd::RemoveQuantificationStandard()
{
    CMethodTrace trace(*this, "CAPSQuantificationStd::RemoveQuantificationStandard");
    for (const CSelectedQuantificationStandardList* chosen : {&m_chosenListedStandards, &m_chosenUnlistedStandards})
        for (const CQuantificationStandard& standard : *chosen)
            m_apsSelections.RemoveSelectedQuantificationStandard(standard);
}

void CAPSQuantificationStd::on_btnToLeft_pressed()
{
    AddQuantificationStandard();
}

void CAPSQuantificationStd::on_btnToRight_pressed()
{
    RemoveQuantificationStandard();
    m_host.Populate(PopulateRefresh);
}

void CAPSQuantificationStd::on_btnRemoveQuantStd_pressed()
{
    // No is the default button, and an answer other than Yes leaves the set and the page as they
    // are.
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        this, tr("Remove Selected Item(s)"), tr("Do you want to remove the selected item(s)?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    RemoveQuantificationStandard();
    m_host.Populate(PopulateRefresh);
}
} // namespace AcsEditor
