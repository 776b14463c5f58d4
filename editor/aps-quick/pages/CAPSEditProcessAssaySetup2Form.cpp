// The quick assay page's form (CAPSEditProcessAssaySetup2.ui: the package, the assay definition,
// the samples, the extraction controls and the four questions, each in a group box of its own)
// and the two-column drop-down of its definitions.
#include "CAPSEditProcessAssaySetup2.h"
#include "ui_CAPSEditProcessAssaySetup2.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"

#include <QHeaderView>
#include <QTableWidget>

namespace AcsEditor
{
void CAPSEditProcessAssaySetup2::BuildForm()
{
    // The page holds its form and keeps the widgets it works with under names of its own.
    m_pUi = std::make_unique<Ui::DlgAPSEditProcessAssaySetup2>();
    Ui::DlgAPSEditProcessAssaySetup2& ui = *m_pUi;
    ui.setupUi(this);
    LeftGroupBox = ui.LeftGroupBox;
    cmbPackage = ui.cmbPackage;
    m_lblArrowApplication = ui.m_lblArrowApplication;
    txtPackageName = ui.txtPackageName;
    btnWarnPackageName = ui.btnWarnPackageName;
    cmbAssayDef = ui.cmbAssayDef;
    btnWarnADName = ui.btnWarnADName;
    lblAutomaticStdDilution = ui.lblAutomaticStdDilution;
    txtNReplicates = ui.txtNReplicates;
    btnWarnNReplicates = ui.btnWarnNReplicates;
    lblDoesSampleContainIC = ui.lblDoesSampleContainIC;
    cmbDoesSampleContainIC = ui.cmbDoesSampleContainIC;
    btnWarnSampleContainIC = ui.btnWarnSampleContainIC;
    txtNRepliExtCtrlPos = ui.txtNRepliExtCtrlPos;
    btnWarnNRepliExtCtrlPos = ui.btnWarnNRepliExtCtrlPos;
    txtNRepliExtCtrlNeg = ui.txtNRepliExtCtrlNeg;
    btnWarnNRepliExtCtrlNeg = ui.btnWarnNRepliExtCtrlNeg;
    cmbMasterMixQues_2 = ui.cmbMasterMixQues_2;
    btnWarnMasterMixQues_2 = ui.btnWarnMasterMixQues_2;
    StandardDilutionSeriesGroupBox = ui.StandardDilutionSeriesGroupBox;
    cmbStandardDilutionSeries = ui.cmbStandardDilutionSeries;
    btnWarnStandardDilutionSeries = ui.btnWarnStandardDilutionSeries;
    cmbNormalization = ui.cmbNormalization;
    btnWarnNormalization = ui.btnWarnNormalization;
    cmbAssayRack = ui.cmbAssayRack;
    btnWarnAssayRack = ui.btnWarnAssayRack;
}

void CAPSEditProcessAssaySetup2::SetUpDefinitionTable()
{
    // The drop-down of the definitions: the names and whether each supports the automatic
    // standard dilution, one row per definition.
    m_pDefinitionTable = std::make_unique<QTableWidget>();
    QTableWidget* table = m_pDefinitionTable.get();
    table->setObjectName(QStringLiteral("AssayDefinitionTable"));
    table->setColumnCount(kTableColumns);
    table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(kInfoColumn, QHeaderView::Fixed);
    table->horizontalHeader()->resizeSection(kInfoColumn, 130);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAutoScroll(false);
    table->setTextElideMode(Qt::ElideMiddle);
    table->setMouseTracking(true);
    m_pTableStyle = std::make_unique<CZELGDPllusTableViewStyle>();
    table->setStyle(m_pTableStyle.get());
    m_pTableDelegate = std::make_unique<CZELGDPllusTableViewQItemDelegate>();
    m_pTableDelegate->SetCustomeDrawingRequired(false);
    m_pTableDelegate->SetSelectedCellForeGroundColor(Qt::white);
    table->setItemDelegate(m_pTableDelegate.get());
    cmbAssayDef->setModel(table->model());
    cmbAssayDef->setView(table);
    cmbAssayDef->setModelColumn(kNameColumn);
}
} // namespace AcsEditor
