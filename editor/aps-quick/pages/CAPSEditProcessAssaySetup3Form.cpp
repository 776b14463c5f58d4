// The standards and controls page's form (CAPSEditProcessAssaySetup3.ui: the standards group with
// its two tabs and the standards replicates, the controls group with its table and the frame of
// control replicates).
#include "CAPSEditProcessAssaySetup3.h"
#include "ui_CAPSEditProcessAssaySetup3.h"

namespace AcsEditor
{
void CAPSEditProcessAssaySetup3::BuildForm()
{
    // The page holds its form and keeps the widgets it works with under names of its own.
    m_pUi = std::make_unique<Ui::DlgAPSEditProcessAssaySetup3>();
    Ui::DlgAPSEditProcessAssaySetup3& ui = *m_pUi;
    ui.setupUi(this);
    AssayStandardsGroupBox = ui.AssayStandardsGroupBox;
    AssayStandardDetailsTabWidget = ui.AssayStandardDetailsTabWidget;
    pageAssayStandards = ui.pageAssayStandards;
    pageDilution = ui.pageDilution;
    tblSelectedQStd = ui.tblSelectedQStd;
    btnWarnSelQuantStds = ui.btnWarnSelQuantStds;
    tblStandards = ui.tblStandards;
    btnWarnStdSeries = ui.btnWarnStdSeries;
    lblNbrReplicates = ui.lblNbrReplicates;
    txtNbrReplicates = ui.txtNbrReplicates;
    lblNbrReplicatesRange = ui.lblNbrReplicatesRange;
    btnWarnNReplicatesQStd = ui.btnWarnNReplicatesQStd;
    btnModifyAssayStandards = ui.btnModifyAssayStandards;
    groupBox = ui.groupBox;
    tblSelectedAssayControl = ui.tblSelectedAssayControl;
    btnModifyAssayControls = ui.btnModifyAssayControls;
    btnWarnSelectedAssayControls = ui.btnWarnSelectedAssayControls;
    AssayControlsFrame = ui.AssayControlsFrame;
    txtNbrPositiveReplicates = ui.txtNbrPositiveReplicates;
    btnWarnPosCntrlReplicates = ui.btnWarnPosCntrlReplicates;
    lblNbrNegativeReplicates = ui.lblNbrNegativeReplicates;
    txtNbrNegativeReplicates = ui.txtNbrNegativeReplicates;
    lblNbrNegativeReplicatesRange = ui.lblNbrNegativeReplicatesRange;
    btnWarnNegCntrlReplicates = ui.btnWarnNegCntrlReplicates;
    lblNonTemplCtrlReplicateCountWOIC = ui.lblNonTemplCtrlReplicateCountWOIC;
    txtNonTemplCtrlReplicateCountWOIC = ui.txtNonTemplCtrlReplicateCountWOIC;
    lblNonTemplCtrlReplicateCountWOICRange = ui.lblNonTemplCtrlReplicateCountWOICRange;
    btnWarnNonTemplCtrlReplicateCountWOIC = ui.btnWarnNonTemplCtrlReplicateCountWOIC;
    labelNegC = ui.labelNegC;
    checkBoxNegC = ui.checkBoxNegC;
}
} // namespace AcsEditor
