// The assay output page: its set-up, what it answers the frame, the two formats and the output
// pattern preview. The dye editors are in CAPSAssayOutputDyes.cpp.
#include "CAPSAssayOutput.h"
#include "ShownOnPage.h"
#include "ui_CAPSAssayOutput.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsDyes.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsFormats.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CPatternParametersCheck.h"
#include "editor/pageshared/CRackPositionCalculator.h"
#include "editor/pageshared/validators/CPatternParamValidator.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"

#include "core/procevent/CProcEvent.h"

#include <QIntValidator>
#include <QTextDocument>

namespace AcsEditor
{
namespace
{
// Lower end of the eluate count's range. The value 0, which the page stores for text that is no
// number, therefore lies outside it.
constexpr int kEluateCountBottom = 1;

// The two fixed entries of the cycler file format combo carry the untranslated word the editing
// manager knows as their item data; they are found and stored by it, never by the shown text.
const QString kCyclerNone = QStringLiteral("None");
// Stands for a choice the user still owes. A new set gets this entry when two or more cycler
// formats are on offer, and an edited set only when the manager reports an open choice.
const QString kCyclerSelect = QStringLiteral("Select");

// A value from a file shown as a tooltip: always plain text, whatever marks it holds.
QString PlainToolTip(const QString& value)
{
    // The conversion escapes the marks, so a value such as "a<b" is shown letter by letter and on
    // one line. An empty value skips it, because the conversion would return markup and setToolTip
    // needs an empty string to remove the tooltip.
    return value.isEmpty() ? QString() : Qt::convertFromPlainText(value, Qt::WhiteSpaceNoWrap);
}
} // namespace

// A format check of the editing manager as a validator: it asks the manager about the edited
// set's value and keeps the manager's message on the page; the text given is not looked at.
class CAPSAssayOutput::CManagerFormatCheck : public QValidator
{
public:
    using Check = bool (IApsFormats::*)(QString&);

    // The manager's check comes in as a member function pointer, so one class serves both formats.
    // The formats face and the message are held by reference: this object must not outlive the
    // page that owns the message string.
    CManagerFormatCheck(QObject* pPage, IApsFormats& formats, Check check, QString& message)
        : QValidator(pPage), m_formats(formats), m_check(check), m_message(message)
    {}

    // Can be const although it changes the page's string, because only the referenced object is
    // written. There is no Intermediate result: a format is either accepted or invalid.
    State validate(QString&, int&) const override
    {
        // Starts empty on every run and is copied to the page whatever the result, so a message
        // from an earlier failure does not stay behind.
        QString message;
        const bool valid = (m_formats.*m_check)(message);
        m_message = message;
        return valid ? Acceptable : Invalid;
    }

private:
    IApsFormats& m_formats;
    Check m_check;
    QString& m_message;
};

// Derived only to bind one manager check to one message string; as a nested class it may reach the
// page's private members.
class CAPSAssayOutput::COutputFormatValidator : public CManagerFormatCheck
{
public:
    // Reads the page's formats reference, so it may be made only after the page's member
    // initialisers have run, as Initialize does.
    explicit COutputFormatValidator(CAPSAssayOutput* pPage)
        : CManagerFormatCheck(pPage, pPage->m_apsFormats, &IApsFormats::ValidateOutputFormat,
                              pPage->m_strOutputFormatMessage)
    {}
};

class CAPSAssayOutput::CCyclerFileFormatValidator : public CManagerFormatCheck
{
public:
    // Same binding for the cycler file format. The manager method judges the edited set and also
    // the choice, so a format still to be chosen can fail here.
    explicit CCyclerFileFormatValidator(CAPSAssayOutput* pPage)
        : CManagerFormatCheck(pPage, pPage->m_apsFormats, &IApsFormats::ValidateCyclerFileFormatOfEditedSetAndChoice,
                              pPage->m_strCyclerFileFormatMessage)
    {}
};

// The members are references into the context, so the managers and the host must outlive the page.
// The two message texts are kept untranslated and go through tr when they are used.
CAPSAssayOutput::CAPSAssayOutput(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pMainWidget(parent)
    , m_labware(context.labware)
    , m_apsDocument(context.apsDocument)
    , m_apsCounts(context.apsCounts)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_apsFormats(context.apsFormats)
    , m_apsDyes(context.apsDyes)
    , m_strEluateRangeText(QStringLiteral("Enter value between (%1, %2)."))
    , m_strPatternHint(QStringLiteral("Press modify to define the output pattern."))
{
    // Comes last because it hands the references set above to validators, models and the preview
    // calculator.
    Initialize();
}

CAPSAssayOutput::~CAPSAssayOutput()
{
    // The tables let go of the models before these go.
    m_pUi->tblDyes->setModel(nullptr);
    m_pUi->tblABIDyes->setModel(nullptr);
    // The line edit lets go of its check before the check is deleted below.
    m_pUi->txtEluatesForPreview->setValidator(nullptr);
    delete m_pDyeModel;
    delete m_pABIDyeModel;
    // The four checks go before the validators they were given. The validators are children of the
    // page, but waiting for QWidget to delete them would be too late: by then the page's own
    // members, such as the message strings and the pattern copy they refer to, are already gone.
    delete m_pOutputFormatCheck;
    delete m_pCyclerFileFormatCheck;
    delete m_pEluateCountCheck;
    delete m_pPatternCheck;
    delete m_pOutputFormatValidator;
    delete m_pCyclerFileFormatValidator;
    delete m_pEluateCountValidator;
    delete m_pPatternValidator;
}

void CAPSAssayOutput::Initialize()
{
    // The order below matters: the widgets first, then the validators and checks, then the
    // connections, then the models, whose signals are connected only after both tables have them.
    CMethodTrace trace(*this, "CAPSAssayOutput::Initialize");
    m_pUi = std::make_unique<Ui::DlgAPSAssayOutput>();
    // Besides building the widgets, setupUi connects slots by name. The on_btnWarn..._clicked
    // slots of the dye fields get their signals this way and are missing from MakeConnections, so
    // renaming a button or its slot cuts the link without a build error.
    m_pUi->setupUi(this);
    Ui::DlgAPSAssayOutput& ui = *m_pUi;

    ui.tblABIDyes->AddToCheckBoxList(0);
    ui.tblDyes->AddToCheckBoxList(0);
    ui.tblABIDyes->SetXPStyle();
    ui.tblDyes->SetXPStyle();
    ui.txtEluatesForPreview->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The maximum needs an edited set; until one exists the range stays 1..1 (Populate sets it).
    const int top = m_apsDocument.HasEditedAssayParameterSet() ? m_apsDefinition.GetMaxSamplesPerOutputRack() : 1;
    // The page keeps the pointer because PopulateOutputPattern moves the upper end later, when the
    // set's definition is known.
    m_pEluateCountValidator = new QIntValidator(kEluateCountBottom, top, this);
    m_pEluateCountCheck = new CZELValidator(this, m_pEluateCountValidator, ui.btnWarnEluatesForPreview);
    // Needs both the validator, for the limits, and the check, which takes the text.
    UpdateEluateRangeText();
    ui.txtEluatesForPreview->setValidator(m_pEluateCountCheck);

    m_pOutputFormatValidator = new COutputFormatValidator(this);
    m_pOutputFormatCheck = new CZELValidator(this, m_pOutputFormatValidator, ui.btnWarnOutputRackFormat);
    m_pCyclerFileFormatValidator = new CCyclerFileFormatValidator(this);
    m_pCyclerFileFormatCheck = new CZELValidator(this, m_pCyclerFileFormatValidator, ui.btnWarnCyclerFileFormat);

    m_pPatternValidator = new CPatternParamValidator(this);
    m_pPatternParametersCheck = std::make_unique<CPatternParametersCheck>(m_apsDefinition);
    // The validator gets a plain pointer while the page owns the object. The destructor deletes
    // the validator in its body, before the unique_ptr member is released.
    m_pPatternValidator->SetPatternCheck(m_pPatternParametersCheck.get());
    m_pPatternCheck = new CZELValidator(this, m_pPatternValidator, ui.btnWarnPatternParameters);
    m_pPatternCheck->SetErrorText(QStringLiteral("Output pattern"), tr(m_strPatternHint.toLatin1().constData()));

    MakeConnections();

    // Both models work on the manager's one dye table, so a single transfer in OnDyesEdited covers
    // an edit in either list.
    m_pDyeModel = new CDyeListModel(this, &m_apsDyes.GetDyeTable());
    m_pABIDyeModel = new CABIDyeListModel(this, &m_apsDyes.GetDyeTable());
    ui.tblDyes->setModel(m_pDyeModel);
    ui.tblABIDyes->setModel(m_pABIDyeModel);
    // Every change of a list (an added, modified or removed dye resets its model) lays its table
    // out as the first fill did: columns fitted, rows of one height.
    for (QAbstractItemModel* pModel :
         {static_cast<QAbstractItemModel*>(m_pDyeModel), static_cast<QAbstractItemModel*>(m_pABIDyeModel)}) {
        // Connected after both setModel calls for two reasons: SetDyeTableRowHeights walks both
        // tables and needs a model in each, and the views have then already handled the reset when
        // the heights are set.
        connect(pModel, &QAbstractItemModel::modelReset, this, &CAPSAssayOutput::SetDyeTableRowHeights);
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CAPSAssayOutput::SetDyeTableRowHeights);
    }
    // An edit in either list takes the same path: OnDyesEdited stores the dyes and asks for a
    // refresh.
    for (CDyeListModel* pModel :
         {static_cast<CDyeListModel*>(m_pDyeModel), static_cast<CDyeListModel*>(m_pABIDyeModel)})
        connect(pModel, &CDyeListModel::DyesEdited, this, &CAPSAssayOutput::OnDyesEdited);

    SetInitialized(true);
    // Must exist before the first Populate with a custom pattern, since CalculatePreviewPositions
    // uses it without a test.
    m_pPreviewCalculator = std::make_unique<CRackPositionCalculator>(m_labware, m_apsDocument, m_apsCounts,
                                                                     m_apsDefinition);

    CRackVisualizationCtrl* pRack = ui.RackVisualizationCtrl;
    pRack->SetCatalog(m_labware);
    pRack->SetShowPositionNames(false);
    pRack->SetShowContentNames(true);
    pRack->SelectFirstPosition();
    pRack->SetColorPicker(new CColorPickerByLiquidType());
    pRack->show();
    pRack->SetBackgroundColor(Qt::white);
}

void CAPSAssayOutput::MakeConnections()
{
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    // textActivated fires only for a choice by the user, even when the same entry is picked again.
    // Refilling the combo in Populate therefore stores nothing. The rack format combo reports
    // changes made by code too, so Populate connects it itself.
    connect(ui.cmbCyclerFileFormat, &QComboBox::textActivated, this, &CAPSAssayOutput::HandleCyclerFileFormatChanged);
    // A direct connection: saving and repopulating are finished when an emit of DataChanged
    // returns.
    connect(this, &CAPSAssayOutput::DataChanged, this, &CAPSAssayOutput::On_DataChanged);
    connect(ui.tblDyes, &QTableView::clicked, this, &CAPSAssayOutput::OntblDyesClicked);
    connect(ui.tblABIDyes, &QTableView::clicked, this, &CAPSAssayOutput::OntblABIDyesClicked);
    // textChanged also fires for setText and clear, so every place that fills or empties a text
    // box by code runs that box's handler as well.
    connect(ui.txtDyes, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtDyesTextChanged);
    connect(ui.txtEluatesForPreview, &QLineEdit::textChanged, this,
            &CAPSAssayOutput::OntxtEluatesForPreviewTextChanged);
    connect(ui.btnAddDye, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnAddDyeClicked);
    connect(ui.btnRemoveDye, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnRemoveDyeClicked);
    connect(ui.btnChangeDye, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnChangeDyeClicked);
    connect(ui.btnAddABIDye, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnAddABIDyeClicked);
    connect(ui.btnRemoveABIDye, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnRemoveABIDyeClicked);
    connect(ui.btnChangeABIDye, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnChangeABIDyeClicked);
    connect(ui.txtDetector, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtDetectorTextChanged);
    connect(ui.txtReporter, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtReporterTextChanged);
    connect(ui.txtDescription, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtDescriptionTextChanged);
    connect(ui.txtComments, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtCommentsTextChanged);
    connect(ui.txtQuencher, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtQuencherTextChanged);
    connect(ui.txtSequence, &QLineEdit::textChanged, this, &CAPSAssayOutput::OntxtSequenceTextChanged);
    connect(ui.btnModify, &QPushButton::clicked, this, &CAPSAssayOutput::OnbtnModifyClicked);
}

// ---- What the frame asks ----

void CAPSAssayOutput::Populate(int /*mode*/)
{
    // Rebuilds the page from the edited set and may be entered again from PopulateOutputPattern. A
    // repeated call must therefore leave the same state and the same connections as a single one.
    CMethodTrace trace(*this, "CAPSAssayOutput::Populate");
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    for (QWidget* pButton : {ui.btnWarnDyes, ui.btnWarnDetector, ui.btnWarnReporter, ui.btnWarnQuencher,
                             ui.btnWarnDescription, ui.btnWarnComments, ui.btnWarnSequence})
        pButton->hide();
    // Taken from the manager first, because any save during this call writes this member back.
    m_nEluatesForPreview = m_apsCounts.GetNumberOfEluatesForPreview();

    disconnect(ui.cmbOutRackFormat, &QComboBox::currentTextChanged, this,
               &CAPSAssayOutput::HandleOutPutRackFormatChanged);
    // Runs with the handler disconnected; clearing and filling the combo changes its text, and
    // each change could otherwise save a half-built page.
    PopulateOutPutRackFormatListCombo();
    SelectOutputRackFormat(m_apsFormats.GetOutputFormat());
    // Follows the rack format, since an empty rack format clears this combo, and comes before
    // SetCyclerFileFormat, which searches the entries filled in here.
    PopulateCyclerFileFormat();
    // A choice still owed shows as "Select", with the warning of the check below.
    const QString cyclerFileFormat = m_apsFormats.GetCyclerFileFormat();
    SetCyclerFileFormat(cyclerFileFormat.isEmpty() && m_apsFormats.IsCyclerFileFormatToChoose() ? kCyclerSelect
                                                                                                : cyclerFileFormat);
    // The unique connection keeps the handler from being attached twice, which would save and
    // repopulate twice for one change.
    connect(ui.cmbOutRackFormat, &QComboBox::currentTextChanged, this, &CAPSAssayOutput::HandleOutPutRackFormatChanged,
            Qt::UniqueConnection);

    ui.tblDyes->clearSelection();
    ui.tblABIDyes->clearSelection();
    // The models keep their own selected row besides the view's selection. Both are dropped, so
    // that a later change or removal cannot act on a row from before the refresh.
    m_pDyeModel->SetSelectedRow(-1);
    m_pABIDyeModel->SetSelectedRow(-1);
    m_pDyeModel->Reset();
    m_pABIDyeModel->Reset();
    // With an IvD definition the rack format is fixed, and the dye editors below are locked even
    // if the definition would let dyes be overridden.
    ui.cmbOutRackFormat->setEnabled(!m_apsDefinition.IsAssayDefinitionIvD());
    SetDyeTableRowHeights();
    if (!m_apsDefinition.CanOverrideDyes() || m_apsDefinition.IsAssayDefinitionIvD())
        LockDyeEditors();
    else
        PopulateDyes();

    // A changed eluate count runs a whole inner Populate here; the two calls that follow then
    // repeat its work with the same values.
    PopulateOutputPattern();
    ValidateFormats();
    // Reads the warning buttons that ValidateFormats has just brought up to date, so the two may
    // not change places.
    UpdateFormatComboValidity();
}

QString CAPSAssayOutput::GetTitle() const
{
    // The same page has a different title when it is a step of the guided creation of a new set.
    return m_host.IsGuidedNew() ? tr("Assay Output") : tr("Output/Dyes");
}

QString CAPSAssayOutput::GetHelpText() const
{
    // The pattern paragraph appears only when the page also shows the pattern group. The dye note
    // fills %1 and may be empty.
    if (m_apsFlags.IsCustomPatternUsed())
        return tr("<html>The \"Output Pattern\" displays the default pipetting pattern on the assay rack. If required, "
                  "press \"Modify\" to adjust the pipetting pattern.<br><br>Configured dyes and dyes listed in the "
                  "corresponding Assay Definition are listed. If required and if allowed by the Assay Definition, you "
                  "can add, remove or modify dyes in the list.<br><br>%1 </html>")
            .arg(GetDyeNote());
    return tr("<html>Configured dyes and dyes listed in the corresponding Assay Definition are listed.If required and "
              "if allowed by the Assay Definition, you can add, remove or modify dyes in the list.<br><br>%1 </html>")
        .arg(GetDyeNote());
}

bool CAPSAssayOutput::IsValid()
{
    // Reads the stored results and runs no check itself, so the answer is as fresh as the last
    // Populate. The eluate count is left out: it affects only the preview.
    return m_pOutputFormatCheck->GetLastState() == QValidator::Acceptable
           && m_pCyclerFileFormatCheck->GetLastState() == QValidator::Acceptable
           && m_pPatternCheck->GetLastState() == QValidator::Acceptable;
}

bool CAPSAssayOutput::IsButtonShown(int button) const
{
    // Next and Back belong to guided creation, Finish and Save to editing an existing set. Any
    // other button is answered with false.
    if (button == ButtonNext || button == ButtonBack)
        return m_host.IsGuidedNew();
    return (button == ButtonFinish || button == ButtonSave) && m_host.IsEditingExisting();
}

void CAPSAssayOutput::ClearSelection()
{
    // Populate rebuilds the page's whole state from the edited set.
}

QString CAPSAssayOutput::GetDyeNote() const
{
    // With no dye configured and none that could be added there is nothing to note.
    if (m_apsDyes.GetDyeList().IsEmpty() && !m_apsDefinition.CanOverrideDyes())
        return QString();
    // Goes by the format shown in the combo, so the note follows what the user sees.
    return IApsFormats::GetCyclixQDyeNote(m_pUi->cmbCyclerFileFormat->currentText());
}

// ---- The change cycle ----

void CAPSAssayOutput::On_DataChanged()
{
    CMethodTrace trace(*this, "CAPSAssayOutput::On_DataChanged");
    // Saving has to come first: Populate reads the edited set, and the other way round it would
    // overwrite the user's input with the old values.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CAPSAssayOutput::OnDyesEdited()
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnDyesEdited");
    // Only the dyes are transferred; SaveDataToModel is not involved in list edits.
    m_apsDyes.TakeDyesFromDyeTable();
    // The footer and the step markers are judged again once the edit's own handling is over
    // (a tick is still inside the table's click then).
    QMetaObject::invokeMethod(
        this, [this] { m_host.Populate(PopulateRefresh); }, Qt::QueuedConnection);
}

void CAPSAssayOutput::SaveDataToModel()
{
    CMethodTrace trace(*this, "CAPSAssayOutput::SaveDataToModel");
    // Stored without looking at the checks. Populate validates afterwards and marks what is wrong.
    m_apsFormats.SetOutputFormat(m_pUi->cmbOutRackFormat->currentText());
    // "Select" and "None" reach the manager as the words it knows, whatever the language shows.
    const QVariant fixed = m_pUi->cmbCyclerFileFormat->currentData();
    // Ordinary entries carry no item data, so currentData is invalid for them and the shown text
    // is the format. For a "None" shown in another language the data still yields "None".
    m_apsFormats.SetCyclerFileFormat(fixed.isValid() ? fixed.toString() : m_pUi->cmbCyclerFileFormat->currentText());
    m_apsCounts.SetNumberOfEluatesForPreview(m_nEluatesForPreview);
    m_apsDyes.SetDyes(m_pUi->txtDyes->text());
}

void CAPSAssayOutput::HandleOutPutRackFormatChanged(const QString& text)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::HandleOutPutRackFormatChanged");
    // Empty text comes from a cleared combo and is no choice. Text equal to the stored format is
    // no change, and stopping here saves a needless save and refresh.
    if (text.isEmpty() || text == m_apsFormats.GetOutputFormat())
        return;
    PopulateCyclerFileFormat();
    emit DataChanged();
}

void CAPSAssayOutput::HandleCyclerFileFormatChanged(const QString&)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::HandleCyclerFileFormatChanged");
    // The manager learns that the user has chosen before DataChanged stores the choice and
    // Populate asks whether one is still open.
    m_apsFormats.ConfirmCyclerFileFormat();
    emit DataChanged();
}

// ---- The formats ----

void CAPSAssayOutput::PopulateOutPutRackFormatListCombo()
{
    QComboBox* pCombo = m_pUi->cmbOutRackFormat;
    // Populate runs many times, so the old entries go before the list is added again.
    pCombo->clear();
    // The formats of the selected definition, read again from the catalog's cache when empty.
    if (m_apsFormats.GetDefinitionOutputFormats().isEmpty())
        m_apsFormats.LoadOutputFormatsForAssayDefinition();
    pCombo->addItems(m_apsFormats.GetDefinitionOutputFormats());
    // Filling an empty combo makes Qt select its first entry. Setting -1 below undoes that, so a
    // new set does not seem to have a format nobody chose.
    int index = -1;
    if (m_host.IsEditingExisting())
        index = pCombo->findText(m_apsFormats.GetOutputFormat(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    pCombo->setCurrentIndex(index);
}

void CAPSAssayOutput::SelectOutputRackFormat(const QString& format)
{
    QComboBox* pCombo = m_pUi->cmbOutRackFormat;
    // Without a rack format there is nothing to offer as cycler format, so both boxes are emptied.
    if (format.isEmpty()) {
        m_pUi->cmbCyclerFileFormat->clear();
        pCombo->setCurrentIndex(-1);
        pCombo->setToolTip(QString());
        return;
    }
    int index = pCombo->findText(format, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored format that the definition does not list is added and shown rather than dropped;
    // the format check decides whether it passes. With three entries listed it becomes the fourth,
    // at index 3.
    if (index < 0) {
        pCombo->addItem(format);
        index = pCombo->count() - 1;
    }
    pCombo->setCurrentIndex(index);
    pCombo->setToolTip(PlainToolTip(format));
}

void CAPSAssayOutput::PopulateCyclerFileFormat()
{
    // Cleared before the lookup, so that a definition without a matching rack format leaves no
    // entries of the previous one.
    m_pUi->cmbCyclerFileFormat->clear();
    if (const COutputRackFormat* pFormat = m_apsFormats.GetOutputRackFormatForAssayDefinition())
        FillCyclerFileFormatCombo(pFormat->GetCyclerFileFormatList().GetStrings());
}

namespace
{
int FindFixedEntry(const QComboBox* pCombo, const QString& word)
{
    // findData compares the item data, so a translated label does not matter, and an ordinary
    // entry, having no data, is not matched. Returns -1 when the entry is absent.
    return pCombo->findData(word);
}
} // namespace

void CAPSAssayOutput::FillCyclerFileFormatCombo(const QStringList& formats)
{
    QComboBox* pCombo = m_pUi->cmbCyclerFileFormat;
    pCombo->clear();
    const QString none = tr("None");
    const QString select = tr("Select");
    QStringList listed = formats;
    // The fixed words are taken out of the file's list in both the translated and the untranslated
    // form, or they would appear twice, once without item data.
    for (const QString& fixed : {none, select, kCyclerNone, kCyclerSelect})
        listed.removeAll(fixed);
    pCombo->addItems(listed);
    // An existing set gets "None" but no "Select". An empty stored format selects "None"; one that
    // is not listed gives -1, and SetCyclerFileFormat adds it later.
    if (m_host.IsEditingExisting()) {
        pCombo->insertItem(0, none, kCyclerNone);
        const QString stored = m_apsFormats.GetCyclerFileFormat();
        pCombo->setCurrentIndex(stored.isEmpty() ? 0
                                                 : pCombo->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    // With fewer than two formats there is nothing to choose. A single format sits at index 1
    // behind "None" and is preselected; with no format "None" itself is selected.
    if (listed.size() < 2) {
        pCombo->insertItem(0, none, kCyclerNone);
        pCombo->setCurrentIndex(listed.isEmpty() ? 0 : 1);
        return;
    }
    // Both entries are inserted at 0, so the later one ends up on top: formats A and B give
    // Select, None, A, B, with "Select" current.
    pCombo->insertItem(0, none, kCyclerNone);
    pCombo->insertItem(0, select, kCyclerSelect);
    pCombo->setCurrentIndex(0);
}

void CAPSAssayOutput::SetCyclerFileFormat(const QString& format)
{
    QComboBox* pCombo = m_pUi->cmbCyclerFileFormat;
    // The combo may be empty here, when no rack format was found; "None" is then still needed as
    // the target for an empty format.
    if (FindFixedEntry(pCombo, kCyclerNone) < 0)
        pCombo->insertItem(0, tr("None"), kCyclerNone);
    int index = -1;
    if (format.isEmpty() || format == kCyclerNone)
        index = FindFixedEntry(pCombo, kCyclerNone);
    else if (format == kCyclerSelect)
        index = FindFixedEntry(pCombo, kCyclerSelect);
    else
        index = pCombo->findText(format, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // "Select" must carry its item data here too, since SaveDataToModel would otherwise store
        // the translated word. Any other unknown format is added as plain text.
        if (format == kCyclerSelect)
            pCombo->addItem(tr("Select"), kCyclerSelect);
        else
            pCombo->addItem(format);
        index = pCombo->count() - 1;
    }
    pCombo->setCurrentIndex(index);
    pCombo->setToolTip(PlainToolTip(format));
    // The exact text "ABI" brings up the detailed dye page, any other format the plain list. A
    // user's change gets here through DataChanged and Populate.
    const bool abi = pCombo->currentText() == QLatin1String("ABI");
    m_pUi->DyeStackedWidget->setCurrentWidget(abi ? m_pUi->ABIDyePage : m_pUi->PlaneDyePage);
}

void CAPSAssayOutput::ValidateFormats()
{
    QString empty;
    int position = 0;
    // Validating writes the message member that the next line hands to the warning, so each pair
    // keeps this order. The text and position are only placeholders for the validator interface.
    m_pOutputFormatCheck->validate(empty, position);
    m_pOutputFormatCheck->SetErrorMessage(m_strOutputFormatMessage);
    m_pCyclerFileFormatCheck->validate(empty, position);
    m_pCyclerFileFormatCheck->SetErrorMessage(m_strCyclerFileFormatMessage);
}

void CAPSAssayOutput::UpdateFormatComboValidity()
{
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    // A combo is marked invalid exactly when its warning button is shown, which keeps the two
    // marks in step.
    m_host.SetWidgetValidity(ui.cmbOutRackFormat, !IsShownOnPage(ui.btnWarnOutputRackFormat, this));
    m_host.SetWidgetValidity(ui.cmbCyclerFileFormat, !IsShownOnPage(ui.btnWarnCyclerFileFormat, this));
}

// ---- The output pattern ----

void CAPSAssayOutput::UpdateEluateRangeText()
{
    // The text is translated with its placeholders still in it and filled afterwards, so one
    // translation serves every range. Limits 1 and 96 give "Enter value between (1, 96)." Call
    // this again after each change of the limits.
    m_pEluateCountCheck->SetErrorText(QStringLiteral("Eluates for preview"),
                                      tr(m_strEluateRangeText.toLatin1().constData())
                                          .arg(m_pEluateCountValidator->bottom())
                                          .arg(m_pEluateCountValidator->top()));
}

void CAPSAssayOutput::PopulateOutputPattern()
{
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    QString empty;
    int position = 0;
    // Without a custom pattern the output formats take the pattern's column as well.
    const bool customPattern = m_apsFlags.IsCustomPatternUsed();
    // Taking the group box out of the layout does not delete it; it is put back in the same cell,
    // one or two columns wide.
    ui.gridLayoutLeft->removeWidget(ui.OutputGroupBox);
    ui.gridLayoutLeft->addWidget(ui.OutputGroupBox, 1, 0, 1, customPattern ? 1 : 2);
    if (!customPattern) {
        ui.OutputPatternGroupBox->hide();
        // IsValid reads this check with or without a pattern. It is run once more without a
        // validator, so that the result for an earlier pattern does not remain.
        m_pPatternCheck->SetValidator(nullptr);
        m_pPatternCheck->validate(empty, position);
        return;
    }
    ui.OutputPatternGroupBox->show();
    const int maximum = m_apsDefinition.GetMaxSamplesPerOutputRack();
    // The limit is renewed before the text is set, because the text's handler validates against it
    // at once.
    m_pEluateCountValidator->setTop(maximum);
    UpdateEluateRangeText();
    // A changed text stores the count and populates the page once more, inside this call.
    ui.txtEluatesForPreview->setText(QString::number(m_nEluatesForPreview));
    // Read back from the manager, since the setText above may have stored a count and run a nested
    // Populate.
    const int eluates = m_apsCounts.GetNumberOfEluatesForPreview();
    // The unsigned comparison also rules out negative counts, which turn into very large numbers.
    // With a maximum of 96, 0 and 96 are drawn, while -1 and 97 leave the rack as it was.
    if (unsigned(eluates) <= unsigned(maximum)) {
        const QString outputFormat = m_apsFormats.GetOutputFormat();
        ui.RackVisualizationCtrl->SetRack(outputFormat, CalculatePreviewPositions(outputFormat));
    }
    // The check looks at a copy of the set's pattern, taken now.
    m_checkedPattern = m_apsDocument.GetEditedAssayParameterSet()->GetPatternParameters();
    // The validator keeps a pointer, so the copy is a member and not a local variable.
    m_pPatternValidator->SetPatternParameters(&m_checkedPattern);
    // Set on every pass, because the branch without a custom pattern takes the validator away.
    m_pPatternCheck->SetValidator(m_pPatternValidator);
    m_pPatternCheck->validate(empty, position);
}

CRackPositionMap CAPSAssayOutput::CalculatePreviewPositions(const QString& outputFormat)
{
    CRackPositionMap positions;
    CProcEvent event;
    // A failed calculation may leave some positions behind. They are cleared, so the preview shows
    // an empty rack instead of a partial one, and the event's details are not reported.
    if (!m_pPreviewCalculator->CalculateRackPositions(m_apsCounts.GetNumberOfEluatesForPreview(), outputFormat,
                                                      positions, event))
        positions.clear();
    return positions;
}

void CAPSAssayOutput::OntxtEluatesForPreviewTextChanged(const QString& text)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OntxtEluatesForPreviewTextChanged");
    // validate takes a changeable string, while the signal's text is const.
    QString copy = text;
    int position = 0;
    const bool acceptable = m_pEluateCountCheck->validate(copy, position) == QValidator::Acceptable;
    m_host.SetWidgetValidity(m_pUi->txtEluatesForPreview, acceptable);
    bool ok = false;
    const int count = text.toInt(&ok);
    // Text that is no number counts as 0, so "12" gives 12 and an empty box 0. A number outside
    // the range is kept as typed and only marked.
    m_nEluatesForPreview = ok ? count : 0;
    emit DataChanged();
}

void CAPSAssayOutput::OnbtnModifyClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnModifyClicked");
    // Both values are saved before the editor opens, because RestoreDataFromBackup puts them back
    // on Cancel.
    m_patternBackup = m_apsDocument.GetEditedAssayParameterSet()->GetPatternParameters();
    m_nEluateCountBackup = m_apsCounts.GetNumberOfEluatesForPreview();
    // The mode is set before the editor is shown, so that it opens with it.
    m_host.SetMode(1);
    m_host.ShowAPSPatternParametersEditDlg();
}

void CAPSAssayOutput::RestoreDataFromBackup()
{
    CMethodTrace trace(*this, "CAPSAssayOutput::RestoreDataFromBackup");
    // Relies on an earlier Modify; without one the backups hold a default pattern and a count of
    // 20. The widgets are not touched and show the restored values at the next Populate.
    m_apsDocument.GetEditedAssayParameterSet()->SetPatternParameters(m_patternBackup);
    m_apsCounts.SetNumberOfEluatesForPreview(m_nEluateCountBackup);
}
} // namespace AcsEditor

#include "moc_CAPSAssayOutput.cpp"
