// The assay controls page: its set-up, what it answers the frame, and how it shows the edited set.
// The handlers of the user's actions are in CAPSAssayControlsHandlers.cpp.
#include "CAPSAssayControls.h"
#include "ShownOnPage.h"
#include "ui_CAPSAssayControls.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsSelections.h"
#include "editor/pageshared/CAssayContolSetTableLegendPainter.h"
#include "editor/pageshared/CAvailableAssayControlSet.h"
#include "editor/pageshared/CSelectedAssayControlSet.h"
#include "editor/pageshared/CTableLegendPainter.h"
#include "editor/pageshared/validators/CIntRangeValidator.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELGDPllusTableView.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QDoubleValidator>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace AcsEditor
{
namespace
{
using CIntRangeValidator = VALIDATORS_NS::CIntRangeValidator;

// Upper limit of all three replicate fields, also quoted in their error texts.
constexpr unsigned int kReplicateTop = 50;
constexpr unsigned int kPositiveControlBottom = 1;
constexpr unsigned int kNTCWithICBottom = 1;
// Only a lower limit is set for the concentration.
constexpr double kConcentrationBottom = 0.0;
// Also used in ApplyTableGeometry to decide whether the rows fit.
constexpr int kRowHeight = 20;
// Column widths of the two tables; the concentration and unit columns give up half a scroll bar
// when the rows do not fit.
constexpr int kLegendColumnWidth = 18;
constexpr int kSelectedCheckColumnWidth = 30;
// The sum of the other columns: 18 legend + 30 check box + 52 concentration + 70 unit = 170. The
// name column gets the rest, so change it together with those widths.
constexpr int kSelectedFixedWidth = 170;
// The same sum without the check box column: 18 + 52 + 70 = 140.
constexpr int kAvailableFixedWidth = 140;
constexpr int kConcentrationWidth = 52;
constexpr int kUnitWidth = 70;

// A warning button beside a field is shown enabled, or hidden disabled.
void ShowWarningButton(QAbstractButton* button, bool shown)
{
    button->setEnabled(shown);
    button->setVisible(shown);
}

// Gives the view the model and drops the selection model the view made for the one before.
void SetTableModel(QTableView* table, QAbstractItemModel* model)
{
    // Qt creates a new selection model in setModel but does not delete the old one. The comparison
    // below covers a view that keeps its selection model, as it does when given the same model
    // again; deleting that one would leave the view with a dangling pointer.
    QItemSelectionModel* previous = table->selectionModel();
    table->setModel(model);
    if (previous && previous != table->selectionModel())
        delete previous;
}
} // namespace

CAPSAssayControls::CAPSAssayControls(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_pMainWidget(parent)
    , m_host(context.host)
    , m_apsCounts(context.apsCounts)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_apsSelections(context.apsSelections)
{
    // The two delegates are owned differently: this one has no parent and belongs to the
    // unique_ptr, the other is a Qt child of the page. Both must exist before Initialize, which
    // installs them in the tables.
    m_pSelectedDelegate = std::make_unique<CAssayContolSetTableLegendPainter>(nullptr, 0);
    m_pAvailableDelegate = new CTableLegendPainter(this, 0);
    Initialize();
}

// The tables are child widgets that QWidget destroys only after the page's own members are gone,
// so without this they would outlive the models they point to.
CAPSAssayControls::~CAPSAssayControls()
{
    // The tables let go of their models and delegates before these go.
    m_pUi->tblSelectedAssayControl->setItemDelegate(nullptr);
    m_pUi->tblAvailableAssayControl->setItemDelegate(nullptr);
    SetTableModel(m_pUi->tblSelectedAssayControl, nullptr);
    SetTableModel(m_pUi->tblAvailableAssayControl, nullptr);
}

void CAPSAssayControls::Initialize()
{
    CMethodTrace trace(*this, "CAPSAssayControls::Initialize");
    m_pUi = std::make_unique<Ui::DlgAPSAssayControls>();
    m_pUi->setupUi(this);
    m_pUi->tblSelectedAssayControl->SetXPStyle();
    m_pUi->btnSelectAssayControl->setTransferButtonImage(QStringLiteral(":h31b35-download_enabled.png"),
                                                         QStringLiteral(":h31b35-download_disabled.png"));
    m_pUi->btnDeselectAssayControl->setTransferButtonImage(QStringLiteral(":h31b35-upload_enabled.png"),
                                                           QStringLiteral(":h31b35-upload_disabled.png"));
    // Without a main widget the page's own palette serves as the starting point.
    QPalette unitPalette = m_pMainWidget ? m_pMainWidget->palette() : palette();
    unitPalette.setColor(QPalette::Base, QColor(220, 220, 220));
    m_pUi->txtUnit->setPalette(unitPalette);
    // Texts taken from definition files are shown as they are, never as rich text.
    m_pUi->lblNbrCntrlReplicatesMMXIC->setTextFormat(Qt::PlainText);
    m_pUi->lblNbrCntrlReplicatesMMXWOIC->setTextFormat(Qt::PlainText);

    // Both flags are raised so that the first Populate fills every part of the page.
    m_bInfoFrameDirty = true;
    m_bListsDirty = true;

    struct SReplicateField
    {
        // A reference to the member pointer, so that the loop below can store each validator in
        // its own member.
        QIntValidator*& validator;
        CZELLineEdit* field;
        QAbstractButton* button;
        unsigned int bottom;
        const char* title;
    };
    // The titles are only marked for translation here. The bottom of 0 in the last row is a
    // starting value; SetReplicateBottom adjusts it to the assay definition.
    const SReplicateField fields[] = {
        {m_pPositiveValidator, m_pUi->txtPositiveCntrlReplicates, m_pUi->btnWarnPositiveCntrlReplicates,
         kPositiveControlBottom, QT_TRANSLATE_NOOP("QObject", "No.of positive control replicates")},
        {m_pNTCWithICValidator, m_pUi->txtNbrCntrlReplicatesMMXIC, m_pUi->btnWarnNbrCntrlReplicatesMMXIC,
         kNTCWithICBottom, QT_TRANSLATE_NOOP("QObject", "No.of NTC with IC replicates")},
        {m_pNTCWithoutICValidator, m_pUi->txtNbrCntrlReplicatesMMXWOIC, m_pUi->btnWarnNbrCntrlReplicatesMMXWOIC, 0,
         QT_TRANSLATE_NOOP("QObject", "No. of NTC replicates")},
    };
    for (const SReplicateField& field : fields) {
        // The page is the parent and thus the owner. The validator is also given the field's
        // warning button, whose visibility Populate later reads as the field's validity.
        auto* validator = new CIntRangeValidator(int(field.bottom), int(kReplicateTop), this, field.button);
        // For the positive controls the text reads "Enter a value between 1 and 50."
        validator->SetErrorText(QString::fromLatin1(field.title),
                                tr("Enter a value between %1 and %2.").arg(field.bottom).arg(kReplicateTop));
        field.field->setValidator(validator);
        field.validator = validator;
    }
    auto* concentration = new QDoubleValidator(this);
    concentration->setBottom(kConcentrationBottom);
    // Standard notation keeps out entries with an exponent such as 1e3.
    concentration->setNotation(QDoubleValidator::StandardNotation);
    m_pUi->txtConcentration->setValidator(concentration);

    QTableView* selected = m_pUi->tblSelectedAssayControl;
    selected->verticalHeader()->hide();
    selected->setSelectionBehavior(QAbstractItemView::SelectRows);
    selected->setSelectionMode(QAbstractItemView::SingleSelection);
    selected->setItemDelegate(m_pSelectedDelegate.get());
    m_pSelectedDelegate->AddToCheckBoxList(CSelectedAssayControlSet::ColumnDistribution);
    m_pSelectedDelegate->SetMarkerColumn(CSelectedAssayControlSet::ColumnDistribution);
    m_pSelectedDelegate->SetCustomeForegroundRoleRequired(false);
    QTableView* available = m_pUi->tblAvailableAssayControl;
    available->verticalHeader()->hide();
    available->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several controls can be picked at once for selection, whereas the other table allows one row
    // at a time.
    available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    available->setItemDelegate(m_pAvailableDelegate);

    m_pendingControls.clear();
    ConnectSignals();
    // Comes last, since ClearSelection does nothing until the page counts as initialised.
    SetInitialized(true);
}

void CAPSAssayControls::ConnectSignals()
{
    const Ui::DlgAPSAssayControls& ui = *m_pUi;
    // Makes a repeated call harmless: a connection that already exists is not made a second time,
    // so no handler runs twice.
    const auto unique = Qt::UniqueConnection;
    // The replicate fields use textChanged, which is also emitted when the code sets a text. This
    // is why Populate disconnects the handlers before it fills them.
    connect(ui.txtPositiveCntrlReplicates, &QLineEdit::textChanged, this, &CAPSAssayControls::OnReplicateCountChanged,
            unique);
    connect(ui.txtNbrCntrlReplicatesMMXIC, &QLineEdit::textChanged, this,
            &CAPSAssayControls::OnNonTemplCtrlReplicateCountWithICCountChanged, unique);
    connect(ui.txtNbrCntrlReplicatesMMXWOIC, &QLineEdit::textChanged, this,
            &CAPSAssayControls::OnNonTemplCtrlReplicateCountWithoutICCountChanged, unique);
    connect(ui.btnSelectAssayControl, &QPushButton::clicked, this, &CAPSAssayControls::OnbtnSelectAssayControlClicked,
            unique);
    connect(ui.btnDeselectAssayControl, &QPushButton::clicked, this,
            &CAPSAssayControls::OnbtnDeselectAssayControlClicked, unique);
    // Moving over a row with the button held runs the same handler as a click.
    for (auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::entered}) {
        connect(ui.tblSelectedAssayControl, signal, this, &CAPSAssayControls::OntblSelectedAssayControlClicked, unique);
        connect(ui.tblAvailableAssayControl, signal, this, &CAPSAssayControls::OntblAvailableAssayControlClicked,
                unique);
    }
    // textEdited reports only the user's typing, so ClearEditFields does not start these three
    // handlers.
    connect(ui.txtName, &QLineEdit::textEdited, this, &CAPSAssayControls::OntxtNameTextEdited, unique);
    connect(ui.txtConcentration, &QLineEdit::textEdited, this, &CAPSAssayControls::OntxtConcentrationTextEdited,
            unique);
    connect(ui.txtUnit, &QLineEdit::textEdited, this, &CAPSAssayControls::OntxtUnitTextEdited, unique);
    connect(ui.btnAddAssayControl, &QPushButton::clicked, this, &CAPSAssayControls::OnbtnAddAssayControlClicked,
            unique);
    connect(ui.btnRemoveAssayControl, &QPushButton::clicked, this, &CAPSAssayControls::OnbtnRemoveAssayControlClicked,
            unique);
    connect(ui.btnChnageAssayControl, &QPushButton::clicked, this, &CAPSAssayControls::OnbtnChnageAssayControlClicked,
            unique);
    connect(ui.btnWarnSelectedAssayControls, &QPushButton::clicked, this,
            &CAPSAssayControls::HandleSignalbtnWarnSelectedAssayControlsClicked, unique);
    connect(ui.checkBoxNegC, &QCheckBox::stateChanged, this, &CAPSAssayControls::HandleSignalcheckBoxNegC, unique);
    connect(ui.btnNameWarrning, &QPushButton::clicked, this, &CAPSAssayControls::on_btnNameWarning_clicked, unique);
}

// Cuts every connection from the listed widgets to this page and leaves their other receivers
// alone. A widget added to ConnectSignals has to be added here too, or its handler will run while
// Populate writes into the fields.
void CAPSAssayControls::DisconnectSignals()
{
    const Ui::DlgAPSAssayControls& ui = *m_pUi;
    for (QObject* sender : std::initializer_list<QObject*>{
             ui.txtPositiveCntrlReplicates, ui.txtNbrCntrlReplicatesMMXIC, ui.txtNbrCntrlReplicatesMMXWOIC,
             ui.btnSelectAssayControl, ui.btnDeselectAssayControl, ui.tblSelectedAssayControl,
             ui.tblAvailableAssayControl, ui.txtName, ui.txtConcentration, ui.txtUnit, ui.btnAddAssayControl,
             ui.btnRemoveAssayControl, ui.btnChnageAssayControl, ui.btnWarnSelectedAssayControls, ui.checkBoxNegC,
             ui.btnNameWarrning})
        disconnect(sender, nullptr, this, nullptr);
}

// ---- What the page answers the frame ----

QString CAPSAssayControls::GetTitle() const
{
    return tr("Assay Controls");
}

QString CAPSAssayControls::GetHelpText() const
{
    const QString replicates = tr(
        "To process a positive control or a no-template control, enter the required number of replicates into "
        "the corresponding fields.<p></p>");
    const QString text = tr(
        "<html>In the \"List of assay controls\" panel, use the arrow buttons to select or deselect optional "
        "marked assay controls.<p></p>To pipet the selected assay controls to every assay rack, select the "
        "option \"On all assay output racks\". If this option is not selected, the selected assay controls will "
        "only be pipetted to the first assay rack.<br>If the selected assay does not allow this parameter to be "
        "changed, the check box will be disabled.<p></p>To add an assay control to the list of \"Selected assay "
        "controls\", enter the required information in the entry fields, and then click \"Add\".</html>");
    // With a custom pattern Populate hides the replicate fields, so their paragraph is left out of
    // the help as well.
    if (m_apsFlags.IsCustomPatternUsed())
        return text;
    const QString start = QStringLiteral("<html>");
    // Puts the replicate paragraph right behind the opening tag by skipping the tag's six
    // characters. A translation of the text must therefore also begin with "<html>".
    return start + replicates + text.mid(start.size());
}

bool CAPSAssayControls::IsValid()
{
    // The flag holds the result of the last evaluation, while the name is checked anew at each
    // call.
    return m_bPageValid && IsLatinText(m_pUi->txtName);
}

bool CAPSAssayControls::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

// Only marks the contents as outdated; the next Populate does the rebuilding.
void CAPSAssayControls::ClearSelection()
{
    if (!IsInitialized())
        return;
    m_bInfoFrameDirty = true;
    m_bListsDirty = true;
}

// ---- Showing the edited set ----

void CAPSAssayControls::Populate(int /*mode*/)
{
    CMethodTrace trace(*this, "CAPSAssayControls::Populate");
    Ui::DlgAPSAssayControls& ui = *m_pUi;
    // The handlers are for the user's changes and must not react to the values written below.
    DisconnectSignals();
    // The lists come before the info frame, because PopulateInfoFrame returns at once when there
    // is no model of the selected controls.
    if (m_bListsDirty) {
        PopulateSelectedAssayControlSet();
        PopulateAvailableAssayControlSet();
        PopulateAddRemoveAssayControlsFrame();
        m_bListsDirty = false;
    }
    if (m_bInfoFrameDirty) {
        PopulateInfoFrame();
        ui.checkBoxNegC->setChecked(m_apsCounts.GetDistributeNTCWithoutIC());
        m_bInfoFrameDirty = false;
    }
    // The controls of an IvD definition can be looked at but not picked.
    const bool ivd = m_apsDefinition.IsAssayDefinitionIvD();
    ui.tblSelectedAssayControl->setEnabled(!ivd);
    ui.tblAvailableAssayControl->setEnabled(!ivd);
    // Runs before the page's validity is worked out, which counts the button this call shows or
    // hides.
    UpdateSelectedControlsWarning();
    if (m_apsFlags.IsCustomPatternUsed()) {
        ui.AssayControlsGroupBox->hide();
        // The hidden fields must not leave counts behind. The zero for the NTC without IC also
        // makes the shuffle at the end take that control out of the selected table.
        m_apsCounts.SetACReplicateCount(0);
        m_apsCounts.SetNTCReplicateCountWithIC(0);
        m_apsCounts.SetNTCReplicateCountWithoutIC(0);
    } else {
        ui.AssayControlsGroupBox->show();
    }
    const std::pair<CZELLineEdit*, QAbstractButton*> replicateFields[] = {
        {ui.txtPositiveCntrlReplicates, ui.btnWarnPositiveCntrlReplicates},
        {ui.txtNbrCntrlReplicatesMMXIC, ui.btnWarnNbrCntrlReplicatesMMXIC},
        {ui.txtNbrCntrlReplicatesMMXWOIC, ui.btnWarnNbrCntrlReplicatesMMXWOIC},
    };
    // A field counts as valid exactly while its warning button is hidden.
    for (const auto& [field, button] : replicateFields)
        m_host.SetWidgetValidity(field, button->isHidden());
    // Buttons count by their visibility within the page, whether or not the page is on screen.
    m_bPageValid = !AnyShownOnPage(this, {ui.btnWarnPositiveCntrlReplicates, ui.btnWarnNbrCntrlReplicatesMMXIC,
                                          ui.btnWarnNbrCntrlReplicatesMMXWOIC, ui.btnWarnSelectedAssayControls,
                                          ui.btnNameWarrning});
    ConnectSignals();
    // The count is read from the manager again, so the zeros written for a custom pattern take
    // effect.
    ShuffuleNTCWithoutICAmongstLists(m_apsCounts.GetNTCReplicateCountWithoutIC());
    ResetModels();
}

void CAPSAssayControls::PopulateInfoFrame()
{
    CMethodTrace trace(*this, "CAPSAssayControls::PopulateInfoFrame");
    // The model is created by PopulateSelectedAssayControlSet, which has to run first.
    if (!m_pSelectedModel)
        return;
    // Starts from a state with the NTC fields, the check box and the warnings hidden; the code
    // below brings back what the assay definition calls for.
    Ui::DlgAPSAssayControls& ui = *m_pUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.lblNbrCntrlReplicatesMMXIC, ui.txtNbrCntrlReplicatesMMXIC, ui.lblNbrCntrlReplicatesMMXICRange,
             ui.lblNbrCntrlReplicatesMMXWOIC, ui.txtNbrCntrlReplicatesMMXWOIC, ui.lblNbrCntrlReplicatesMMXWOICRange,
             ui.btnWarnPositiveCntrlReplicates, ui.btnWarnNbrCntrlReplicatesMMXIC, ui.btnWarnNbrCntrlReplicatesMMXWOIC,
             ui.btnNameWarrning, ui.checkBoxNegC, ui.labelNegC})
        widget->hide();
    ui.txtPositiveCntrlReplicates->setText(QString::number(m_apsCounts.GetACReplicateCount()));
    // Setting a text equal to the present one triggers no validation, so the validator is run
    // explicitly to bring the warning button hidden above up to date.
    Revalidate(ui.txtPositiveCntrlReplicates);

    const QString ntcName = m_apsDefinition.GetNonTemplateControlName();
    // Without an NTC in the definition its fields stay hidden.
    if (ntcName.isEmpty())
        return;
    ui.lblNbrCntrlReplicatesMMXWOIC->show();
    ui.txtNbrCntrlReplicatesMMXWOIC->show();
    ui.lblNbrCntrlReplicatesMMXWOICRange->show();
    // With an internal control reagent there are two NTC counts, with and without IC; otherwise
    // only the second field is shown and stands for the NTC as a whole. The range labels have to
    // agree with NTCWithoutICBottom.
    if (m_apsDefinition.AssayDefinitionHasInternalControlReagent()) {
        ui.lblNbrCntrlReplicatesMMXWOICRange->setText(QStringLiteral("( >= 0 )"));
        ui.lblNbrCntrlReplicatesMMXIC->show();
        ui.txtNbrCntrlReplicatesMMXIC->show();
        ui.lblNbrCntrlReplicatesMMXICRange->show();
        ui.txtNbrCntrlReplicatesMMXIC->setText(QString::number(m_apsCounts.GetNTCReplicateCountWithIC()));
        Revalidate(ui.txtNbrCntrlReplicatesMMXIC);
        ui.lblNbrCntrlReplicatesMMXIC->setText(tr("Number of %1 with IC replicates").arg(ntcName));
        ui.lblNbrCntrlReplicatesMMXWOIC->setText(tr("Number of %1 without IC replicates").arg(ntcName));
        // The distribution of the NTC without IC is a question only when at least one replicate
        // exists.
        if (m_apsCounts.GetNTCReplicateCountWithoutIC() >= 1) {
            ui.checkBoxNegC->show();
            ui.labelNegC->show();
        }
    } else {
        ui.lblNbrCntrlReplicatesMMXWOICRange->setText(QStringLiteral("( >= 1 )"));
        ui.lblNbrCntrlReplicatesMMXWOIC->setText(tr("Number of %1 replicates").arg(ntcName));
    }
    ui.txtNbrCntrlReplicatesMMXWOIC->setText(QString::number(m_apsCounts.GetNTCReplicateCountWithoutIC()));
    SetReplicateBottom(m_pNTCWithoutICValidator, ui.txtNbrCntrlReplicatesMMXWOIC, NTCWithoutICBottom());
}

// With an internal control reagent the field with IC already demands at least 1, so this count may
// be 0. Without the reagent this is the only NTC field and needs at least 1.
unsigned int CAPSAssayControls::NTCWithoutICBottom() const
{
    return m_apsDefinition.AssayDefinitionHasInternalControlReagent() ? 0u : 1u;
}

// Changes limit and error text together, so that a bottom of 1 also reads "between 1 and 50". The
// validator must be one made in Initialize, because the cast below is not checked.
void CAPSAssayControls::SetReplicateBottom(QIntValidator* validator, CZELLineEdit* field, unsigned int bottom)
{
    validator->setBottom(int(bottom));
    static_cast<CIntRangeValidator*>(validator)->SetErrorText(
        QStringLiteral("No. of NTC replicates"), tr("Enter a value between %1 and %2.").arg(bottom).arg(kReplicateTop));
    // A hidden field is not validated, since a warning raised for it would make the page invalid
    // over a value the user cannot see.
    if (!field->isHidden())
        Revalidate(field);
}

void CAPSAssayControls::Revalidate(CZELLineEdit* field)
{
    const QValidator* validator = field->validator();
    if (!validator)
        return;
    // validate() may change its arguments, so it gets copies and the field keeps its text. The
    // result is not used; what counts is what the validator does with its warning button.
    QString text = field->text();
    int position = int(text.size());
    validator->validate(text, position);
}

// Text that is not an unsigned number counts as 0: "12" gives 12, while an empty text, "-3" or a
// number too large for the type gives 0.
unsigned int CAPSAssayControls::ReplicateCount(const QString& text)
{
    bool number = false;
    const unsigned int count = text.toUInt(&number);
    return number ? count : 0u;
}

void CAPSAssayControls::PopulateSelectedAssayControlSet()
{
    CMethodTrace trace(*this, "CAPSAssayControls::PopulateSelectedAssayControlSet");
    // The current controls were picked from the model about to be replaced, so they are dropped
    // and the button that acts on them is disabled.
    m_currentControl.reset();
    m_currentAdditionalControl.reset();
    m_pUi->btnDeselectAssayControl->setEnabled(false);
    // The definition's controls first: they tell the manager the NTC name.
    const QList<CExternalControl> definitionControls = m_apsDefinition.GetDefinitionControls();
    auto model = std::make_unique<CSelectedAssayControlSet>(
        m_apsSelections.GetSelectedAssayControlList(), definitionControls,
        m_apsSelections.GetAdditionalAssayControlList(), m_apsDefinition.GetConcentrationUnit(),
        m_apsDefinition.IsExternalControlDistributionSchemeChangeable(), &m_apsDefinition);
    // The view switches to the new model first; the assignment below then destroys the old one,
    // which no table uses any more.
    SetTableModel(m_pUi->tblSelectedAssayControl, model.get());
    m_pSelectedModel = std::move(model);
    // Remains in force for the empty list with its single cell. For a list with controls
    // ApplyTableGeometry turns it off and stretches the name column instead.
    m_pUi->tblSelectedAssayControl->horizontalHeader()->setStretchLastSection(true);
}

void CAPSAssayControls::PopulateAvailableAssayControlSet()
{
    CMethodTrace trace(*this, "CAPSAssayControls::PopulateAvailableAssayControlSet");
    // Controls still waiting to be selected refer to the list being replaced.
    m_pendingControls.clear();
    // With no controls in the definition, no NTC with IC can be counted.
    if (m_apsDefinition.GetDefinitionControls().isEmpty())
        m_apsCounts.SetNTCReplicateCountWithIC(0);
    m_pUi->btnSelectAssayControl->setEnabled(false);
    auto model = std::make_unique<CAvailableAssayControlSet>(m_apsSelections.GetAvailableAssayControls(),
                                                             m_apsDefinition.GetConcentrationUnit());
    // The same order as for the selected controls: the new model goes into the view before the old
    // one is destroyed.
    SetTableModel(m_pUi->tblAvailableAssayControl, model.get());
    m_pAvailableModel = std::move(model);
    m_pUi->tblAvailableAssayControl->horizontalHeader()->setStretchLastSection(true);
    // The lists can be rebuilt without the info frame, so the lower limit is brought up to date
    // here as well.
    if (!m_apsDefinition.GetNonTemplateControlName().isEmpty())
        SetReplicateBottom(m_pNTCWithoutICValidator, m_pUi->txtNbrCntrlReplicatesMMXWOIC, NTCWithoutICBottom());
}

void CAPSAssayControls::PopulateAddRemoveAssayControlsFrame()
{
    ClearEditFields();
    SetbtnAddRemoveAssayControl();
}

void CAPSAssayControls::ClearEditFields()
{
    m_pUi->txtName->clear();
    m_pUi->txtConcentration->clear();
    m_pUi->txtUnit->clear();
    m_pUi->txtConcentration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pUi->txtUnit->setReadOnly(true);
}

void CAPSAssayControls::UpdateSelectedControlsWarning()
{
    QString controls;
    QString additional;
    // The second check runs only if the first one passes. When the selected controls fail, the
    // additional part of the findings stays empty.
    const bool valid = m_apsSelections.ValidateAssayControls(controls)
                       && m_apsSelections.ValidateAdditionalAssayControls(additional);
    ShowWarningButton(m_pUi->btnWarnSelectedAssayControls, !valid);
    m_selectedControlsFindings = valid ? QString() : controls + QLatin1Char('\n') + additional;
}

void CAPSAssayControls::ResetModels()
{
    if (m_pSelectedModel)
        m_pSelectedModel->ResetModel();
    if (m_pAvailableModel)
        m_pAvailableModel->ResetModel();
    // Follows the resets, because heights and widths are set for the rows the models have now.
    ApplyTableGeometry();
}

void CAPSAssayControls::ApplyTableGeometry()
{
    // The rows' height, and the widths of the legend, name, concentration and unit columns; the
    // last two give up half a scroll bar when the rows do not fit.
    const auto layOut = [](QTableView* table, int rows, int nameColumn, int fixedWidth) {
        // Ten rows in a table 200 high need 20 * 11 = 220, so they do not fit. With a scroll bar
        // 16 wide the shrink is 2 + 8 = 10, which leaves 42 for the concentration and 60 for the
        // unit; together they free 20, enough for the bar.
        const int scrollBarHalf = table->verticalScrollBar()->sizeHint().width() / 2;
        const int shrink = table->height() < kRowHeight * (rows + 1) ? 2 + scrollBarHalf : 0;
        table->setColumnWidth(0, kLegendColumnWidth);
        // In a selected table 400 wide the name gets 400 - 170 = 230.
        table->setColumnWidth(nameColumn, table->width() - fixedWidth);
        // Relies on the concentration and unit columns directly following the name column in both
        // models.
        table->setColumnWidth(nameColumn + 1, kConcentrationWidth - shrink);
        table->setColumnWidth(nameColumn + 2, kUnitWidth - shrink);
        // The concentration and the unit as wide as their texts, the name takes the rest of
        // whatever width the table gets (its final size in the window).
        QHeaderView* header = table->horizontalHeader();
        // The name column takes the spare width, so the last column must not claim it too.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
        header->setSectionResizeMode(nameColumn + 1, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(nameColumn + 2, QHeaderView::ResizeToContents);
        for (int row = 0; row < rows; ++row)
            table->setRowHeight(row, kRowHeight);
    };
    QTableView* selected = m_pUi->tblSelectedAssayControl;
    if (m_pSelectedModel && m_pSelectedModel->IsEmpty()) {
        // The one cell fills the table.
        selected->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        selected->setColumnWidth(0, selected->width());
        selected->setRowHeight(0, selected->height());
    } else if (m_pSelectedModel) {
        selected->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Brings back the scroll bar that the empty list switched off.
        selected->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The check box column exists only in this table, so layOut does not set it.
        selected->setColumnWidth(CSelectedAssayControlSet::ColumnDistribution, kSelectedCheckColumnWidth);
        layOut(selected, m_pSelectedModel->rowCount(), CSelectedAssayControlSet::ColumnName, kSelectedFixedWidth);
    }
    if (m_pAvailableModel)
        layOut(m_pUi->tblAvailableAssayControl, m_pAvailableModel->rowCount(), CAvailableAssayControlSet::ColumnName,
               kAvailableFixedWidth);
}

// ---- The NTC without IC between the two tables ----

bool CAPSAssayControls::IsNTCWithoutICPresentInSelectedList() const
{
    if (!m_pSelectedModel)
        return false;
    const QString name = m_apsDefinition.GetNTCWithoutICName();
    // Only the first GetNTCRowCount() rows are searched; the NTC rows stand at the top of the
    // model, ahead of the other controls. A row that yields no control is passed over.
    for (int row = 0; row < m_pSelectedModel->GetNTCRowCount(); ++row) {
        const std::optional<CAssayControl> control = m_pSelectedModel->GetSelectedControlAt(row);
        if (control && control->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CAPSAssayControls::IsNTCWithoutIC(const CAssayControl& control) const
{
    // Ignores case, as the search above does, so both agree on which control is meant.
    return control.GetName().compare(m_apsDefinition.GetNTCWithoutICName(), Qt::CaseInsensitive) == 0;
}

void CAPSAssayControls::MoveNTCWithoutICToAvailable()
{
    // The entry is handed over before it is removed, otherwise it could no longer be found. Both
    // models must exist, which the shuffle checks before it calls this.
    m_pAvailableModel->AppendNTCSlotEntry(m_pSelectedModel->FindNTCWithoutIC());
    m_pSelectedModel->RemoveNTCWithoutIC();
}

// Keeps the NTC without IC in the table that fits its replicate count. Count 2 with the control
// not selected moves it to the selected table, count 0 with it selected moves it back, and in
// other cases, such as 2 changed to 3, it stays where it is.
void CAPSAssayControls::ShuffuleNTCWithoutICAmongstLists(unsigned int count)
{
    CMethodTrace trace(*this, "CAPSAssayControls::ShuffuleNTCWithoutICAmongstLists");
    // Populate ends with this call, so each later Populate builds both models anew from the
    // manager.
    m_bListsDirty = true;
    if (!m_pSelectedModel || !m_pAvailableModel)
        return;
    const bool present = IsNTCWithoutICPresentInSelectedList();
    // An entry must be waiting in the available table, because the next line takes it from there.
    if (count != 0 && !present && m_pAvailableModel->GetNTCSlotCount() > 0) {
        m_pSelectedModel->AppendNTCRow(m_pAvailableModel->GetNTCSlotEntry());
        m_pAvailableModel->RemoveLastNTCSlotEntry();
    } else if (count == 0 && present) {
        MoveNTCWithoutICToAvailable();
    }
    // Collected after the move, which changes the number of NTC rows. Each NTC row is marked, and
    // ticked too unless it is the NTC without IC and its distribution is off. With the NTC with IC
    // in row 0 and the one without in row 1, rows 0 and 1 are marked but only row 0 is ticked;
    // with distribution on, both are.
    QList<int> ntcRows;
    QList<int> tickedRows;
    const bool distributeWithoutIC = m_apsCounts.GetDistributeNTCWithoutIC();
    for (int row = 0; row < m_pSelectedModel->GetNTCRowCount(); ++row) {
        ntcRows << row;
        const std::optional<CAssayControl> control = m_pSelectedModel->GetSelectedControlAt(row);
        if (distributeWithoutIC || !control || !IsNTCWithoutIC(*control))
            tickedRows << row;
    }
    m_pSelectedDelegate->SetMarkedRows(ntcRows);
    m_pSelectedDelegate->SetTickedRows(tickedRows);
    // The delegate has its new rows by now, so the tables are redrawn with the right marks.
    ResetModels();
}

} // namespace AcsEditor

#include "moc_CAPSAssayControls.cpp"
