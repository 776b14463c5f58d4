/*
 * Offers the manager's elution volumes as a single-choice table beside an overwrite check box, and
 * carries the user's choice into the edited assay control set. Populate moves data from the
 * manager into the widgets; a click goes the other way through on_DataChanged, which saves first
 * and then asks the host to populate again. The form is built by the first Populate, so the
 * methods that touch its widgets must not run before that. Volumes and edited set are fetched from
 * the manager at each use, not kept here.
 */
#include "CThirdDialog.h"
#include "ui_CThirdDialog.h"

#include "EditorTableLook.h"
#include "ElutionVolumeTableModel.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "editor/contract/TableColumns.h"

#include <QHeaderView>

namespace AcsEditor
{
CThirdDialog::CThirdDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_manager(context.acsManager)
{}

// m_pUi is still null if the page was never populated. Members are destroyed before the QWidget
// base deletes the child widgets, so the view would otherwise outlive m_pTableModel while still
// pointing to it.
CThirdDialog::~CThirdDialog()
{
    // The view lets go of the model before the model goes.
    if (m_pUi)
        m_pUi->ElutionVolumeTableView->setModel(nullptr);
}

QString CThirdDialog::VolumeDisplayText(const QString& volume)
{
    return volume + QStringLiteral(" \u00B5l  ");
}

void CThirdDialog::Initialize()
{
    m_pUi = std::make_unique<Ui::ThirdWidget>();
    m_pUi->setupUi(this);
    QTableView* table = m_pUi->ElutionVolumeTableView;
    table->verticalHeader()->hide();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both connections use clicked, which setChecked and selectRow do not emit, so filling the
    // widgets from Populate does not write back into the set.
    connect(m_pUi->CanOverwriteElutionVolumeCheckBox, &QAbstractButton::clicked, this, &CThirdDialog::on_DataChanged);
    connect(table, &QAbstractItemView::clicked, this, &CThirdDialog::on_DataChanged);
    SetInitialized(true);
}

void CThirdDialog::Populate(int /*mode*/)
{
    if (!IsInitialized())
        Initialize();
    PopulateEluateVolumeList();
    m_pUi->CanOverwriteElutionVolumeCheckBox->setChecked(
        m_manager.GetAssayControlSetEDT()->GetAssayControlSet().CanOverWriteEluateVolume());
    UpdateWarningLabel();
}

void CThirdDialog::PopulateEluateVolumeList()
{
    const QStringList volumes = m_manager.GetElutionVolumes();
    const int row = m_manager.IndexOfElutionVolume();
    QStringList texts;
    for (const QString& volume : volumes)
        texts << VolumeDisplayText(volume);

    QTableView* table = m_pUi->ElutionVolumeTableView;
    // The view is switched to the new model before the assignment to m_pTableModel destroys the
    // old one; the other way round it would briefly hold a dangling pointer.
    auto model = std::make_unique<ElutionVolumeTableModel>(texts);
    table->setModel(model.get());
    m_pTableModel = std::move(model);
    // A negative row means that no offered volume is the current one; the table then stays without
    // a selection.
    if (row >= 0)
        table->selectRow(row);
    FitColumnsAndStretchLast(table);
    table->resizeRowsToContents();
    // Runs after resizeRowsToContents, so the fixed height replaces the one computed from the
    // contents.
    for (int i = 0; i < m_pTableModel->rowCount(); ++i)
        table->setRowHeight(i, kTableRowHeight);
}

bool CThirdDialog::SaveDataToModel()
{
    QString volume;
    // A view has no selection model until a model has been set, hence the null check.
    const QItemSelectionModel* selection = m_pUi->ElutionVolumeTableView->selectionModel();
    const QModelIndexList selected = selection ? selection->selectedIndexes() : QModelIndexList();
    // A selected row yields one index per column, all with the same row, so the first is enough.
    // The row counts in the manager's list because the table was filled in that order; value()
    // gives an empty text if the row is beyond the list.
    if (!selected.isEmpty())
        volume = m_manager.GetElutionVolumes().value(selected.first().row());
    // Protocol texts are numbers of the C locale; anything else counts as no volume.
    bool ok = false;
    const double value = volume.toDouble(&ok);
    CAssayControlSetEDT* edited = m_manager.GetAssayControlSetEDT();
    // "60" is stored as 60.0; "60,5" does not parse and an empty text (nothing selected) does not
    // either, so both store 0.0.
    edited->SetElutionVolume(ok ? value : 0.0);
    edited->SetCanOverwriteElutionVolume(m_pUi->CanOverwriteElutionVolumeCheckBox->isChecked());
    return true;
}

void CThirdDialog::on_DataChanged()
{
    // Saving has to come first: a refresh that reaches Populate reloads the widgets from the
    // manager and would discard the click.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CThirdDialog::UpdateWarningLabel()
{
    const bool none = m_manager.GetElutionVolumes().isEmpty();
    m_pUi->WarningButton->setEnabled(none);
    m_pUi->WarningButton->setVisible(none);
}

void CThirdDialog::on_WarningButton_clicked()
{
    CZELMessageBox::warning(nullptr, tr("No Elution Volumes"),
                            tr(qUtf8Printable(CAssayControlSetEDT::GetSelectElutionVolumeMessage())), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

QString CThirdDialog::GetTitle() const
{
    return tr("Elution Volume");
}

QString CThirdDialog::GetHelpText() const
{
    return tr("If the protocol allows selection of more than one elution volume, the default elution volume will be "
              "assigned to the ACS. If the box \"Can overwrite elution volume\" is checked, the default elution volume "
              "can be changed when a batch is queued.");
}

bool CThirdDialog::IsValid()
{
    return m_manager.GetAssayControlSetEDT()->IsElutionVolumeValid();
}

bool CThirdDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor

#include "moc_CThirdDialog.cpp"
