/*
 * Lets the user choose a normalization definition, a dilution rack and the minimum, target and
 * maximum concentration for the edited assay parameter set. Populate loads the choices, copies the
 * set's parameters into m_normalizationParameters, shows them and runs the checks, with the page's
 * connections cut in the meantime. A click in the tree or a rack choice changes that copy, writes
 * it to the set and emits DataChanged, which asks the host for a refresh. Typing in a
 * concentration field only checks the texts and emits DataChanged; the number reaches the set when
 * editing finishes. IsValid relies on the states left by the latest checks, so code that changes a
 * value must also run its check.
 */
#include "CDlgApsNormalization.h"
#include "ui_CDlgApsNormalization.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/labware/catalog/ILabwareCatalog.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/normalization/CNormalizationDefinition.h"
#include "editor/pageshared/CNormalizationDefinitionModel.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "editor/sampleinfo/NumericHelpers.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QDoubleValidator>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QTreeView>

#include <algorithm>
#include <limits>

using validators_editor::CZELValidator;

namespace AcsEditor
{
namespace
{
// The smallest target and maximum concentration, and the decimals every concentration may have.
constexpr double kMinConcBottom = 0.0;
// The validator's range includes its ends, so "greater than zero" is expressed as the smallest
// step that 15 decimals can show. It has to change together with kConcDecimals.
constexpr double kPositiveBottom = 1e-15;
constexpr int kConcDecimals = 15;

// Concentrations are read and checked with "." as decimal point and no group separators, whatever
// the desktop's language.
QLocale NormConcentrationLocale()
{
    // Rejecting group separators makes "1,000" no number at all instead of one thousand, while
    // "0.5" is read the same on each desktop.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// The number of a concentration text; 0 when it is empty or no number.
double NormConcentrationValue(const QString& text)
{
    bool ok = false;
    const double value = NormConcentrationLocale().toDouble(text, &ok);
    return ok ? value : 0.0;
}

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged. The message is
// translated by the page's tr(), so its context must stay the full class name; the title is handed
// over as it stands.
struct SNormErrorText
{
    const char* title;
    const char* message;
};

// The titles stay untranslated until a warning box shows them.
constexpr SNormErrorText kDefinitionError = {
    QT_TRANSLATE_NOOP("QObject", "Normalization definition"),
    QT_TRANSLATE_NOOP("AcsEditor::CDlgApsNormalization", "Select a compatible normalization definition.")};
constexpr SNormErrorText kRackError = {
    QT_TRANSLATE_NOOP("QObject", "Normalization rack"),
    QT_TRANSLATE_NOOP("AcsEditor::CDlgApsNormalization", "Select a rack type from available list.")};
// Matched to m_conc by index: minimum, target, maximum.
constexpr SNormErrorText kConcErrors[] = {
    {QT_TRANSLATE_NOOP("QObject", "Min concentration"),
     QT_TRANSLATE_NOOP("AcsEditor::CDlgApsNormalization",
                       "Min concentration should be less or equal to target concentration.")},
    {QT_TRANSLATE_NOOP("QObject", "Target concentration"),
     QT_TRANSLATE_NOOP("AcsEditor::CDlgApsNormalization",
                       "Target concentration should be equal to min and/or max concentration or between min and max "
                       "concentration.")},
    {QT_TRANSLATE_NOOP("QObject", "Max concentration"),
     QT_TRANSLATE_NOOP("AcsEditor::CDlgApsNormalization",
                       "Max concentration should be equal or more than target concentration.")},
};
} // namespace

// ---- The cooling check ----

CDlgApsNormalization::CCoolingParamValidator::CCoolingParamValidator(IApsDefinition& definition, QObject* parent)
    : QValidator(parent), m_apsDefinition(definition)
{}

// Ignores the text and judges the definition that ValidateNormalizationDefinition sets just before
// the call. Without a definition the answer is Invalid, so a missing choice counts as an error.
QValidator::State CDlgApsNormalization::CCoolingParamValidator::validate(QString& /*input*/, int& /*pos*/) const
{
    if (!m_pDefinition)
        return Invalid;
    std::list<CProcEvent> differences;
    // The verdict comes from the list of differences, not from the call's return value: one
    // reported difference is enough to refuse the definition.
    m_apsDefinition.IsCoolingCompatible(*m_pDefinition, differences);
    return differences.empty() ? Acceptable : Invalid;
}

// ---- Construction ----

CDlgApsNormalization::CDlgApsNormalization(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pNormalizationManager(&context.normalizations)
    , m_strRackPattern(QStringLiteral("^([^\\s]+\\s*)+$"))
    , m_apsDocument(context.apsDocument)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_labware(context.labware)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::CDlgApsNormalization");
    // Must come first: the steps below work with the widget pointers that BuildForm assigns.
    BuildForm();
    ClearSelection();
    m_pTreeStyle = std::make_unique<CZELGDPllusTableViewStyle>();
    // QWidget::setStyle does not take ownership, so the page keeps the style in m_pTreeStyle for
    // as long as the tree lives.
    pNormalizationDefinitionView->setStyle(m_pTreeStyle.get());
    QPalette palette = pNormalizationDefinitionView->palette();
    // The same colors go into the three groups, so that the chosen definition stays readable when
    // the tree loses the focus or is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, QColor(171, 202, 241));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    pNormalizationDefinitionView->setPalette(palette);
    InitNormalizationDefinitionView();
    InitNormalizationRacksView();
    InitNormalizationParametersView();
    // The signals are connected by the first Populate.
    SetInitialized(true);
}

CDlgApsNormalization::~CDlgApsNormalization()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::~CDlgApsNormalization");
    // Cut first, so that no signal sent while the widgets are taken apart reaches a slot of this
    // page.
    DoConnection(false);
    // Each check is deleted before the validator it was built on. An object deleted here also
    // leaves the child list of its Qt parent, so it is not deleted a second time with the page.
    delete m_pCoolingValidator;
    delete m_pCoolingParamValidator;
    delete m_pRackValidator;
    delete m_pRackRegExpValidator;
    for (SConcentrationField& field : m_conc) {
        delete field.check;
        delete field.range;
    }
    // The tree goes before its model and its style.
    delete pNormalizationDefinitionView;
    delete m_pModel;
}

void CDlgApsNormalization::BuildForm()
{
    // The page holds its form and keeps the widgets it works with under names of its own.
    m_pUi = std::make_unique<Ui::DlgApsNormalization>();
    Ui::DlgApsNormalization& ui = *m_pUi;
    ui.setupUi(this);
    grpMain = ui.grpMain;
    pNormalizationDefinitionView = ui.pNormalizationDefinitionView;
    btnWarnCoolingParam = ui.btnWarnCoolingParam;
    cmbNormalizationRacks = ui.cmbNormalizationRacks;
    btnWarnNormalizationRack = ui.btnWarnNormalizationRack;
    // The order minimum, target, maximum is shared by position with kConcErrors, the bottoms in
    // InitNormalizationParametersView and the slot lists in DoConnection. Reordering one of them
    // means reordering the others.
    m_conc[0] = {ui.txtMinConc, ui.m_MinConcentrationLabel, ui.btnWarnMinConc};
    m_conc[1] = {ui.txtTargetConc, ui.m_TargetConcentrationLabel, ui.btnWarnTargetConc};
    m_conc[2] = {ui.txtMaxConc, ui.m_MaxConcentrationLabel, ui.btnWarnMaxConc};
}

void CDlgApsNormalization::InitNormalizationDefinitionView()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::InitNormalizationDefinitionView");
    m_pModel = new CNormalizationDefinitionModel(this);
    pNormalizationDefinitionView->header()->hide();
    pNormalizationDefinitionView->setModel(m_pModel);
    // The page's own rule does the judging; the CZELValidator around it ties the result to the
    // warning button and the error text.
    m_pCoolingParamValidator = new CCoolingParamValidator(m_apsDefinition, this);
    m_pCoolingValidator = new CZELValidator(this, m_pCoolingParamValidator, btnWarnCoolingParam);
    m_pCoolingValidator->SetErrorText(QLatin1String(kDefinitionError.title), tr(kDefinitionError.message));
}

void CDlgApsNormalization::InitNormalizationRacksView()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::InitNormalizationRacksView");
    // Accepts a name that starts with a character other than white space, such as "Rack 1". The
    // empty text of a combo box without a selection is not accepted, which is how a missing choice
    // is found.
    m_pRackRegExpValidator = new QRegularExpressionValidator(QRegularExpression(m_strRackPattern), this);
    m_pRackValidator = new CZELValidator(this, m_pRackRegExpValidator, btnWarnNormalizationRack);
    m_pRackValidator->SetErrorText(QLatin1String(kRackError.title), tr(kRackError.message));
}

void CDlgApsNormalization::InitNormalizationParametersView()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::InitNormalizationParametersView");
    // The minimum may be 0; target and maximum must lie above it.
    const double bottoms[] = {kMinConcBottom, kPositiveBottom, kPositiveBottom};
    for (std::size_t i = 0; i < m_conc.size(); ++i) {
        SConcentrationField& field = m_conc[i];
        field.range = new QDoubleValidator(this);
        // The same locale as in NormConcentrationValue. With different ones a text could pass the
        // check and still be read as another number.
        field.range->setLocale(NormConcentrationLocale());
        field.range->setBottom(bottoms[i]);
        field.range->setDecimals(kConcDecimals);
        field.check = new CZELValidator(this, field.range, field.button);
        field.check->SetErrorText(QLatin1String(kConcErrors[i].title), tr(kConcErrors[i].message));
    }
}

// ---- Connections ----

void CDlgApsNormalization::DoConnection(bool connect)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::DoConnection");
    // The slots stand in the order of m_conc, because the loops below pair them with the fields by
    // position. The parameter named connect hides the function of that name, hence the QObject::
    // prefix on the calls.
    const auto edited = {&CDlgApsNormalization::OnMinConcEdited, &CDlgApsNormalization::OnTargetConcEdited,
                         &CDlgApsNormalization::OnMaxConcEdited};
    const auto finished = {&CDlgApsNormalization::OnMinConcEditingFinishied,
                           &CDlgApsNormalization::OnTargetConcEditingFinishied,
                           &CDlgApsNormalization::OnMaxConcEditingFinishied};
    if (!connect) {
        // A null signal and slot remove whatever connects this widget to the page; connections to
        // other receivers stay.
        disconnect(pNormalizationDefinitionView, nullptr, this, nullptr);
        disconnect(cmbNormalizationRacks, nullptr, this, nullptr);
        for (const SConcentrationField& field : m_conc)
            disconnect(field.edit, nullptr, this, nullptr);
        // The page is sender and receiver here, so the signal and slot are named. A wildcard would
        // also cut other connections the page has to itself.
        disconnect(this, &CDlgApsNormalization::DataChanged, this, &CDlgApsNormalization::OnDataChaged);
        return;
    }
    // UniqueConnection keeps a repeated DoConnection(true) from running a slot twice for one
    // signal.
    QObject::connect(pNormalizationDefinitionView, &QAbstractItemView::clicked, this,
                     &CDlgApsNormalization::OnNormalizationDefinitionClicked, Qt::UniqueConnection);
    // Also fires when code changes the selection, so the combo box must be filled while
    // disconnected.
    QObject::connect(cmbNormalizationRacks, &QComboBox::currentTextChanged, this, &CDlgApsNormalization::OnRackSelected,
                     Qt::UniqueConnection);
    auto editedSlot = edited.begin();
    // textEdited reports user input only; the setText calls in PopulateConcData do not trigger it,
    // even while connected.
    for (const SConcentrationField& field : m_conc)
        QObject::connect(field.edit, &QLineEdit::textEdited, this, *editedSlot++, Qt::UniqueConnection);
    QObject::connect(this, &CDlgApsNormalization::DataChanged, this, &CDlgApsNormalization::OnDataChaged,
                     Qt::UniqueConnection);
    auto finishedSlot = finished.begin();
    for (const SConcentrationField& field : m_conc)
        QObject::connect(field.edit, &QLineEdit::editingFinished, this, *finishedSlot++, Qt::UniqueConnection);
}

// ---- IPage ----

void CDlgApsNormalization::Populate(int mode)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::Populate");
    // Clearing and refilling the rack list changes the current text. Still connected,
    // OnRackSelected would write an empty rack into the set and start another refresh from within
    // this one.
    DoConnection(false);
    LoadNormalizationDefinitionData();
    LoadRackTypeData();
    // The copy is replaced by what the set holds, so a change that has not been applied to the set
    // is lost here.
    m_normalizationParameters = m_apsDocument.GetEditedAssayParameterSet()->GetNormalizationParameters();
    PopulateNormalizationDefTree();
    PopulateNormalizationRacks();
    // A refresh may come in the middle of typing, when the text is not yet in the set. Rewriting
    // the fields would then turn a half-typed "0." back into the stored number.
    if (mode != PopulateRefresh)
        PopulateConcData();
    DoConnection(true);
}

QString CDlgApsNormalization::GetTitle() const
{
    return tr("Normalization");
}

QString CDlgApsNormalization::GetHelpText() const
{
    // The example result follows from the target: 0.2 ng/µl times 5 µl is 1 ng, and spread over 5
    // + 15 = 20 µl this gives 0.05 ng/µl. The numbers have to be changed together.
    return tr("<html>Only one Normalization Definition (ND) file can be selected from the list of available "
              "definitions.<br><br>Select a normalization rack in which dilution of the eluates should be performed. "
              "<br><br>Specify the target concentration range (i.e., minimum and maximum concentrations) in ng/\u00b5l "
              "for the diluted eluates.<br><b>Note:</b> The concentration that is defined at this stage is the "
              "concentration of the diluted eluates in the normalization rack. When these diluted eluates are "
              "transferred from the normalization rack to the assay rack, they will be further diluted with master "
              "mix. The eluate concentration in the assay rack will therefore be lower than the concentration defined "
              "at this stage (see example calculation).<br><br>Example calculation:<br>Target concentration: 0.2 "
              "ng/\u00b5l;<br> Eluate concentration: 1 ng/\u00b5l;<br>Sample volume: 5 \u00b5l;<br> Master mix volume: "
              "15 \u00b5l<br>Concentration (assay output rack) = 0.05 ng/\u00b5l<br><br>The concentration unit for "
              "minimum, target, and maximum concentrations is by default ng/\u00b5l.<br></html>");
}

bool CDlgApsNormalization::IsValid()
{
    // Nothing is checked anew here; the states stem from the last validate calls. Anything other
    // than Acceptable, including a merely incomplete input, makes the page invalid.
    bool valid = m_pCoolingValidator->GetLastState() == QValidator::Acceptable
                 && m_pRackValidator->GetLastState() == QValidator::Acceptable;
    for (const SConcentrationField& field : m_conc)
        valid = valid && field.check->GetLastState() == QValidator::Acceptable;
    return valid;
}

bool CDlgApsNormalization::IsButtonShown(int button) const
{
    // Next and Back belong to the guided creation of a set, Finish and Save to the editing of an
    // existing one. Other buttons are not shown.
    if (button == ButtonNext || button == ButtonBack)
        return m_host.IsGuidedNew();
    return (button == ButtonFinish || button == ButtonSave) && m_host.IsEditingExisting();
}

void CDlgApsNormalization::ClearSelection()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ClearSelection");
    // Empties the working copy only. The widgets keep their content until the next Populate, which
    // reads the copy from the set again.
    m_normalizationParameters = CNormalizationParameters();
}

// ---- Loading ----

void CDlgApsNormalization::LoadNormalizationDefinitionData()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::LoadNormalizationDefinitionData");
    if (!m_pModel || !pNormalizationDefinitionView)
        return;
    const std::list<CNormalizationDefinition> loaded = m_pNormalizationManager->GetNormalizationDefinitions();
    m_pModel->Populate(QList<CNormalizationDefinition>(loaded.begin(), loaded.end()));
    // New rows start collapsed, so the tree is opened after each load to show the definitions
    // below their groups.
    pNormalizationDefinitionView->expandAll();
}

void CDlgApsNormalization::LoadRackTypeData()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::LoadRackTypeData");
    cmbNormalizationRacks->clear();
    cmbNormalizationRacks->addItems(m_labware.GetDilutionLabwareList());
    // Adding items to an empty combo box selects the first one. Without this reset a rack would
    // look chosen though the set names none.
    cmbNormalizationRacks->setCurrentIndex(-1);
}

QStandardItem* CDlgApsNormalization::FindFirstItem(const QString& text) const
{
    // Searches the whole tree for the exact text, case included, and stops at the first hit. Group
    // rows are searched too, so callers must be ready for an item that carries no definition.
    const QModelIndexList found = m_pModel->match(m_pModel->index(0, 0), Qt::DisplayRole, text, 1,
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : m_pModel->itemFromIndex(found.first());
}

QString CDlgApsNormalization::UnitOfItem(const QStandardItem* item)
{
    // A null item, or one without a definition, leads to an empty unit rather than an error.
    const QVariant data = item ? item->data(CNormalizationDefinitionModel::DefinitionRole) : QVariant();
    return data.canConvert<CNormalizationDefinition>() ? data.value<CNormalizationDefinition>().GetConcentrationUnit()
                                                       : QString();
}

void CDlgApsNormalization::SetUnitLabels(const QString& unit)
{
    for (const SConcentrationField& field : m_conc)
        field.unit->setText(unit);
}

void CDlgApsNormalization::PopulateNormalizationDefTree()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::PopulateNormalizationDefTree");
    if (!m_pModel || !pNormalizationDefinitionView)
        return;
    const QString name = m_normalizationParameters.GetNormalizationDefinitionName();
    if (name.isEmpty()) {
        // Clears the current index along with the selection, which
        // OnNormalizationDefinitionClicked reads later.
        pNormalizationDefinitionView->selectionModel()->clear();
        SetUnitLabels(QString());
        ValidateNormalizationDefinition(nullptr);
        return;
    }
    // The set stores a name only, so the definition has to be found again among the loaded ones.
    // If it is not there, nothing is selected and the check fails.
    QStandardItem* item = FindFirstItem(name);
    if (!item) {
        pNormalizationDefinitionView->selectionModel()->clear();
        ValidateNormalizationDefinition(nullptr);
        return;
    }
    pNormalizationDefinitionView->setCurrentIndex(item->index());
    const QVariant data = item->data(CNormalizationDefinitionModel::DefinitionRole);
    // The matching row may be one that holds no definition; it is treated like a missing choice.
    if (!data.canConvert<CNormalizationDefinition>()) {
        ValidateNormalizationDefinition(nullptr);
        return;
    }
    const CNormalizationDefinition definition = data.value<CNormalizationDefinition>();
    // A reopened set shows, and its report prints, the unit of its stored definition.
    SetUnitLabels(definition.GetConcentrationUnit());
    m_apsFlags.SetNormalizationConcentrationUnit(definition.GetConcentrationUnit());
    ValidateNormalizationDefinition(&definition);
}

void CDlgApsNormalization::PopulateNormalizationRacks()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::PopulateNormalizationRacks");
    // findText gives -1 for a rack that is not on offer, which deselects and leaves an empty text
    // for the check to refuse. An empty stored name needs no step, since LoadRackTypeData has
    // already deselected.
    const QString rack = m_normalizationParameters.GetNormalizationRackType();
    if (!rack.isEmpty())
        cmbNormalizationRacks->setCurrentIndex(cmbNormalizationRacks->findText(rack));
    ValidateRackType(cmbNormalizationRacks->currentText());
}

void CDlgApsNormalization::PopulateConcData()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::PopulateConcData");
    // The three texts are written before the check, because each range is taken from the
    // neighboring fields.
    m_conc[MinConc].edit->setText(DoubleToText(m_normalizationParameters.GetMinimumConcentration()));
    m_conc[TargetConc].edit->setText(DoubleToText(m_normalizationParameters.GetTargetConcentration()));
    m_conc[MaxConc].edit->setText(DoubleToText(m_normalizationParameters.GetMaximumConcentration()));
    ValidateConcValues();
}

// ---- Checks ----

void CDlgApsNormalization::ValidateNormalizationDefinition(const CNormalizationDefinition* definition)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ValidateNormalizationDefinition");
    // The definition may be a local of the caller, so the pointer is valid for this call only.
    // Null is allowed and makes the check fail.
    m_pCoolingParamValidator->SetNormalizationDefinition(definition);
    QString text;
    int position = 0;
    m_pCoolingValidator->validate(text, position);
    // The definition is not kept beyond the check.
    m_pCoolingParamValidator->SetNormalizationDefinition(nullptr);
}

void CDlgApsNormalization::ValidateRackType(const QString& rack)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ValidateRackType");
    QString text = rack;
    int position = 0;
    m_pRackValidator->validate(text, position);
    // The warning button belongs to the check; marking the combo box itself is the host's task and
    // needs this separate call.
    m_host.SetWidgetValidity(cmbNormalizationRacks, m_pRackValidator->GetLastState() == QValidator::Acceptable);
}

double CDlgApsNormalization::FieldValue(EConcentration which) const
{
    // Taken from the text on screen rather than from the working copy, so that the checks follow
    // each keystroke. An empty or unreadable text counts as 0.
    return NormConcentrationValue(m_conc[which].edit->text());
}

void CDlgApsNormalization::ValidateConc(EConcentration which, double bottom, double top)
{
    SConcentrationField& field = m_conc[which];
    // The range is set on each call because it depends on what the other fields say at that
    // moment. Both ends belong to it, so equal concentrations pass.
    field.range->setRange(bottom, top, kConcDecimals);
    QString text = field.edit->text();
    int position = 0;
    field.check->validate(text, position);
    SetFieldValidity(field.edit, field.check->GetLastState());
}

void CDlgApsNormalization::ValidateMinConc()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ValidateMinConc");
    // The target is the upper limit. With an empty target the limit is 0, so a minimum of 0.1 is
    // marked until a target is entered.
    ValidateConc(MinConc, kMinConcBottom, FieldValue(TargetConc));
}

void CDlgApsNormalization::ValidateTargetConc()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ValidateTargetConc");
    // With a minimum of 0 the lower limit is 1e-15, which refuses a target of 0. If the minimum
    // exceeds the maximum, say 0.5 against 0.2, no target can fit.
    ValidateConc(TargetConc, std::max(FieldValue(MinConc), kPositiveBottom), FieldValue(MaxConc));
}

void CDlgApsNormalization::ValidateMaxConc()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ValidateMaxConc");
    // Nothing limits the maximum from above; it only has to be positive and not below the target.
    ValidateConc(MaxConc, std::max(FieldValue(TargetConc), kPositiveBottom), std::numeric_limits<double>::infinity());
}

void CDlgApsNormalization::ValidateConcValues()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::ValidateConcValues");
    // For 0.1, 0.2 and 0.3 the ranges are 0 to 0.2, 0.1 to 0.3, and 0.2 upward, so the three pass.
    // Raising the target to 0.4 fails both the target and the maximum, since 0.3 is now below the
    // target.
    ValidateMinConc();
    ValidateTargetConc();
    ValidateMaxConc();
}

void CDlgApsNormalization::SetFieldValidity(QWidget* field, QValidator::State result)
{
    m_host.SetWidgetValidity(field, result == QValidator::Acceptable);
}

// ---- Writing ----

void CDlgApsNormalization::ApplyNormalizationParameters(const CNormalizationParameters& parameters)
{
    CAssayParameterSetEDT* set = m_apsDocument.GetEditedAssayParameterSet();
    // Equal parameters are not written again, so finishing a field with the same number leaves the
    // set alone.
    if (set->GetNormalizationParameters() != parameters)
        set->SetNormalizationParameters(parameters);
}

// ---- User actions ----

void CDlgApsNormalization::OnNormalizationDefinitionClicked(const QModelIndex& index)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnNormalizationDefinitionClicked");
    // Groups are no choice.
    if (!index.isValid() || !index.parent().isValid())
        return;
    m_normalizationParameters.SetNormalizationDefinitionName(index.data(Qt::DisplayRole).toString());
    // Applied before the signal, because the refresh reloads the working copy from the set and
    // would otherwise undo the choice.
    ApplyNormalizationParameters(m_normalizationParameters);
    emit DataChanged();

    // The refresh started by the signal can rebuild the rows of the model, so the index passed in
    // is not used from here on. The unit is looked up anew through the current row and its name.
    const QModelIndex current = pNormalizationDefinitionView->currentIndex();
    const QString unit = UnitOfItem(current.isValid() ? FindFirstItem(current.data(Qt::DisplayRole).toString())
                                                      : nullptr);
    // The flags manager and the labels get the same unit, empty when no definition is found.
    m_apsFlags.SetNormalizationConcentrationUnit(unit);
    SetUnitLabels(unit);
}

void CDlgApsNormalization::OnRackSelected(const QString& rack)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnRackSelected");
    m_normalizationParameters.SetNormalizationRackType(rack);
    // As with the definition, the set must have the new rack before the signal leads to a refresh.
    ApplyNormalizationParameters(m_normalizationParameters);
    emit DataChanged();
}

void CDlgApsNormalization::OnDataChaged()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnDataChaged");
    // Refresh mode makes this page's Populate leave the concentration texts alone.
    m_host.Populate(PopulateRefresh);
}

void CDlgApsNormalization::OnMinConcEdited(const QString& /*text*/)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnMinConcEdited");
    // One changed value moves the limits of its neighbors, so the three fields are checked
    // together. The number itself is not stored yet; FinishConcentration does that.
    ValidateConcValues();
    emit DataChanged();
}

void CDlgApsNormalization::OnTargetConcEdited(const QString& /*text*/)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnTargetConcEdited");
    ValidateConcValues();
    emit DataChanged();
}

void CDlgApsNormalization::OnMaxConcEdited(const QString& /*text*/)
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnMaxConcEdited");
    ValidateConcValues();
    emit DataChanged();
}

void CDlgApsNormalization::FinishConcentration(EConcentration which)
{
    // An empty or unreadable text is stored as 0. A number outside its range is stored too; the
    // failed check then keeps IsValid from returning true.
    const double value = FieldValue(which);
    switch (which) {
    case MinConc: m_normalizationParameters.SetMinimumConcentration(value); break;
    case TargetConc: m_normalizationParameters.SetTargetConcentration(value); break;
    case MaxConc: m_normalizationParameters.SetMaximumConcentration(value); break;
    }
    ApplyNormalizationParameters(m_normalizationParameters);
    // Shows the stored numbers in place of the typed texts and checks them again. DataChanged is
    // not emitted on this path.
    PopulateConcData();
}

void CDlgApsNormalization::OnMinConcEditingFinishied()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnMinConcEditingFinishied");
    FinishConcentration(MinConc);
}

void CDlgApsNormalization::OnTargetConcEditingFinishied()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnTargetConcEditingFinishied");
    FinishConcentration(TargetConc);
}

void CDlgApsNormalization::OnMaxConcEditingFinishied()
{
    CMethodTrace trace(*this, "CDlgApsNormalization::OnMaxConcEditingFinishied");
    FinishConcentration(MaxConc);
}
} // namespace AcsEditor

#include "moc_CDlgApsNormalization.cpp"
