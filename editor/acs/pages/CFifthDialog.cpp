/*
 * Shows every setting of the set on one page and hands the real work to a checks object built with
 * the form at the first Populate. A change in a connected field is saved to the edited set, then
 * the frame is asked to refresh, then the typed package name is judged. The warning button slots
 * forward to that object.
 */
#include "CFifthDialog.h"

#include "CFifthDialogHelper.h"
#include "OverviewForm.h"
#include "ui_CFifthDialog.h"

#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

namespace AcsEditor
{
CFifthDialog::CFifthDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_pMainWidget(parent), m_manager(context.acsManager)
{}

CFifthDialog::~CFifthDialog() = default;

void CFifthDialog::Initialize()
{
    CMethodTrace trace(*this, "CFifthDialog::Initialize");
    m_pUi = std::make_unique<Ui::FifthWidget>();
    m_pUi->setupUi(this);
    // A form built into a page already on show would show with the next turn of the event loop;
    // the checks below ask which fields are on show, so it shows now.
    m_pUi->LeftGroupBox->show();
    Ui::FifthWidget& ui = *m_pUi;
    // Made before the change signals are connected, because on_DataChanged uses the checks without
    // testing for null.
    m_pFieldChecker = MakeOverviewChecks(ui, m_host, m_pMainWidget, m_manager);
    ConnectOverviewChanges(ui, this, &CFifthDialog::on_DataChanged);
    SetInitialized(true);
    m_strPackageMessage.clear();
}

void CFifthDialog::Populate(int mode)
{
    if (!IsInitialized())
        Initialize();
    m_pFieldChecker->Populate(mode);
}

QString CFifthDialog::GetTitle() const
{
    return tr("Overview");
}

QString CFifthDialog::GetHelpText() const
{
    return tr("An overview of your ACS is displayed. If you need to modify the ACS, simply edit the parameters in the "
              "appropriate dialog box.");
}

bool CFifthDialog::IsValid()
{
    // A page never shown has nothing to judge yet.
    if (!m_pFieldChecker)
        return true;
    return m_pFieldChecker->IsValid() && IsLatinText(m_pUi->m_dfApplicationName);
}

bool CFifthDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

void CFifthDialog::on_DataChanged()
{
    CMethodTrace trace(*this, "CFifthDialog::on_DataChanged");
    // Saving comes first: Populate writes the set's values back into the fields, so a refresh
    // before the save would replace what was just typed. The name check comes last, as Populate
    // sets the package button and field mark anew.
    m_pFieldChecker->SaveDataToModel();
    m_host.Populate(PopulateRefresh);
    m_pFieldChecker->CheckTypedPackageName(m_strPackageMessage);
}

void CFifthDialog::on_m_warnBtnICName_clicked()
{
    m_pFieldChecker->on_m_warnBtnICName_clicked();
}

void CFifthDialog::on_m_warnBtnICID_clicked()
{
    m_pFieldChecker->on_m_warnBtnICID_clicked();
}

void CFifthDialog::on_m_warnBtnProtocol_clicked()
{
    m_pFieldChecker->on_WarningButtonProtocol_clicked();
}

void CFifthDialog::on_m_warnBtnEluateVolume_clicked()
{
    m_pFieldChecker->on_WarningButtonEluate_clicked();
}

void CFifthDialog::on_m_warnBtnAppName_clicked()
{
    // Passed by reference: the call may replace the stored message with the text it shows.
    m_pFieldChecker->ExplainPackage(m_strPackageMessage);
}
} // namespace AcsEditor

#include "moc_CFifthDialog.cpp"
