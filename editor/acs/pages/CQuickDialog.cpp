/*
 * Joins the overview checks and the basic information checks on one form, with both helpers
 * working on this page's own controls. An edit runs its slot, which saves through the matching
 * helper into the edited set and then asks the frame for a refresh; the page keeps the warning
 * texts between these calls. The warning button slots leave the explaining to the helpers. The
 * helpers must exist before the signals are connected, because the slots use them without a check.
 */
#include "CQuickDialog.h"

#include "CFifthDialogHelper.h"
#include "CHistoryDialog.h"
#include "CSixthDialogHelper.h"
#include "OverviewForm.h"
#include "ui_CQuickDialog.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

namespace AcsEditor
{
CQuickDialog::CQuickDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pMainWidget(parent)
    , m_pUi(std::make_unique<Ui::QuickWidget>())
    , m_manager(context.acsManager)
{
    // setupUi also connects the slots named after a control and its signal, such as
    // on_m_btnHistory_clicked; renaming such a slot cuts the link without a compile error. The
    // data slots have no such names and are connected by hand below.
    m_pUi->setupUi(this);
    Ui::QuickWidget& ui = *m_pUi;
    m_pFifthHelper = MakeOverviewChecks(ui, m_host, m_pMainWidget, m_manager);
    m_pSixthHelper = std::make_unique<CSixthDialogHelper>(ui.DateEdit, ui.VersionEdit, ui.CommentEdit, ui.ACSNameEdit,
                                                          ui.FileNameEdit, ui.AuthorEdit, ui.WarningButtonComment,
                                                          ui.WarningButtonFileName, ui.WarningButtonACSName,
                                                          ui.WarningButtonAuthor, m_pMainWidget, m_manager);

    ConnectOverviewChanges(ui, this, &CQuickDialog::on_FifthDataChanged);
    connect(ui.CommentEdit, &QTextEdit::textChanged, this, &CQuickDialog::on_SixthDataChanged);
    connect(ui.ACSNameEdit, &QLineEdit::textChanged, this, &CQuickDialog::on_ACSNameDataChanged);
    connect(ui.FileNameEdit, &QLineEdit::textChanged, this, &CQuickDialog::on_FileNameDataChanged);
    connect(ui.AuthorEdit, &QLineEdit::textChanged, this, &CQuickDialog::on_AuthorDataChanged);
}

CQuickDialog::~CQuickDialog() = default;

bool CQuickDialog::IsEditedSetLoaded() const
{
    return m_manager.GetAssayControlSetEDT()->IsLoaded();
}

void CQuickDialog::Populate(int mode)
{
    CMethodTrace trace(*this, "CQuickDialog::Populate");
    // The form stands since construction, so there is nothing to build here, only the flag to set.
    SetInitialized(true);
    m_pFifthHelper->Populate(mode);
    m_pSixthHelper->Populate(mode);
    m_pUi->m_btnHistory->setVisible(IsEditedSetLoaded());
}

QString CQuickDialog::GetTitle() const
{
    const QString name = m_manager.GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName();
    // The set's name itself is the lookup key; a name without a translation comes back as it is.
    return name.isEmpty() ? QString() : tr(name.toUtf8().constData());
}

QString CQuickDialog::GetHelpText() const
{
    return tr("Enter the required information and save the file. Take care to choose a self-explaining ACS Name. Date "
              "and Version cannot be edited. The comment is optional.");
}

bool CQuickDialog::IsValid()
{
    if (!m_pFifthHelper->IsValid() || !m_pSixthHelper->IsValid())
        return false;
    // An unchanged set saved again under its own file name needs a comment.
    const bool sameFile = m_manager.GetAssayControlSetEDT()->IsUnchangedBySameAuthor()
                          && m_pUi->FileNameEdit->text() == m_manager.GetLoadedFileName();
    // For example, an unchanged set loaded as SetA and still named SetA is refused with an empty
    // comment; a typed comment or another file name lifts this rule.
    return !sameFile || !m_pUi->CommentEdit->toPlainText().isEmpty();
}

bool CQuickDialog::IsButtonShown(int button) const
{
    // A set loaded from a file; the frame's editing of an opened file always has one loaded.
    if (button == ButtonSave)
        return IsEditedSetLoaded() || m_host.IsEditingExisting();
    return button == ButtonFinish;
}

void CQuickDialog::on_FifthDataChanged()
{
    CMethodTrace trace(*this, "CQuickDialog::on_FifthDataChanged");
    m_pFifthHelper->SaveDataToModel();
    m_host.Populate(PopulateRefresh);
    // The typed package name is checked last, after the save and the frame's refresh, so that
    // refresh cannot draw over what the check shows.
    m_pFifthHelper->CheckTypedPackageName(m_strPackageMessage);
}

void CQuickDialog::OnBasicInfoChanged(QWidget* field, QWidget* button, QString& message)
{
    if (CheckLatinTextInput(button, field, message)) {
        // The helper gets all four texts before the save and the refresh, since it marks the
        // fields by its own copies of them.
        m_pSixthHelper->SetWarningMessages(m_strCommentMessage, m_strACSNameMessage, m_strFileNameMessage,
                                           m_strAuthorMessage);
        m_pSixthHelper->SaveDataToModel();
    }
    m_host.Populate(PopulateRefresh);
}

void CQuickDialog::on_SixthDataChanged()
{
    OnBasicInfoChanged(m_pUi->CommentEdit, m_pUi->WarningButtonComment, m_strCommentMessage);
}

void CQuickDialog::on_ACSNameDataChanged()
{
    OnBasicInfoChanged(m_pUi->ACSNameEdit, m_pUi->WarningButtonACSName, m_strACSNameMessage);
}

void CQuickDialog::on_FileNameDataChanged()
{
    // An empty file name is written too: the file name rule marks it.
    OnBasicInfoChanged(m_pUi->FileNameEdit, m_pUi->WarningButtonFileName, m_strFileNameMessage);
}

void CQuickDialog::on_AuthorDataChanged()
{
    OnBasicInfoChanged(m_pUi->AuthorEdit, m_pUi->WarningButtonAuthor, m_strAuthorMessage);
}

void CQuickDialog::on_m_btnHistory_clicked()
{
    // The dialog copies the history at construction and exec blocks until it is closed, so it can
    // live on the stack.
    CHistoryDialog dialog(m_manager.GetAssayControlSetEDT(), this);
    dialog.exec();
}

void CQuickDialog::on_m_warnBtnICName_clicked()
{
    m_pFifthHelper->on_m_warnBtnICName_clicked();
}

void CQuickDialog::on_m_warnBtnICID_clicked()
{
    m_pFifthHelper->on_m_warnBtnICID_clicked();
}

void CQuickDialog::on_m_warnBtnAppName_clicked()
{
    // The package text is the page's own string, the one CheckTypedPackageName was given at the
    // last overview change.
    m_pFifthHelper->ExplainPackage(m_strPackageMessage);
}

void CQuickDialog::on_m_warnBtnProtocol_clicked()
{
    m_pFifthHelper->on_WarningButtonProtocol_clicked();
}

void CQuickDialog::on_m_warnBtnEluateVolume_clicked()
{
    m_pFifthHelper->on_WarningButtonEluate_clicked();
}

void CQuickDialog::on_WarningButtonComment_clicked()
{
    // False keeps the comment text out of the trace; the guided tour's basic information page
    // passes true for the same case.
    m_pSixthHelper->ExplainField(CSixthDialogHelper::FieldComment, m_strCommentMessage, false);
}

void CQuickDialog::on_WarningButtonFileName_clicked()
{
    m_pSixthHelper->ExplainField(CSixthDialogHelper::FieldFileName, m_strFileNameMessage, false);
}

void CQuickDialog::on_WarningButtonACSName_clicked()
{
    m_pSixthHelper->ExplainField(CSixthDialogHelper::FieldACSName, m_strACSNameMessage, false);
}

void CQuickDialog::on_WarningButtonAuthor_clicked()
{
    m_pSixthHelper->ExplainField(CSixthDialogHelper::FieldAuthor, m_strAuthorMessage, false);
}
} // namespace AcsEditor

#include "moc_CQuickDialog.cpp"
