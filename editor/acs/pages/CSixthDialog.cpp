/*
 * Turns edits of the basic information fields into saves on the edited set. Each field slot first
 * runs the Latin check with that field's button and text; once it passes, on_DataChanged hands all
 * warning texts to the helper, saves all fields and asks the frame for a refresh. The helper
 * exists from the first Populate on, and the slots rely on that, since their signals are connected
 * only after it is made.
 */
#include "CSixthDialog.h"

#include "CSixthDialogHelper.h"
#include "WarningButtons.h"
#include "ui_CSixthDialog.h"

#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

namespace AcsEditor
{
CSixthDialog::CSixthDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_pMainWidget(parent), m_manager(context.acsManager)
{}

CSixthDialog::~CSixthDialog() = default;

void CSixthDialog::Initialize()
{
    CMethodTrace trace(*this, "CSixthDialog::Initialize");
    m_pUi = std::make_unique<Ui::SixthWidget>();
    m_pUi->setupUi(this);
    // A form built into a page already on show would show with the next turn of the event loop;
    // the checks below ask which fields are on show, so it shows now.
    m_pUi->LeftGroupBox->show();
    Ui::SixthWidget& ui = *m_pUi;
    // The helper only points to the form's controls, so the form is made first and must last as
    // long as the helper is used; as the later member, the helper is destroyed first.
    m_pHelper = std::make_unique<CSixthDialogHelper>(ui.DateEdit, ui.VersionEdit, ui.CommentEdit, ui.ACSNameEdit,
                                                     ui.FileNameEdit, ui.AuthorEdit, ui.WarningButtonComment,
                                                     ui.WarningButtonFileName, ui.WarningButtonACSName,
                                                     ui.WarningButtonAuthor, m_pMainWidget, m_manager);
    connect(ui.CommentEdit, &QTextEdit::textChanged, this, &CSixthDialog::on_CommentDataChanged);
    connect(ui.ACSNameEdit, &QLineEdit::textChanged, this, &CSixthDialog::on_ACSNameDataChanged);
    connect(ui.FileNameEdit, &QLineEdit::textChanged, this, &CSixthDialog::on_FileNameDataChanged);
    connect(ui.AuthorEdit, &QLineEdit::textChanged, this, &CSixthDialog::on_AuthorDataChanged);
    SetInitialized(true);
}

void CSixthDialog::Populate(int mode)
{
    if (!IsInitialized())
        Initialize();
    // With PopulateShow the helper's setText calls can run the two name slots below while it
    // fills; its own guard makes their saves do nothing.
    m_pHelper->Populate(mode);
}

QString CSixthDialog::GetTitle() const
{
    return tr("Basic Info");
}

QString CSixthDialog::GetHelpText() const
{
    return tr("Enter the basic information and save the file. The entered ACS name will be displayed in the "
              "Application/ACS list on the touchscreen.\n\nDate and version cannot be edited.");
}

bool CSixthDialog::IsValid()
{
    // A page never shown has nothing to judge yet.
    return !m_pHelper || m_pHelper->IsValid();
}

bool CSixthDialog::IsButtonShown(int button) const
{
    return button == ButtonBack || button == ButtonFinish;
}

void CSixthDialog::on_DataChanged()
{
    CMethodTrace trace(*this, "CSixthDialog::on_DataChanged");
    // The texts go over before the save and the refresh, because UpdateWarningLabels keeps a field
    // marked while the helper's copy of its text is not empty.
    m_pHelper->SetWarningMessages(m_strCommentMessage, m_strACSNameMessage, m_strFileNameMessage, m_strAuthorMessage);
    m_pHelper->SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CSixthDialog::on_CommentDataChanged()
{
    // A text that fails the check stays in the field unsaved, and the frame is not refreshed for
    // it.
    if (CheckLatinTextInput(m_pUi->WarningButtonComment, m_pUi->CommentEdit, m_strCommentMessage))
        on_DataChanged();
}

void CSixthDialog::on_ACSNameDataChanged()
{
    if (CheckLatinTextInput(m_pUi->WarningButtonACSName, m_pUi->ACSNameEdit, m_strACSNameMessage))
        on_DataChanged();
}

void CSixthDialog::on_AuthorDataChanged()
{
    if (CheckLatinTextInput(m_pUi->WarningButtonAuthor, m_pUi->AuthorEdit, m_strAuthorMessage))
        on_DataChanged();
}

void CSixthDialog::on_FileNameDataChanged()
{
    if (!CheckLatinTextInput(m_pUi->WarningButtonFileName, m_pUi->FileNameEdit, m_strFileNameMessage))
        return;
    if (m_pUi->FileNameEdit->text().isEmpty()) {
        // The edited set keeps its file name until a usable one is typed.
        ShowWarningButton(m_pUi->WarningButtonFileName, true);
        m_pUi->FileNameEdit->SetValidity(false);
        // ExplainField shows this text as it stands, because it looks up a rule's text only when
        // the string is empty.
        m_strFileNameMessage = tr("Enter a valid file name.");
        return;
    }
    on_DataChanged();
}

void CSixthDialog::on_WarningButtonComment_clicked()
{
    // True lets the helper trace the comment and author texts; for the file name and the ACS name
    // the helper ignores it, as their lookups trace on their own.
    m_pHelper->ExplainField(CSixthDialogHelper::FieldComment, m_strCommentMessage, true);
}

void CSixthDialog::on_WarningButtonAuthor_clicked()
{
    m_pHelper->ExplainField(CSixthDialogHelper::FieldAuthor, m_strAuthorMessage, true);
}

void CSixthDialog::on_WarningButtonFileName_clicked()
{
    m_pHelper->ExplainField(CSixthDialogHelper::FieldFileName, m_strFileNameMessage, true);
}

void CSixthDialog::on_WarningButtonACSName_clicked()
{
    m_pHelper->ExplainField(CSixthDialogHelper::FieldACSName, m_strACSNameMessage, true);
}
} // namespace AcsEditor

#include "moc_CSixthDialog.cpp"
