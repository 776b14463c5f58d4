/*
 * Fills, judges and saves the basic information fields that a page lends it; the pages share these
 * rules and keep their own slots. Populate copies the edited set into the fields, SaveDataToModel
 * copies them back, and UpdateWarningLabels marks each field from the rules and the helper's
 * copies of the warning texts. While Populate fills, m_bReady is false and saving does nothing, so
 * signals set off by the filling cannot write a half filled form back. ExplainField picks the text
 * for a warning box and may store it in the page's string.
 */
#include "CSixthDialogHelper.h"

#include "WarningButtons.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/IPage.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELMessageBox.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>

namespace AcsEditor
{
namespace
{
// QTextEdit has no SetValidity, so the comment field is marked by a style sheet; an empty sheet
// gives its palette colours back.
const QString kInvalidCommentStyleSheet = QStringLiteral("QTextEdit {background-color: rgb(255, 242, 198)}");

// The palette with a solid Base in every colour group.
QPalette WithBase(QPalette palette, const QColor& colour)
{
    // All three groups are set so that the colour stays when the window loses focus or the field
    // is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, QBrush(colour, Qt::SolidPattern));
    return palette;
}
} // namespace

CSixthDialogHelper::CSixthDialogHelper(CZELLineEdit* dateEdit, CZELLineEdit* versionEdit, QTextEdit* commentEdit,
                                       CZELLineEdit* acsNameEdit, CZELLineEdit* fileNameEdit, CZELLineEdit* authorEdit,
                                       CErrorButton* warningButtonComment, CErrorButton* warningButtonFileName,
                                       CErrorButton* warningButtonACSName, CErrorButton* warningButtonAuthor,
                                       QWidget* mainWidget, IAssayControlSetManager& manager)
    : m_pDateEdit(dateEdit)
    , m_pVersionEdit(versionEdit)
    , m_pCommentEdit(commentEdit)
    , m_pACSNameEdit(acsNameEdit)
    , m_pFileNameEdit(fileNameEdit)
    , m_pAuthorEdit(authorEdit)
    , m_pWarningButtonComment(warningButtonComment)
    , m_pWarningButtonFileName(warningButtonFileName)
    , m_pWarningButtonACSName(warningButtonACSName)
    , m_pWarningButtonAuthor(warningButtonAuthor)
    , m_pMainWidget(mainWidget)
    , m_manager(manager)
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_pVersionEdit, m_pDateEdit, m_pAuthorEdit})
        field->setEnabled(true);
    // Read-only but enabled, so the text can still be selected and copied.
    m_pVersionEdit->setReadOnly(true);
    m_pDateEdit->setReadOnly(true);
    const QPalette base = m_pMainWidget ? m_pMainWidget->palette() : m_pDateEdit->palette();
    // The read-only fields are grey; the line edits keep their own face through SetValidBaseColor.
    const QColor grey(220, 220, 220);
    for (CZELLineEdit* field : {m_pDateEdit, m_pVersionEdit}) {
        field->setPalette(WithBase(base, grey));
        field->SetValidBaseColor(QBrush(grey, Qt::SolidPattern));
        field->SetValidity(true);
    }
    m_pCommentEdit->setPalette(WithBase(base, QColor(243, 247, 252)));
}

CAssayControlSetEDT* CSixthDialogHelper::Edited()
{
    // Asked anew at each call, so the helper holds no pointer that a replaced set would leave
    // behind.
    return m_manager.GetAssayControlSetEDT();
}

QString CSixthDialogHelper::VersionText()
{
    return tr("Version") + QLatin1Char('_') + QString::number(Edited()->GetNewVersion());
}

void CSixthDialogHelper::Populate(int mode)
{
    CMethodTrace trace(*this, "CSixthDialogHelper::Populate");
    {
        // Nothing is saved while the fields are filled, nor in a refresh the filling sets off.
        const QScopedValueRollback<bool> notReady(m_bReady, false);
        // Author and comment are silenced altogether. The guard above puts back the former value
        // and not simply true, so a refresh nested in a filling leaves saving off until the outer
        // filling ends.
        const QSignalBlocker authorBlocker(m_pAuthorEdit);
        const QSignalBlocker commentBlocker(m_pCommentEdit);
        CAssayControlSetEDT* edited = Edited();
        if (mode == IPage::PopulateShow) {
            m_pDateEdit->setText(edited->GetChangeDate());
            m_pVersionEdit->setText(VersionText());
            m_pAuthorEdit->setText(edited->GetAuthor());
            m_pCommentEdit->setPlainText(edited->GetComment());
            // The name and file name fields keep their signals: their handlers run, nothing is saved.
            m_pFileNameEdit->setText(edited->GetFileName());
            m_pACSNameEdit->setText(edited->GetAssayControlSet().GetAssayControlSetName());
        } else {
            // A refresh leaves date, author and comment alone and touches the two names only when
            // the set holds something the field did not write, so typing is not disturbed.
            m_pVersionEdit->setText(VersionText());
            ShowChangedElsewhere(m_pACSNameEdit, edited->GetAssayControlSet().GetAssayControlSetName(), m_strSeenName);
            ShowChangedElsewhere(m_pFileNameEdit, edited->GetFileName(), m_strSeenFileName);
        }
        m_strSeenName = edited->GetAssayControlSet().GetAssayControlSetName();
        m_strSeenFileName = edited->GetFileName();
    }
    UpdateWarningLabels();
}

// Suppose A was last seen. If the set now holds B, the field shows B. If the set still holds A
// while the field holds a rejected AB, the first test returns and the typed text stays. If the
// typed AB was saved, set and field agree and the second test returns.
void CSixthDialogHelper::ShowChangedElsewhere(CZELLineEdit* field, const QString& value, const QString& seen)
{
    // A value the field did not write (it differs from what the field last showed) is shown, so
    // that the next keystroke does not write the field's old text back.
    if (value == seen || field->text() == value)
        return;
    // Without the blocker setText would run the page's change handler, which saves and asks for
    // another refresh.
    const QSignalBlocker blocker(field);
    field->setText(value);
}

void CSixthDialogHelper::UpdateWarningLabels()
{
    CAssayControlSetEDT* edited = Edited();
    // A field is marked when its rule fails or its warning text is not empty. In the other case
    // the mark is cleared first and the Latin check runs after it, so the clearing cannot remove
    // what the check shows. The three fields below follow the same pattern.
    if (!edited->IsCommentValid() || !m_strCommentMessage.isEmpty()) {
        m_pCommentEdit->setStyleSheet(kInvalidCommentStyleSheet);
        ShowWarningButton(m_pWarningButtonComment, true);
    } else {
        m_pCommentEdit->setStyleSheet(QString());
        ShowWarningButton(m_pWarningButtonComment, false);
        CheckLatinTextInput(m_pWarningButtonComment, m_pCommentEdit, m_strCommentMessage);
    }

    if (m_manager.IsFileNameUsable() && m_strFileNameMessage.isEmpty()) {
        m_pFileNameEdit->SetValidity(true);
        ShowWarningButton(m_pWarningButtonFileName, false);
        CheckLatinTextInput(m_pWarningButtonFileName, m_pFileNameEdit, m_strFileNameMessage);
    } else {
        m_pFileNameEdit->SetValidity(false);
        ShowWarningButton(m_pWarningButtonFileName, true);
    }

    // Blanks alone are no name.
    if (m_manager.CheckName() != 0 || m_pACSNameEdit->text().trimmed().isEmpty() || !m_strACSNameMessage.isEmpty()) {
        m_pACSNameEdit->SetValidity(false);
        ShowWarningButton(m_pWarningButtonACSName, true);
    } else {
        m_pACSNameEdit->SetValidity(true);
        ShowWarningButton(m_pWarningButtonACSName, false);
        CheckLatinTextInput(m_pWarningButtonACSName, m_pACSNameEdit, m_strACSNameMessage);
    }

    if (m_manager.IsAuthorValid() && m_strAuthorMessage.isEmpty()) {
        m_pAuthorEdit->SetValidity(true);
        ShowWarningButton(m_pWarningButtonAuthor, false);
        CheckLatinTextInput(m_pWarningButtonAuthor, m_pAuthorEdit, m_strAuthorMessage);
    } else {
        m_pAuthorEdit->SetValidity(false);
        ShowWarningButton(m_pWarningButtonAuthor, true);
    }
}

bool CSixthDialogHelper::IsValid()
{
    // Judges the edited set as the manager holds it, not the texts in the fields or the warnings,
    // so an input that was not saved does not count.
    return m_manager.IsNameValid() && Edited()->IsCommentValid() && m_manager.HasUsableFileName()
           && m_manager.IsAuthorValid();
}

bool CSixthDialogHelper::SaveDataToModel()
{
    if (!m_bReady)
        return true;
    CMethodTrace trace(*this, "CSixthDialogHelper::SaveDataToModel");
    CAssayControlSetEDT* edited = Edited();
    edited->SetComment(m_pCommentEdit->toPlainText());
    edited->SetNameAndFileName(m_pACSNameEdit->text(), m_pFileNameEdit->text());
    // The set may keep another file name than the one typed, so the field shows what it kept. A
    // differing text sends textChanged and saves once more; an equal one sends nothing, which ends
    // the round.
    m_pFileNameEdit->setText(edited->GetFileName());
    edited->SetAuthor(m_pAuthorEdit->text());
    return true;
}

void CSixthDialogHelper::SetWarningMessages(const QString& comment, const QString& acsName, const QString& fileName,
                                            const QString& author)
{
    m_strCommentMessage = comment;
    m_strACSNameMessage = acsName;
    m_strFileNameMessage = fileName;
    m_strAuthorMessage = author;
}

void CSixthDialogHelper::ExplainField(EField field, QString& message, bool traceRule)
{
    QString title;
    switch (field) {
    case FieldComment:
        title = tr("Invalid Comment");
        // The rule's text is looked up only for an empty message and is written into the caller's
        // string, so the next click shows the stored text while that string stays filled.
        if (message.isEmpty())
            message = CAssayControlSetEDT::GetInvalidCommentMessage();
        break;
    case FieldAuthor:
        title = tr("Invalid Author");
        if (message.isEmpty())
            message = CAssayControlSetEDT::GetAuthorEmptyMessage();
        break;
    case FieldFileName:
        title = tr("Invalid File Name");
        if (message.isEmpty())
            message = on_WarningButtonFileName_clicked();
        // The lookup has traced its text already; a message that came in filled is not traced for
        // this field.
        traceRule = false;
        break;
    case FieldACSName:
        title = tr("Invalid ACS Name");
        if (message.isEmpty())
            message = on_WarningButtonACSName_clicked();
        traceRule = false;
        break;
    }
    if (traceRule)
        GetTracer().Warn("%s", CKTracer::Printable(message).constData());
    CZELMessageBox::warning(m_pMainWidget, title, tr(message.toUtf8().constData()), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

QString CSixthDialogHelper::on_WarningButtonFileName_clicked()
{
    QString text;
    // The name rule is asked before the disk, so an invalid name is not reported as an existing
    // file.
    if (!Edited()->IsFileNameValid())
        text = CAssayControlSetEDT::GetInvalidFileNameMessage();
    else if (QFileInfo::exists(m_manager.GetFilePath()))
        text = tr("Cannot save to existing file. Please change the file name.");
    else
        text = tr("The file name is invalid for unknown reasons. Please report this bug.");
    GetTracer().Warn("Invalid File Name. %s", CKTracer::Printable(text).constData());
    return text;
}

QString CSixthDialogHelper::on_WarningButtonACSName_clicked()
{
    // The causes are asked in order: the name's own rule, the permission, then other files with
    // the name. The first that applies gives the text.
    const int code = Edited()->CheckName();
    QString text;
    if (code != 0) {
        text = CAssayControlSetEDT::GetNameErrorMessage(code);
    } else if (m_manager.HasSavePermission()) {
        if (m_manager.IsNameInUse()) {
            QList<ExistingACSInfo> records;
            m_manager.GetExistingACSInfoForName(records);
            QString lines;
            QStringList names;
            // The box shows plain text: the file names stand as they are.
            for (const ExistingACSInfo& record : std::as_const(records)) {
                const QString name = QFileInfo(record.filePath).fileName();
                lines += QStringLiteral("- ") + name + QLatin1Char('\n');
                names << name;
            }
            GetTracer().Warn("The ACS name is already in use in the following files: %s",
                             CKTracer::Printable(names.join(QStringLiteral(", "))).constData());
            // Returns here because this case has its own trace; falling through would trace it
            // twice.
            return tr("The ACS name is already in use in the following files:\n%1\nPlease select another ACS name.")
                .arg(lines);
        }
        text = tr("The ACS name is invalid for unknown reasons. Please report this bug.");
    } else {
        text = tr("You are not allowed to change a standard KELMORA Assay Control Set. If you want to reuse it, please "
                  "use another ACS Name to save it.");
    }
    GetTracer().Warn("Invalid ACS Name. %s", CKTracer::Printable(text).constData());
    return text;
}
} // namespace AcsEditor

#include "moc_CSixthDialogHelper.cpp"
