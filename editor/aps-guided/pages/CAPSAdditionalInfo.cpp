// The additional information page: its form, the refresh from the edited set, the checks of the
// fields and the page's answers to the frame.
#include "CAPSAdditionalInfo.h"

#include "AdditionalInfoAcsValidator.h"
#include "CustomTableModel.h"
#include "ShownOnPage.h"
#include "ui_CAPSAdditionalInfo.h"

#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/contract/TableColumns.h"
#include "editor/managers/apsedit/ApsReportFolder.h"
#include "editor/managers/apsedit/IApsChanges.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsPanels.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTextCursor>

namespace AcsEditor
{
namespace
{
// Height in pixels of a row in both panel tables.
constexpr int kRowHeight = 18;
} // namespace

// Builds no widgets: m_pUi stays null until Populate runs Initialize, which is why IsValid,
// SaveDataToModel and the destructor test it first.
CAPSAdditionalInfo::CAPSAdditionalInfo(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pMainWidget(parent)
    , m_apsDocument(context.apsDocument)
    , m_apsFlags(context.apsFlags)
    , m_apsChanges(context.apsChanges)
    , m_apsPanels(context.apsPanels)
    , m_acsManager(context.acsManager)
{
    // The word that marks the placeholder entry of the assay control set list is never part of an
    // accepted name, in whichever language the page shows it.
    m_strACSPattern = QStringLiteral("^((?!Select).)+$");
    // The lookahead is tried before every character, so the word is refused anywhere in the name:
    // "Select an entry" fails at its first character and "Kit Select" at its fifth, while "Kit A"
    // matches. The + demands at least one character, so an empty name is not accepted either.
    m_strACSPattern.replace(QStringLiteral("Select"), tr("Select"));
    // Kept as untranslated source text; Initialize looks up its translation in the "QObject"
    // context when it hands the message to the validator.
    m_strACSMessage = QStringLiteral("Select an Assay Control Set");
}

CAPSAdditionalInfo::~CAPSAdditionalInfo()
{
    // The views go with the page's children, after the models they show: detach them first.
    if (m_pUi) {
        m_pUi->lstAvailablePanels->setModel(nullptr);
        m_pUi->lstSelectedPanels->setModel(nullptr);
    }
}

// Populate calls this while the page is not initialized. It builds the form, the table models and
// the validators that the other methods rely on, but leaves the field contents to Populate.
void CAPSAdditionalInfo::Initialize()
{
    CMethodTrace trace(*this, "CAPSAdditionalInfo::Initialize");
    m_pUi = std::make_unique<Ui::DlgAdditionalInfoWidget>();
    m_pUi->setupUi(this);
    // A form built into a page already on show would show with the next turn of the event loop;
    // the checks below ask which buttons are on show, so it shows now.
    m_pUi->LeftGroupBox->show();
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;

    // These warnings start hidden and ValidateInputs shows them when a check fails. The casts give
    // the braced list one element type, as the loop needs.
    for (QWidget* button : {static_cast<QWidget*>(ui.btnWarnInvalidPanel), static_cast<QWidget*>(ui.btnWarnUID),
                            static_cast<QWidget*>(ui.btnWarnComment), static_cast<QWidget*>(ui.btnWarnAPSName),
                            static_cast<QWidget*>(ui.btnWarnFileName)})
        button->hide();
    ui.btnWarnPanelName->setEnabled(false);
    ui.btnAddPanel->setEnabled(false);

    // The comment keeps the suite's style; its face is the frame's with the pale table blue.
    ui.txtComment->setTabChangesFocus(true);
    // Without a parent the comment's own palette is the starting point. The base colour is set for
    // all colour groups, so the field looks the same when it is disabled or its window is
    // inactive.
    QPalette palette = m_pMainWidget ? m_pMainWidget->palette() : ui.txtComment->palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(243, 247, 252));
    ui.txtComment->setPalette(palette);

    ui.btnToRight->setTransferButtonImage(QStringLiteral(":h31b35-upload_enabled.png"),
                                          QStringLiteral(":h31b35-upload_disabled.png"));
    ui.btnToLeft->setTransferButtonImage(QStringLiteral(":h31b35-download_enabled.png"),
                                         QStringLiteral(":h31b35-download_disabled.png"));

    // The model has to be on the view before InitializeTableView runs, because SetRowHeights asks
    // the view's model for its row count and does not test for null.
    m_pAvailableModel = std::make_unique<CustomTableModel>(m_availablePanels, tr("Available Panels"));
    ui.lstAvailablePanels->setModel(m_pAvailableModel.get());
    InitializeTableView(ui.lstAvailablePanels);
    m_pSelectedModel = std::make_unique<CustomTableModel>(m_selectedPanels, tr("Selected Panels"));
    ui.lstSelectedPanels->horizontalHeader()->show();
    ui.lstSelectedPanels->setModel(m_pSelectedModel.get());
    InitializeTableView(ui.lstSelectedPanels);

    ConnectSignals();
    // The work area of the screen changes with the desktop's panels and the resolution.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, &CAPSAdditionalInfo::OnResolutionChanged);
    // The reference geometry that OnResolutionChanged restores after each change of the screen's
    // work area.
    m_leftGroupBoxGeometry = ui.LeftGroupBox->saveGeometry();

    // The connections of the warning buttons are not kept in m_connections, so they survive the
    // DisconnectSignals call of every refresh.
    connect(ui.btnWarnUID, &QPushButton::clicked, this, &CAPSAdditionalInfo::HandleSignalbtnWarnUIDClicked);
    connect(ui.btnWarnComment, &QPushButton::clicked, this, &CAPSAdditionalInfo::HandleSignalbtnWarnCommentClicked);
    connect(ui.btnWarnAPSName, &QPushButton::clicked, this, &CAPSAdditionalInfo::HandleSignalbtnWarnAPSNameClicked);
    connect(ui.btnWarnFileName, &QPushButton::clicked, this, &CAPSAdditionalInfo::HandleSignalbtnWarnFileNameClicked);
    connect(ui.btnWarnPanelName, &QPushButton::clicked, this, &CAPSAdditionalInfo::HandleSignalbtnWarnPanelNameClicked);
    connect(ui.btnWarnInvalidPanel, &QPushButton::clicked, this,
            &CAPSAdditionalInfo::HandleSignalbtnWarnInvalidPanelsClicked);
    connect(ui.btnWarnAuthor, &QPushButton::clicked, this,
            &CAPSAdditionalInfo::HandleSignalbtnWarnInvalidAuthorClicked);
    connect(ui.btnWarningUseAssayinIntegratedRunQuickTour, &QPushButton::clicked, this,
            &CAPSAdditionalInfo::DisplayWarningAssayUsedinIntegratedRunQuickTour);

    SetInitialized(true);

    // The pattern validator is created first because the second validator is handed a raw pointer
    // to it; ownership stays with m_pACSPatternValidator. IsValid later reads the last state of
    // m_pACSValidator.
    m_pACSPatternValidator = std::make_unique<CAcsNameValidator>(m_strACSPattern);
    m_pACSValidator = std::make_unique<validators_editor::CZELValidator>(this, m_pACSPatternValidator.get(),
                                                                         ui.btnWarningACSComboinIntegratedRunQuickTour);
    m_pACSValidator->SetErrorMessage(QCoreApplication::translate("QObject", m_strACSMessage.toUtf8().constData()));

    if (!m_apsDocument.IsAuthorValid()) {
        ui.btnWarnAuthor->show();
        m_host.SetWidgetValidity(ui.txtAuthor, false);
    }
}

// Expects the view to have its model already. Rows are selected whole and several at a time, and
// cells cannot be edited in place.
void CAPSAdditionalInfo::InitializeTableView(QTableView* view)
{
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FitColumnsAndStretchLast(view);
    view->verticalHeader()->hide();
    SetRowHeights(view);
}

// Heights are set row by row and only for rows that exist now, so this has to run again when a
// list has gained rows, as SaveDataToModel does.
void CAPSAdditionalInfo::SetRowHeights(QTableView* view)
{
    for (int row = 0; row < view->model()->rowCount(); ++row)
        view->setRowHeight(row, kRowHeight);
}

void CAPSAdditionalInfo::ConnectSignals()
{
    // A filled list means that the signals are already connected. Connecting them again would run
    // each slot twice per change.
    if (!m_connections.isEmpty())
        return;
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    // The handles are kept so that DisconnectSignals can silence exactly these signals while
    // Populate writes to the fields. The combo box has its own handle because Populate also has to
    // silence it alone.
    m_connections << connect(ui.txtComment, &QTextEdit::textChanged, this, &CAPSAdditionalInfo::on_CommentDataChanged)
                  << connect(ui.txtAPSName, &QLineEdit::textChanged, this, &CAPSAdditionalInfo::on_APSNameChanged)
                  << connect(ui.txtFileName, &QLineEdit::textChanged, this, &CAPSAdditionalInfo::on_FileNameChanged)
                  << connect(ui.txtAuthor, &QLineEdit::textChanged, this, &CAPSAdditionalInfo::on_AuthorDataChanged)
                  << connect(ui.txtUniqueID, &QLineEdit::textChanged, this, &CAPSAdditionalInfo::on_UniqueIDDataChanged)
                  << connect(ui.lstSelectedPanels, &QTableView::clicked, this,
                             &CAPSAdditionalInfo::HandleSignalSelectedPanelclicked)
                  << connect(ui.lstAvailablePanels, &QTableView::clicked, this,
                             &CAPSAdditionalInfo::HandleSignalAvailablePanelclicked)
                  << connect(this, &CAPSAdditionalInfo::PanelNameChanged, this,
                             &CAPSAdditionalInfo::on_PanelNameChanged)
                  << connect(ui.chkReadOnly, &QCheckBox::stateChanged, this, &CAPSAdditionalInfo::on_DataChanged)
                  << connect(ui.rdbtnUseAssayInIntegratedRunInQuickTourYes, &QRadioButton::clicked, this,
                             &CAPSAdditionalInfo::UseAssayInIntegratedRunYesQuickTourClicked)
                  << connect(ui.rdbtnUseAssayInIntegratedRunInQuickTourNo, &QRadioButton::clicked, this,
                             &CAPSAdditionalInfo::UseAssayInIntegratedRunNoQuickTourClicked)
                  << connect(this, &CAPSAdditionalInfo::DataChanged, this, &CAPSAdditionalInfo::on_DataChanged);
    ConnectAcsCombo();
}

void CAPSAdditionalInfo::ConnectAcsCombo()
{
    // The handle tests true while its connection exists, so repeated calls add no second
    // connection.
    if (!m_comboConnection)
        m_comboConnection = connect(m_pUi->cmbAssayControlSetQuickTour, &QComboBox::currentIndexChanged, this,
                                    &CAPSAdditionalInfo::OnAssayControlSetSelected);
}

// Counterpart of ConnectSignals. Populate calls it before it writes to the fields, since each text
// it sets would otherwise run a slot that saves the half-filled page and asks the host for another
// refresh.
void CAPSAdditionalInfo::DisconnectSignals()
{
    // std::as_const keeps the loop from detaching the implicitly shared list, which would copy it.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    // ConnectSignals returns early on a list that is not empty, so without this the page would
    // stay disconnected.
    m_connections.clear();
    // Disconnecting a handle that holds no connection does nothing, so this also works before the
    // combo box was ever connected.
    disconnect(m_comboConnection);
    m_comboConnection = QMetaObject::Connection();
}

// Fills the page from the model, in a fixed order: signals off, fields and panel lists written,
// old warnings cleared, inputs checked, signals on again. An edit comes back here as a refresh:
// the slot saves the page and then asks the host to populate with PopulateRefresh.
void CAPSAdditionalInfo::Populate(int mode)
{
    CMethodTrace trace(*this, "CAPSAdditionalInfo::Populate");
    if (!IsInitialized())
        Initialize();
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    DisconnectSignals();
    // A plain refresh leaves these four fields as typed, since setText would put the cursor at the
    // end in the middle of an edit. They are read from the model when the page is shown, or once
    // after m_bFieldsFromModel was set.
    if (mode == PopulateShow || m_bFieldsFromModel) {
        m_bFieldsFromModel = false;
        ui.txtUniqueID->setText(m_apsDocument.GetUID());
        ui.txtAPSName->setText(m_apsDocument.GetAssayParameterSetName());
        ui.txtFileName->setText(m_apsDocument.GetFileName());
        ui.txtNewPanel->setText(m_apsPanels.GetNewPanelName());
    }
    ui.chkReadOnly->setChecked(m_apsDocument.IsReadOnly());
    ui.txtDate->setText(m_apsDocument.GetChangeDate().toString(IApsDocument::GetDisplayDateFormat()));
    ui.txtVersion->setText(QStringLiteral("Version_") + m_apsChanges.GetNewVersionText());
    ui.txtAuthor->setText(m_apsDocument.GetAuthor());
    ui.txtComment->setPlainText(m_apsDocument.GetComment());
    // setPlainText leaves the cursor at the start, so after a refresh during typing the next
    // character would otherwise land in front of the comment.
    ui.txtComment->moveCursor(QTextCursor::End);
    ui.btnToRight->setEnabled(false);
    ui.btnToLeft->setEnabled(false);
    validatePanels();
    m_selectedPanels = m_apsPanels.GetPanels();
    m_newPanels = m_apsPanels.GetNewPanels();
    BuildAvailablePanels();
    ShowPanelLists();
    // ValidateInputs writes a warning text only when a check fails. Without clearing these first,
    // the message of a field corrected since would remain.
    m_apsFlags.SetNameWarning(QString());
    m_apsFlags.SetFileNameWarning(QString());
    m_apsFlags.SetUIDWarning(QString());
    m_apsDocument.GetEditedAssayParameterSet()->SetNewPanelMessage(QString());
    ValidateInputs();
    UpdateAddPanelButton();
    ui.btnHistory->setVisible(m_apsDocument.GetEditedAssayParameterSet()->IsStored());
    ConnectSignals();
    ui.IntegratedRunGroupBox->setVisible(IsQuestionOffered());
    // Once either answer is checked, the list of assay control sets is no longer refilled, so a
    // refresh does not replace what was chosen on the page.
    const bool answeredOnPage = ui.rdbtnUseAssayInIntegratedRunInQuickTourYes->isChecked()
                                || ui.rdbtnUseAssayInIntegratedRunInQuickTourNo->isChecked();
    if (m_host.IsEditingExisting() && !answeredOnPage) {
        // Filling the combo box changes its current index, which would run
        // OnAssayControlSetSelected as if the user had made the choice. ConnectSignals has just
        // connected it, so it is silenced again for the fill.
        disconnect(m_comboConnection);
        m_comboConnection = QMetaObject::Connection();
        PopulateAssayControlSetName();
        ConnectAcsCombo();
    }
    CheckAndPopulateIntegratedRunUIElements();
}

QString CAPSAdditionalInfo::GetTitle() const
{
    return m_host.IsGuidedNew() ? tr("Additional") : tr("File Info/Panels");
}

// The longer text explains the integrated run question and is returned under the same condition
// that makes Populate show that group.
QString CAPSAdditionalInfo::GetHelpText() const
{
    if (IsQuestionOffered())
        return tr("<html>If \"Read only\" is selected the user can only change the number of replicates on the touch "
                  "screen when defining a run.<br><br>If the Assay Parameter Set will be used in an integrated run "
                  "(sample preparation and assay setup), select \"Yes\". You then need to select the Assay Control "
                  "Set (ACS) from the list below to be used for sample preparation.<br><br>Before selecting an Assay "
                  "Control Set for an Integrated Run, we recommend that you consider your internal control "
                  "requirements for your complete workflow. Make sure that the Assay Control Set/Assay Parameter Set "
                  "combination that you define is compatible with your internal control requirements for both your "
                  "sample preparation and assay setup runs.<br><br>Assay Parameter Sets can be grouped in panels, "
                  "where a single APS can be a member of more than one panel.<br><br>When defining a run using the "
                  "touchscreen, an assay panel will be listed under \"Assay panels\". When an assay panel is "
                  "selected, all Assay Parameter Sets that are members of this panel are selected.</html>");
    // The file type and the folder name are put in after translation, so they stay the same in
    // every language: %1 becomes "pdf" and %2 the name of the report folder.
    return tr("<html>If \"Read only\" is selected the user can only change the number of replicates during run "
              "definition.<p></p>Assay Parameter Sets can be grouped in panels, where a single Assay Parameter Set "
              "can be a member of more than one panel.<p></p>When defining a run, an assay panel will be listed under "
              "\"Assay panels\". When an assay panel is selected, all Assay Parameter Sets that are members of this "
              "panel are selected.<p></p>To save the Assay Parameter Set, click \"Finish\".<br>An overview screen "
              "will appear summarizing the contents of the Assay Parameter Set file.<br>An overview %1 is "
              "automatically saved in this folder:<br><b>root/data/%2</b></html>")
        .arg(QStringLiteral("pdf"), QLatin1String(kApsReportFolderName));
}

// The single condition behind the integrated run question. Populate, GetHelpText and IsValid all
// use it, so the group on show, the help text and the page's validity agree.
bool CAPSAdditionalInfo::IsQuestionOffered() const
{
    return !m_host.IsGuidedNew() && !(m_apsFlags.IsNormalizationUsed());
}

bool CAPSAdditionalInfo::IsValid()
{
    // A page never shown has nothing to judge yet.
    if (!m_pUi)
        return true;
    // The panel warning counts by its state within the page, so that the answer is the same
    // whether the page is on show or not.
    bool valid = m_bCommentValid && m_bAPSNameValid && m_bFileNameValid && m_bUIDValid && m_bAuthorValid
                 && m_bNewPanelNameValid && !IsShownOnPage(m_pUi->btnWarnInvalidPanel, this) && AreTextsLatin();
    // The answer and the chosen assay control set count only while the question is offered.
    // Otherwise its group is hidden, and a question the user cannot see would keep the page
    // invalid.
    if (valid && IsQuestionOffered())
        valid = m_bAnswered && m_pACSValidator->GetLastState() == QValidator::Acceptable;
    return valid;
}

// Looks at the fields themselves because the validity flags do not cover this: ValidateInputs sets
// them from the model's checks and ignores the result of CheckLatinTextInput.
bool CAPSAdditionalInfo::AreTextsLatin() const
{
    const Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    for (const QWidget* field :
         {static_cast<const QWidget*>(ui.txtAuthor), static_cast<const QWidget*>(ui.txtUniqueID),
          static_cast<const QWidget*>(ui.txtAPSName), static_cast<const QWidget*>(ui.txtFileName),
          static_cast<const QWidget*>(ui.txtNewPanel), static_cast<const QWidget*>(ui.txtComment)})
        if (!IsLatinText(field))
            return false;
    return true;
}

// Next is never offered here, Back only in the guided creation of a new set, and Save only while
// an existing set is edited. An unknown button counts as not shown.
bool CAPSAdditionalInfo::IsButtonShown(int button) const
{
    switch (button) {
    case ButtonNext: return false;
    case ButtonBack: return m_host.IsGuidedNew();
    case ButtonFinish: return true;
    case ButtonSave: return m_host.IsEditingExisting();
    default: return false;
    }
}

// Keeps a field and its warning button in step: the button is enabled and visible exactly while
// the field is invalid.
void CAPSAdditionalInfo::MarkField(QWidget* field, QWidget* button, bool valid)
{
    m_host.SetWidgetValidity(field, valid);
    button->setEnabled(!valid);
    button->setVisible(!valid);
}

// Judges the values stored in the model, not the text on the page, so an edit has to be saved
// first. For each input the result goes into a flag for IsValid, a failure leaves a warning text,
// and MarkField updates the field and its button.
void CAPSAdditionalInfo::ValidateInputs()
{
    CMethodTrace trace(*this, "CAPSAdditionalInfo::ValidateInputs");
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;

    m_bCommentValid = m_apsDocument.IsCommentValid();
    MarkField(ui.txtComment, ui.btnWarnComment, m_bCommentValid);
    // Runs after MarkField, which hides the button of a valid field and would also hide a warning
    // raised on it here. An input that already failed keeps its first warning.
    if (m_bCommentValid)
        CheckLatinTextInput(ui.btnWarnComment, ui.txtComment, m_strCommentMessage);

    // Zero means a valid name. Any other code is the reason for the refusal, and GetNameErrorText
    // turns it into the warning text. The check of the new panel name below works the same way.
    const int nameCode = m_apsDocument.ValidateAssayParameterSetName();
    m_bAPSNameValid = nameCode == 0;
    if (!m_bAPSNameValid)
        m_apsFlags.SetNameWarning(m_apsDocument.GetNameErrorText(nameCode));
    MarkField(ui.txtAPSName, ui.btnWarnAPSName, m_bAPSNameValid);
    if (m_bAPSNameValid)
        CheckLatinTextInput(ui.btnWarnAPSName, ui.txtAPSName, m_strAPSNameMessage);

    m_bFileNameValid = m_apsDocument.ValidateFileName();
    if (!m_bFileNameValid)
        m_apsFlags.SetFileNameWarning(QStringLiteral("Invalid file name"));
    MarkField(ui.txtFileName, ui.btnWarnFileName, m_bFileNameValid);

    m_bUIDValid = m_apsDocument.IsUIDValid();
    if (!m_bUIDValid)
        m_apsFlags.SetUIDWarning(QStringLiteral("Invalid UID"));
    MarkField(ui.txtUniqueID, ui.btnWarnUID, m_bUIDValid);
    if (m_bUIDValid)
        CheckLatinTextInput(ui.btnWarnUID, ui.txtUniqueID, m_strUIDMessage);

    const int panelCode = m_apsPanels.ValidateNewPanelName();
    m_bNewPanelNameValid = panelCode == 0;
    if (!m_bNewPanelNameValid)
        m_apsDocument.GetEditedAssayParameterSet()->SetNewPanelMessage(m_apsDocument.GetNameErrorText(panelCode));
    MarkField(ui.txtNewPanel, ui.btnWarnPanelName, m_bNewPanelNameValid);
    if (m_bNewPanelNameValid)
        CheckLatinTextInput(ui.btnWarnPanelName, ui.txtNewPanel, m_strNewPanelNameMessage);

    m_bPanelListValid = m_apsPanels.CheckPanels();
    if (!m_bPanelListValid)
        m_apsFlags.SetPanelWarning(tr("Panel is not valid"));
    // IsValid reads the shown state of this button instead of m_bPanelListValid, so these two
    // lines also decide whether the page is valid.
    ui.btnWarnInvalidPanel->setEnabled(!m_bPanelListValid);
    ui.btnWarnInvalidPanel->setVisible(!m_bPanelListValid);

    m_bAuthorValid = m_apsDocument.IsAuthorValid();
    MarkField(ui.txtAuthor, ui.btnWarnAuthor, m_bAuthorValid);
    if (m_bAuthorValid)
        CheckLatinTextInput(ui.btnWarnAuthor, ui.txtAuthor, m_strAuthorMessage);
}

// Writes the page to the model, except for the assay parameter set name and the file name, which
// their own slots store through SetNameAndFileName. It does nothing before the form is built.
void CAPSAdditionalInfo::SaveDataToModel()
{
    if (!m_pUi)
        return;
    CMethodTrace trace(*this, "CAPSAdditionalInfo::SaveDataToModel");
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    m_apsDocument.SetReadOnly(ui.chkReadOnly->isChecked());
    m_apsDocument.SetComment(ui.txtComment->toPlainText());
    m_apsDocument.SetUID(ui.txtUniqueID->text());
    // Populate replaces both panel lists with the model's, so a change made to them on the page
    // lasts only if it is stored here before the next refresh.
    m_apsPanels.SetPanels(m_selectedPanels);
    SetRowHeights(ui.lstSelectedPanels);
    m_apsPanels.SetNewPanels(m_newPanels);
    SetRowHeights(ui.lstAvailablePanels);
    // Taken from its source and not from txtVersion, which shows it with a prefix: the text "5"
    // appears there as "Version_5".
    m_apsDocument.SetVersion(m_apsChanges.GetNewVersionText());
    m_apsDocument.SetAuthor(ui.txtAuthor->text());
}

// Common end of the field slots. Saving comes first because the refresh reads the author, the
// comment and the panel lists back from the model and would undo an edit not stored yet.
void CAPSAdditionalInfo::on_DataChanged()
{
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

// Refreshes without saving, so whatever changed has to be in the model before PanelNameChanged is
// emitted.
void CAPSAdditionalInfo::on_PanelNameChanged()
{
    m_host.Populate(PopulateRefresh);
}

void CAPSAdditionalInfo::on_UniqueIDDataChanged()
{
    // Text that fails the check starts neither a save nor a refresh, so it stays in the field with
    // its warning.
    if (CheckLatinTextInput(m_pUi->btnWarnUID, m_pUi->txtUniqueID, m_strUIDMessage))
        on_DataChanged();
}

void CAPSAdditionalInfo::on_AuthorDataChanged()
{
    // Skipping the refresh matters here: Populate writes the stored author into the field and
    // would replace the refused text while the user is still correcting it.
    if (CheckLatinTextInput(m_pUi->btnWarnAuthor, m_pUi->txtAuthor, m_strAuthorMessage))
        on_DataChanged();
}

void CAPSAdditionalInfo::on_CommentDataChanged()
{
    if (CheckLatinTextInput(m_pUi->btnWarnComment, m_pUi->txtComment, m_strCommentMessage))
        on_DataChanged();
}

// Stores the name even when the Latin check fails, but saves and refreshes the rest of the page
// only when it passes.
void CAPSAdditionalInfo::on_APSNameChanged()
{
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    const bool latin = CheckLatinTextInput(ui.btnWarnAPSName, ui.txtAPSName, m_strAPSNameMessage);
    // The name is stored before the page is checked again, so that the checks see the new name;
    // a new name brings its default file name.
    m_apsDocument.SetNameAndFileName(ui.txtAPSName->text(), ui.txtFileName->text());
    // The signals are connected here, so a changed file name runs on_FileNameChanged at once, with
    // its own save and refresh, before the next line. Setting the same text again emits nothing,
    // which ends the chain.
    ui.txtFileName->setText(m_apsDocument.GetFileName());
    if (latin)
        on_DataChanged();
}

void CAPSAdditionalInfo::on_FileNameChanged()
{
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    // The file name is stored before the page is checked again, so that the checks see it.
    m_apsDocument.SetNameAndFileName(ui.txtAPSName->text(), ui.txtFileName->text());
    // A refused file name is already stored at this point, but the page is not refreshed, so the
    // warning stays on show.
    if (!CheckLatinTextInput(ui.btnWarnFileName, ui.txtFileName, m_strFileNameMessage))
        return;
    // A file name with text takes the normal path, where ValidateInputs judges it during the
    // refresh. An empty one is marked by hand below, without a save or refresh.
    if (!ui.txtFileName->text().isEmpty()) {
        on_DataChanged();
        return;
    }
    ui.btnWarnFileName->setEnabled(true);
    ui.btnWarnFileName->show();
    ui.txtFileName->SetValidity(false);
    // Set after CheckLatinTextInput, which is handed the same string, so that the text for the
    // empty name is the one that remains.
    m_strFileNameMessage = tr("Enter a valid file name.");
    // No check runs before the next refresh: the page is not valid until then.
    m_bFileNameValid = false;
}

// Connected only after the form exists, so m_pUi is set whenever this runs. It puts the left group
// box back to the geometry saved in Initialize.
void CAPSAdditionalInfo::OnResolutionChanged()
{
    m_pUi->LeftGroupBox->restoreGeometry(m_leftGroupBoxGeometry);
    m_pUi->LeftGroupBox->update();
    update();
}
} // namespace AcsEditor

#include "moc_CAPSAdditionalInfo.cpp"
