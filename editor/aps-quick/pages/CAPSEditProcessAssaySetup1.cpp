// The file information page: its form, the refresh from the edited set, the five checks with
// their warnings, the panel change in update mode with its backup, and the history.
#include "CAPSEditProcessAssaySetup1.h"

#include "ui_CAPSEditProcessAssaySetup1.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsChanges.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsPanels.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/pageshared/CAPSHistoryDialog.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QStringListModel>
#include <QTextCursor>

namespace AcsEditor
{
// Two groups of connections are made here. ConnectSignals makes those that Populate drops and
// restores around its own writes; the warning buttons below are connected once and stay connected,
// since showing a message changes no data.
CAPSEditProcessAssaySetup1::CAPSEditProcessAssaySetup1(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::DlgAPSEditProcessAssaySetup1>())
    , m_host(context.host)
    , m_pMainWidget(parent)
    , m_apsDocument(context.apsDocument)
    , m_apsFlags(context.apsFlags)
    , m_apsChanges(context.apsChanges)
    , m_apsPanels(context.apsPanels)
{
    Ui::DlgAPSEditProcessAssaySetup1& ui = *m_pUi;
    // setupUi also connects slots by name, which is how btnHistory reaches on_btnHistory_clicked:
    // no connect call for it is needed, but renaming the slot or the button would break the link
    // without a build error.
    ui.setupUi(this);
    // Nothing has been checked yet, so no warning may show. From the first Populate on, MarkField
    // decides about each of these buttons.
    for (QWidget* button : {static_cast<QWidget*>(ui.btnWarnUID), static_cast<QWidget*>(ui.btnWarnAPSName),
                            static_cast<QWidget*>(ui.btnWarnFileName), static_cast<QWidget*>(ui.btnWarnInvalidPanels),
                            static_cast<QWidget*>(ui.btnWarnComment)})
        button->hide();
    ui.btnChange->setEnabled(true);
    ui.lstSelectedPanels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ConnectSignals();
    // Tab moves on to the next field instead of putting a tab character into the comment.
    ui.txtComments->setTabChangesFocus(true);
    // The model takes a copy of the list, still empty here. A later change of m_panels shows only
    // after setStringList, as Populate does it.
    m_pPanelModel = new QStringListModel(m_panels, this);
    ui.lstSelectedPanels->setModel(m_pPanelModel);

    // These connections are not kept in m_connections, so DisconnectSignals leaves them alone.
    connect(ui.btnWarnUID, &QAbstractButton::clicked, this, &CAPSEditProcessAssaySetup1::HandleSignalbtnWarnUIDClicked);
    connect(ui.btnWarnComment, &QAbstractButton::clicked, this,
            &CAPSEditProcessAssaySetup1::HandleSignalbtnWarnCommentClicked);
    connect(ui.btnWarnAPSName, &QAbstractButton::clicked, this,
            &CAPSEditProcessAssaySetup1::HandleSignalbtnWarnAPSNameClicked);
    connect(ui.btnWarnFileName, &QAbstractButton::clicked, this,
            &CAPSEditProcessAssaySetup1::HandleSignalbtnWarnFileNameClicked);
    connect(ui.btnWarnInvalidPanels, &QAbstractButton::clicked, this,
            &CAPSEditProcessAssaySetup1::HandleSignalbtnWarnInvalidPanelsClicked);
    SetInitialized(true);
}

CAPSEditProcessAssaySetup1::~CAPSEditProcessAssaySetup1()
{
    // The list goes with the page's children, after the model it shows: detach it first.
    m_pUi->lstSelectedPanels->setModel(nullptr);
}

// Connects the inputs whose changes are written into the edited set, and "Modify". Each connection
// is kept in m_connections, so that DisconnectSignals can take back exactly these.
void CAPSEditProcessAssaySetup1::ConnectSignals()
{
    // A filled list means the inputs are connected already. Connecting again would run
    // on_DataChanged twice for one keystroke.
    if (!m_connections.isEmpty())
        return;
    Ui::DlgAPSEditProcessAssaySetup1& ui = *m_pUi;
    m_connections << connect(ui.txtComments, &QTextEdit::textChanged, this, &CAPSEditProcessAssaySetup1::on_DataChanged)
                  << connect(ui.txtAPSName, &QLineEdit::textChanged, this, &CAPSEditProcessAssaySetup1::on_DataChanged)
                  << connect(ui.txtFileName, &QLineEdit::textChanged, this, &CAPSEditProcessAssaySetup1::on_DataChanged)
                  << connect(ui.txtUniqueID, &QLineEdit::textChanged, this, &CAPSEditProcessAssaySetup1::on_DataChanged)
                  << connect(ui.chkReadonly, &QCheckBox::stateChanged, this,
                             &CAPSEditProcessAssaySetup1::on_DataChanged)
                  << connect(ui.btnChange, &QAbstractButton::clicked, this,
                             &CAPSEditProcessAssaySetup1::ChangeButtonClicked);
}

void CAPSEditProcessAssaySetup1::DisconnectSignals()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    // Without the clear, ConnectSignals would take the dead connections for live ones and return,
    // and the page would no longer react to input.
    m_connections.clear();
}

// Fills the page from the edited set, in the same way for every mode. The order matters: signals
// off, fields, panels, old warnings cleared, checks, signals on.
void CAPSEditProcessAssaySetup1::Populate(int /*mode*/)
{
    Ui::DlgAPSEditProcessAssaySetup1& ui = *m_pUi;
    // The setters below emit the same signals as typing. Still connected, the first changed field
    // would run SaveDataToModel and write the fields not yet filled back over the stored values.
    DisconnectSignals();
    ui.chkReadonly->setChecked(m_apsDocument.IsReadOnly());
    ui.dateLastModified->setText(m_apsDocument.GetChangeDate().toString(IApsDocument::GetDisplayDateFormat()));
    ui.txtVersion->setText(QStringLiteral("Version_") + m_apsChanges.GetNewVersionText());
    ui.txtAuthor->setText(m_apsDocument.GetAuthor());
    // A field that already shows the stored text is left alone, so that typing keeps the cursor
    // where it is. The comment is plain text: a comment that looks like markup stays as typed.
    const QString comment = m_apsDocument.GetComment();
    if (ui.txtComments->toPlainText() != comment) {
        ui.txtComments->setPlainText(comment);
        // setPlainText leaves the cursor at the start, so further typing would go in front of the
        // comment.
        ui.txtComments->moveCursor(QTextCursor::End);
    }
    const auto show = [](QLineEdit* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    show(ui.txtUniqueID, m_apsDocument.GetUID());
    show(ui.txtAPSName, m_apsDocument.GetAssayParameterSetName());
    show(ui.txtFileName, m_apsDocument.GetFileName());

    // The manager brings its panel lists up to date before they are read in the next line.
    m_apsPanels.UpdatePanelLists();
    const QStringList panels = m_apsPanels.GetPanels();
    // setStringList resets the model, which drops the selection in the view, so an unchanged list
    // is not set again.
    if (panels != m_panels) {
        m_panels = panels;
        m_pPanelModel->setStringList(m_panels);
    }

    // An empty text clears the recorded warning. This has to come before UpdateValidity:
    // OfferWarning keeps the first text, so the message of an earlier input would otherwise hide
    // the current one.
    SetNameWarning(QString());
    SetFileNameWarning(QString());
    SetUIDWarning(QString());
    SetPanelWarning(QString());
    ui.btnHistory->setVisible(m_apsDocument.GetEditedAssayParameterSet()->IsStored());
    UpdateValidity();
    ConnectSignals();
}

void CAPSEditProcessAssaySetup1::MarkField(QWidget* field, QWidget* button, bool valid)
{
    m_host.SetWidgetValidity(field, valid);
    button->setEnabled(!valid);
    button->setVisible(!valid);
}

// Sets the flags that IsValid reads and records a text for each failed check except the comment,
// whose rule text is fetched when its button is clicked. It clears no recorded text: called
// without the clearing in Populate, it leaves an older warning in place.
void CAPSEditProcessAssaySetup1::UpdateValidity()
{
    Ui::DlgAPSEditProcessAssaySetup1& ui = *m_pUi;

    m_bCommentValid = m_apsDocument.IsCommentValid();
    MarkField(ui.txtComments, ui.btnWarnComment, m_bCommentValid);

    // Code 0 means a valid name; any other code is turned into its text by the manager.
    const int nameCode = m_apsDocument.ValidateAssayParameterSetName();
    m_bNameValid = nameCode == 0;
    if (!m_bNameValid)
        SetNameWarning(m_apsDocument.GetNameErrorText(nameCode));
    MarkField(ui.txtAPSName, ui.btnWarnAPSName, m_bNameValid);

    m_bFileNameValid = m_apsDocument.ValidateFileName();
    if (!m_bFileNameValid)
        SetFileNameWarning(QStringLiteral("Invalid file name"));
    MarkField(ui.txtFileName, ui.btnWarnFileName, m_bFileNameValid);

    m_bUIDValid = m_apsDocument.IsUIDValid();
    if (!m_bUIDValid)
        SetUIDWarning(QStringLiteral("Invalid UID"));
    MarkField(ui.txtUniqueID, ui.btnWarnUID, m_bUIDValid);

    // If a panel warning is already recorded at this point, it stays and the general text below is
    // dropped.
    m_bPanelsValid = m_apsPanels.CheckPanels();
    if (!m_bPanelsValid)
        SetPanelWarning(tr("Panel is not valid"));
    MarkField(ui.lstSelectedPanels, ui.btnWarnInvalidPanels, m_bPanelsValid);
}

// The four setters share this rule by passing their own getter and setter of IApsFlags as member
// pointers.
void CAPSEditProcessAssaySetup1::OfferWarning(QString (IApsFlags::*recorded)(),
                                              void (IApsFlags::*record)(const QString&), const QString& text)
{
    // With nothing recorded, "A" is taken; a following "B" is refused because "A" is still there;
    // an empty text then clears it, and the next "B" is taken.
    if (text.isEmpty() || (m_apsFlags.*recorded)().isEmpty())
        (m_apsFlags.*record)(text);
}

void CAPSEditProcessAssaySetup1::SetNameWarning(const QString& text)
{
    OfferWarning(&IApsFlags::GetNameWarning, &IApsFlags::SetNameWarning, text);
}

void CAPSEditProcessAssaySetup1::SetFileNameWarning(const QString& text)
{
    OfferWarning(&IApsFlags::GetFileNameWarning, &IApsFlags::SetFileNameWarning, text);
}

void CAPSEditProcessAssaySetup1::SetUIDWarning(const QString& text)
{
    OfferWarning(&IApsFlags::GetUIDWarning, &IApsFlags::SetUIDWarning, text);
}

void CAPSEditProcessAssaySetup1::SetPanelWarning(const QString& text)
{
    OfferWarning(&IApsFlags::GetPanelWarning, &IApsFlags::SetPanelWarning, text);
}

// Writes all inputs, whichever of them changed. Author and change date are only shown here and are
// not written.
bool CAPSEditProcessAssaySetup1::SaveDataToModel()
{
    Ui::DlgAPSEditProcessAssaySetup1& ui = *m_pUi;
    m_apsDocument.SetReadOnly(ui.chkReadonly->isChecked());
    m_apsDocument.SetUID(ui.txtUniqueID->text());
    m_apsDocument.SetComment(ui.txtComments->toPlainText());
    // Name and file name go in one call, because the manager gives a changed name its default file
    // name. The refresh that follows in on_DataChanged brings that file name into the field.
    m_apsDocument.SetNameAndFileName(ui.txtAPSName->text(), ui.txtFileName->text());
    // The list cannot be edited on this page, so these are the panels the last Populate read.
    m_apsPanels.SetPanels(m_panels);
    // The version is not an input: it is the text that Populate shows after "Version_".
    m_apsDocument.SetVersion(m_apsChanges.GetNewVersionText());
    return true;
}

// Saving comes first. The refresh reads the set back into the fields, so in the other order it
// would replace what was just typed by the stored value.
void CAPSEditProcessAssaySetup1::on_DataChanged()
{
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

// Takes the copy that RestoreDataFromBackup writes back, then leads to the additional information
// page. Each click replaces the copy of the one before.
void CAPSEditProcessAssaySetup1::ChangeButtonClicked()
{
    m_strBackupUID = m_apsDocument.GetUID();
    m_strBackupFileName = m_apsDocument.GetFileName();
    m_strBackupName = m_apsDocument.GetAssayParameterSetName();
    m_backupPanels = m_apsPanels.GetPanels();
    // The panels are copied before this refresh, so the backup holds them as they were at the
    // click.
    m_apsPanels.RefreshKnownPanels();
    m_bBackupReadOnly = m_apsDocument.IsReadOnly();
    m_strBackupVersion = m_apsDocument.GetVersion();
    m_backupChangeDate = m_apsDocument.GetChangeDate();
    m_strBackupAuthor = m_apsDocument.GetAuthor();
    m_strBackupComment = m_apsDocument.GetComment();
    // The mode and the step change only after the whole backup is taken, so nothing done on the
    // next page can get into it.
    m_host.SetMode(1);
    m_host.ShowStep(DialogAPSAdditionalInfo);
}

// Needs an earlier ChangeButtonClicked: without one the backup members are empty and would wipe
// the set's file information. Only the set is written; the fields show the old values after the
// next Populate.
void CAPSEditProcessAssaySetup1::RestoreDataFromBackup()
{
    m_apsDocument.SetUID(m_strBackupUID);
    // A name changed meanwhile comes back with its default file name; the second call, with the
    // name now unchanged, brings back the file name exactly as it was.
    m_apsDocument.SetNameAndFileName(m_strBackupName, m_strBackupFileName);
    // Say the backup is name "A" with file "a1" and the set is now called "B": the first call
    // gives "A" with its default file name, this one gives "A" with "a1".
    m_apsDocument.SetNameAndFileName(m_strBackupName, m_strBackupFileName);
    m_apsPanels.SetPanels(m_backupPanels);
    m_apsDocument.SetReadOnly(m_bBackupReadOnly);
    m_apsDocument.SetVersion(m_strBackupVersion);
    m_apsDocument.SetChangeDate(m_backupChangeDate);
    m_apsDocument.SetAuthor(m_strBackupAuthor);
    m_apsDocument.SetComment(m_strBackupComment);
    // Panels added during the cancelled update are forgotten too, as is the name entered for a new
    // one.
    m_apsPanels.ClearNewPanels();
    m_apsDocument.GetEditedAssayParameterSet()->SetNewPanelName(QString());
}

QString CAPSEditProcessAssaySetup1::Translated(const QString& warning) const
{
    // The catalogues know the warnings by their Latin-1 form. Without a translation the warning
    // is shown as it is: its Latin-1 bytes read back as UTF-8 would garble its umlauts.
    const QByteArray source = warning.toLatin1();
    // Without a translation, tr returns its source read as UTF-8. A warning with "ü" has the
    // single byte FC there, which is no valid UTF-8, so the result equals fromUtf8(source) and the
    // untouched warning is returned.
    const QString translated = tr(source.constData());
    return translated == QString::fromUtf8(source) ? warning : translated;
}

void CAPSEditProcessAssaySetup1::ShowWarning(const QString& title, const QString& text)
{
    CZELMessageBox::warning(m_pMainWidget, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSEditProcessAssaySetup1::HandleSignalbtnWarnUIDClicked()
{
    // The text is read at the click, so the message is the one recorded by the latest checks.
    ShowWarning(tr("Invalid UID"), Translated(m_apsFlags.GetUIDWarning()));
}

void CAPSEditProcessAssaySetup1::HandleSignalbtnWarnCommentClicked()
{
    // The comment has no recorded warning; the manager's rule text serves for every invalid
    // comment.
    ShowWarning(tr("Invalid Comment"), Translated(m_apsDocument.GetCommentRuleText()));
}

void CAPSEditProcessAssaySetup1::HandleSignalbtnWarnAPSNameClicked()
{
    ShowWarning(tr("Invalid APSName"), Translated(m_apsFlags.GetNameWarning()));
}

void CAPSEditProcessAssaySetup1::HandleSignalbtnWarnFileNameClicked()
{
    ShowWarning(tr("Invalid APS File Name"), Translated(m_apsFlags.GetFileNameWarning()));
}

void CAPSEditProcessAssaySetup1::HandleSignalbtnWarnInvalidPanelsClicked()
{
    // The panel warning names panels and sets as they are: it is shown untranslated.
    ShowWarning(tr("Invalid Panel List"), m_apsFlags.GetPanelWarning());
}

void CAPSEditProcessAssaySetup1::on_btnHistory_clicked()
{
    // The dialog lives on the stack and exec returns only once it is closed.
    CAPSHistoryDialog dialog(m_apsDocument.GetEditedAssayParameterSet(), this);
    dialog.exec();
}

QString CAPSEditProcessAssaySetup1::GetTitle() const
{
    // The page of the set's file information and panels, under the name its step has on the
    // additional information page.
    return tr("File Info/Panels");
}

QString CAPSEditProcessAssaySetup1::GetHelpText() const
{
    return tr("To modify the appropriate list, press \"Modify\". A dialog box will appear.\n\nTo define a standard "
              "dilution series for an Assay Definition, select \"Dilution\", followed by \"Modify\".");
}

// Uses the flags of the last UpdateValidity and runs no check itself, so the page is invalid until
// it was populated once. The content changes are asked for at each call: a set without changes is
// not valid here even if all its fields are.
bool CAPSEditProcessAssaySetup1::IsValid()
{
    // The panels take no part: an invalid panel list only shows its warning.
    return m_bCommentValid && m_bNameValid && m_bFileNameValid && m_bUIDValid && m_apsChanges.HasContentChanges();
}

// This is the last step, so there is never a Next. Back is offered only while a new set is being
// made.
bool CAPSEditProcessAssaySetup1::IsButtonShown(int button) const
{
    switch (button) {
    case ButtonNext: return false;
    case ButtonBack: return !m_host.IsEditingExisting();
    case ButtonFinish:
    case ButtonSave: return true;
    default: return false;
    }
}
} // namespace AcsEditor

#include "moc_CAPSEditProcessAssaySetup1.cpp"
