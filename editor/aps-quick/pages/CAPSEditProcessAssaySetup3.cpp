/*
 * Runs the page on which replicate counts, selected standards, the dilution series and assay
 * controls are shown and checked. The shared aps objects hold the data and the widgets only mirror
 * it: an edit is validated, saved to the counts, and the host is then asked for a refresh, while
 * Populate reads everything back into the widgets. Populate must run with the widget signals cut,
 * or its own writes would count as edits. Before a Modify button opens another step, the page
 * copies the current choices, and a Cancel can write that copy back through RestoreDataFromBackup.
 */
#include "CAPSEditProcessAssaySetup3.h"
#include "ui_CAPSEditProcessAssaySetup3.h"

#include "CAPSEditProcessAssaySetup3Models.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsFormats.h"
#include "editor/managers/apsedit/IApsSelections.h"
#include "editor/model/assay/CStandardList.h"
#include "editor/pageshared/ApsTableLook.h"
#include "editor/pageshared/CAssayContolSetTableLegendPainter.h"
#include "editor/pageshared/CTableLegendPainter.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELGDPllusTableView.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTabWidget.h"
#include "editor/contract/TableColumns.h"

#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include <cmath>
#include <limits>

using validators_editor::CZELValidator;

namespace AcsEditor
{
namespace
{
// Pixel widths of the five columns, 300 together (18 + 30 + 130 + 50 + 72) before
// LayOutFiveColumnTable narrows the last two. The legend width also serves the dilution series
// table.
constexpr int kLegendColumnWidth = 18;
constexpr int kTickColumnWidth = 30;
constexpr int kNameColumnWidth = 130;
constexpr int kConcentrationColumnWidth = 50;
constexpr int kUnitColumnWidth = 72;
// Width of column 0 when the controls model is empty and its first cell is made to fill the table.
constexpr int kEmptyControlsColumnWidth = 282;

// The count a replicate text stands for: its number truncated toward zero; 0 for no number and
// for a negative one.
unsigned int CountOf(const QString& text)
{
    // The C locale makes the decimal point a dot whatever the system language, so "2.9" gives 2 on
    // every machine.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value <= 0.0)
        return 0;
    // The value is capped before the cast, because converting a double beyond the range of
    // unsigned int is undefined behaviour.
    const double whole = std::trunc(value);
    return whole >= double(std::numeric_limits<unsigned int>::max()) ? std::numeric_limits<unsigned int>::max()
                                                                     : static_cast<unsigned int>(whole);
}

// Lays a five-column table out as the page's tables are: fixed row height, the legend, tick,
// name, concentration and unit columns, narrower when a vertical scroll bar will show.
void LayOutFiveColumnTable(QTableView* table, int rows)
{
    // The table must already have its model: a header ignores widths and heights for sections that
    // do not exist yet.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int row = 0; row < rows; ++row)
        table->setRowHeight(row, kApsTableRowHeight);
    table->setColumnWidth(0, kLegendColumnWidth);
    table->setColumnWidth(1, kTickColumnWidth);
    table->setColumnWidth(2, kNameColumnWidth);
    int shrink = 0;
    // The height test counts one row more than the data has. When it is exceeded, the last two
    // columns each give up 2 pixels plus half the scroll bar width: for a bar of 17 the shrink is
    // 2 + 8 = 10, so the columns become 40 and 62 wide and 20 pixels come free.
    if ((rows + 1) * kApsTableRowHeight > table->height())
        shrink = 2 + table->verticalScrollBar()->sizeHint().width() / 2;
    table->setColumnWidth(3, kConcentrationColumnWidth - shrink);
    table->setColumnWidth(4, kUnitColumnWidth - shrink);
}

// Keeps a label, its field and its range hint together, so that no part of a row stays behind when
// the row is hidden.
void ShowRow(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}
} // namespace

CAPSEditProcessAssaySetup3::CAPSEditProcessAssaySetup3(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_strSeriesErrorText(tr("Invalid standard series."))
    , m_apsCounts(context.apsCounts)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_apsSelections(context.apsSelections)
    , m_apsFormats(context.apsFormats)
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::CAPSEditProcessAssaySetup3");
    // The order matters: the form supplies the widgets, and the painters and the series model must
    // exist before Initialize installs them in the tables and hands the model to the series check.
    BuildForm();
    m_pSelectedStandardsPainter = new CTableLegendPainter(this, 0);
    m_pStandardsPainter = new CTableLegendPainter(this, 0);
    m_pControlsPainter = new CAssayContolSetTableLegendPainter(this, 0);
    // The cast gives the list one common element type, without which the braces could not be
    // deduced in the range-for.
    for (CTableLegendPainter* painter :
         {m_pSelectedStandardsPainter, m_pStandardsPainter, static_cast<CTableLegendPainter*>(m_pControlsPainter)})
        painter->SetCustomeForegroundRoleRequired(false);
    m_pStandardsModel = std::make_unique<CStandardsListModel>();
    Initialize();
}

CAPSEditProcessAssaySetup3::~CAPSEditProcessAssaySetup3()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::~CAPSEditProcessAssaySetup3");
    // Cut first, so that no widget signal reaches a slot of the page while it is being taken down.
    DisconnectSignals();
    // The views let go of the models before the models go.
    for (QAbstractItemView* table :
         {static_cast<QAbstractItemView*>(tblSelectedAssayControl), static_cast<QAbstractItemView*>(tblSelectedQStd),
          static_cast<QAbstractItemView*>(tblStandards)})
        table->setModel(nullptr);
}

void CAPSEditProcessAssaySetup3::Initialize()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::Initialize");

    // One-time set-up of the tables. The controls and selected standards tables get no model here,
    // since Populate builds a new one each time; only the series table is bound to a model that
    // lasts as long as the page.
    tblSelectedAssayControl->verticalHeader()->hide();
    tblSelectedAssayControl->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSelectedAssayControl->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSelectedAssayControl->horizontalHeader()->setStretchLastSection(true);
    tblSelectedAssayControl->setItemDelegate(m_pControlsPainter);
    m_pControlsPainter->SetMarkerColumn(CSelectedAssayControlSet::ColumnDistribution);

    tblSelectedQStd->verticalHeader()->hide();
    tblSelectedQStd->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSelectedQStd->setSelectionMode(QAbstractItemView::NoSelection);
    tblSelectedQStd->horizontalHeader()->setStretchLastSection(true);
    tblSelectedQStd->setItemDelegate(m_pSelectedStandardsPainter);

    btnModifyAssayStandards->setEnabled(true);
    btnModifyAssayControls->setEnabled(true);

    // This model is refilled in place by PopulatetblStandards and not replaced, because both the
    // table and m_pStdSeriesCheck keep a pointer to it.
    tblStandards->setModel(m_pStandardsModel.get());
    tblStandards->setSelectionMode(QAbstractItemView::NoSelection);
    tblStandards->setItemDelegate(m_pStandardsPainter);
    tblStandards->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblStandards->verticalHeader()->setDefaultSectionSize(kApsTableRowHeight);
    tblStandards->verticalHeader()->hide();

    InitializeValidators();
    // Connected once and kept out of ConnectSignals: DisconnectSignals cuts the input widgets
    // only, so a DataChanged emitted by the page still saves and refreshes.
    connect(this, &CAPSEditProcessAssaySetup3::DataChanged, this, &CAPSEditProcessAssaySetup3::On_DataChanged);
    ConnectSignals();
    SetInitialized(true);
}

void CAPSEditProcessAssaySetup3::InitializeValidators()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::InitializeValidators");
    // One row per replicate field ties together its state, warning button, title and edit, so the
    // loop below sets all four up alike.
    const struct
    {
        SReplicateInput& input;
        CErrorButton* button;
        const char* title;
        CZELLineEdit* edit;
    } replicates[] = {
        {m_standardReplicates, btnWarnNReplicatesQStd, QT_TR_NOOP("Number of replicates"), txtNbrReplicates},
        {m_positiveReplicates, btnWarnPosCntrlReplicates, QT_TR_NOOP("No. Of positive control replicates"),
         txtNbrPositiveReplicates},
        {m_ntcWithICReplicates, btnWarnNegCntrlReplicates, QT_TR_NOOP("Number of NTC with IC replicates"),
         txtNbrNegativeReplicates},
        {m_ntcWithoutICReplicates, btnWarnNonTemplCtrlReplicateCountWOIC, QT_TR_NOOP("No. of NTC replicates"),
         txtNonTemplCtrlReplicateCountWOIC},
    };
    for (const auto& replicate : replicates) {
        SReplicateInput& input = replicate.input;
        // The range and the validator around it must both exist before SetRange, which writes to
        // the two of them. The range stays reachable through pRange because later code takes it
        // off the validator and puts it back as the field is hidden or shown.
        input.pRange = new QIntValidator(input.minimum, input.maximum, this);
        input.pValidator = new CZELValidator(this, input.pRange, replicate.button);
        SetRange(input, input.minimum, QLatin1String(replicate.title));
        replicate.edit->setValidator(input.pValidator);
    }
    // These two start without an inner check. AdjustQuantificationStandardTabs and
    // ValidateStandardTabs supply one according to the tabs in use.
    m_pSelectedStandardsValidator = new CZELValidator(this, nullptr, btnWarnSelQuantStds);
    m_pStandardSeriesValidator = new CZELValidator(this, nullptr, btnWarnStdSeries);
    m_pAssayStandardsCheck = new CAssayStandardsValidator(this, m_apsSelections);
    m_pAssayControlsCheck = new CAssayControlsValidator(this, m_apsSelections);
    m_pStdSeriesCheck = new CAssayStdSeriesValidator(m_pStandardsModel.get(), this);
    // Made last because it wraps m_pAssayControlsCheck, which has to exist by then.
    m_pAssayControlsValidator = new CZELValidator(this, m_pAssayControlsCheck, btnWarnSelectedAssayControls);
}

// Moves only the lower bound and rewrites the error text to match; the upper bound stays
// input.maximum. It does not check the current text again, so a caller that changes the bound
// needs a ValidateReplicates afterwards, as Populate does.
void CAPSEditProcessAssaySetup3::SetRange(SReplicateInput& input, int minimum, const QString& title)
{
    input.pRange->setBottom(minimum);
    input.pValidator->SetErrorText(title, tr("Enter a value between %1 and %2.").arg(minimum).arg(input.maximum));
}

void CAPSEditProcessAssaySetup3::ConnectSignals()
{
    using Page = CAPSEditProcessAssaySetup3;
    // A unique connection is refused if it already exists, so calling this twice does not make a
    // slot run twice for one edit. Qt can only compare member function pointers, so a lambda would
    // not work here.
    const auto unique = Qt::UniqueConnection;
    connect(txtNbrReplicates, &QLineEdit::textChanged, this, &Page::OnNumberOfStandardReplicateCountChanged, unique);
    connect(txtNbrPositiveReplicates, &QLineEdit::textChanged, this,
            &Page::OnNumberOfPostiveControlsReplicateCountChanged, unique);
    connect(txtNbrNegativeReplicates, &QLineEdit::textChanged, this,
            &Page::OnNumberOfNegativeControlsReplicateCountChanged, unique);
    connect(txtNonTemplCtrlReplicateCountWOIC, &QLineEdit::textChanged, this,
            &Page::OnNumberOfNonTemplateControlReplicatesCountChanged, unique);
    connect(checkBoxNegC, &QCheckBox::stateChanged, this, &Page::HandleSignalcheckBoxNegC, unique);
    connect(btnModifyAssayControls, &QAbstractButton::clicked, this, &Page::AssayControlsModifyButtonClicked, unique);
    connect(btnModifyAssayStandards, &QAbstractButton::clicked, this,
            &Page::AssayOrDilutionStandardsModifyButtonClicked, unique);
}

// Removes whatever connects these seven widgets to the page, and leaves their connections to other
// objects alone. A widget added to ConnectSignals must be added here too, or Populate would
// trigger its slot.
void CAPSEditProcessAssaySetup3::DisconnectSignals()
{
    for (QObject* source : std::initializer_list<QObject*>{
             txtNbrReplicates, txtNbrPositiveReplicates, txtNbrNegativeReplicates, txtNonTemplCtrlReplicateCountWOIC,
             checkBoxNegC, btnModifyAssayControls, btnModifyAssayStandards})
        disconnect(source, nullptr, this, nullptr);
}

// Refills the page from the shared data and then checks it. Any mode other than PopulateShow keeps
// the backup flag, so a refresh after an edit does not discard a backup.
void CAPSEditProcessAssaySetup3::Populate(int mode)
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::Populate");
    // Shown again after OK or Cancel of a Modify: the backup has served.
    if (mode == PopulateShow)
        m_bBackupTaken = false;
    // Without this, the first setText would emit DataChanged, and SaveDataToModel would store the
    // texts of fields not yet refilled over the counts still to be shown.
    DisconnectSignals();
    // Comes before PopulateReplicateCounts because it may set the NTC with IC count to 0, and the
    // field has to show that value.
    PopulateSelectedAssayControlSet();
    groupBox->setVisible(m_apsDefinition.HasAssayControls());
    // UpdateStandardsArea and PopulateReplicateCounts read this flag, so it must be set before
    // either runs.
    m_bDefinitionHasStandards = m_apsDefinition.AssayDefinitionHasStandards();
    AdjustQuantificationStandardTabs();
    UpdateStandardsArea();
    SetSelectedQuantificationStandardList(m_apsSelections.GetSelectedQuantificationStandardList());
    PopulateReplicateCounts();
    // Read after PopulateReplicateCounts, which may have switched the distribution off in the
    // counts.
    checkBoxNegC->setChecked(m_apsCounts.GetDistributeNTCWithoutIC());
    ConnectSignals();
    ValidateStandardTabs();

    QString none;
    int position = 0;
    m_pAssayControlsValidator->validate(none, position);
    // Handed over after the validation, so the button gets the text as it stands once the check
    // has run.
    m_pAssayControlsValidator->SetErrorMessage(m_strControlsErrorText);

    ValidateReplicates(m_standardReplicates, txtNbrReplicates->text());
    ValidateReplicates(m_positiveReplicates, txtNbrPositiveReplicates->text());
    ValidateReplicates(m_ntcWithICReplicates, txtNbrNegativeReplicates->text());
    ValidateReplicates(m_ntcWithoutICReplicates, txtNonTemplCtrlReplicateCountWOIC->text());
}

// The text is taken by value because validate needs a string it may change; the copy keeps such a
// change away from the edit. The result is kept as the validator's last state, which IsValid
// reads.
void CAPSEditProcessAssaySetup3::ValidateReplicates(SReplicateInput& input, QString text)
{
    int position = 1;
    input.pValidator->validate(text, position);
}

void CAPSEditProcessAssaySetup3::ValidateStandardTabs()
{
    const QIcon warningIcon(QStringLiteral(":/icon_h16w16_warning.png"));
    QString none;
    int position = 0;
    // indexOf gives -1 for a page that is not in the tab widget, and then its check is skipped.
    // The index must be looked up each time: the dilution page is tab 1 beside the standards but
    // tab 0 when alone.
    const int standardsTab = AssayStandardDetailsTabWidget->indexOf(pageAssayStandards);
    if (standardsTab >= 0) {
        // The box shows what this very check found.
        m_pSelectedStandardsValidator->SetValidator(m_pAssayStandardsCheck);
        m_strStandardsErrorText.clear();
        const bool valid = m_pSelectedStandardsValidator->validate(none, position) == QValidator::Acceptable;
        m_pSelectedStandardsValidator->SetErrorText(QStringLiteral("Assay standards"), m_strStandardsErrorText);
        AssayStandardDetailsTabWidget->setTabIcon(standardsTab, valid ? QIcon() : warningIcon);
    }
    const int seriesTab = AssayStandardDetailsTabWidget->indexOf(pageDilution);
    if (seriesTab >= 0) {
        const bool valid = m_pStandardSeriesValidator->validate(none, position) == QValidator::Acceptable;
        AssayStandardDetailsTabWidget->setTabIcon(seriesTab, valid ? QIcon() : warningIcon);
        if (!valid)
            m_pStandardSeriesValidator->SetErrorText(QStringLiteral("Standard dilution series"),
                                                     tr("Press modify to define the standard dilution series."));
    }
}

void CAPSEditProcessAssaySetup3::PopulateSelectedAssayControlSet()
{
    const CSelectedAssayControlList selected = m_apsSelections.GetSelectedAssayControlList();
    const CAdditionalAssayControlList additional = m_apsSelections.GetAdditionalAssayControlList();
    const QList<CExternalControl> definitionControls = m_apsDefinition.GetDefinitionControls();
    // A definition without controls of its own cannot keep an NTC with IC count, so the stored one
    // is reset to 0 before the models and fields read it.
    if (definitionControls.isEmpty())
        m_apsCounts.SetNTCReplicateCountWithIC(0);
    PopulateSelectedAssayControlSet(selected, definitionControls, additional);
}

void CAPSEditProcessAssaySetup3::PopulateSelectedAssayControlSet(const CSelectedAssayControlList& selected,
                                                                 const QList<CExternalControl>& definitionControls,
                                                                 const CAdditionalAssayControlList& additional)
{
    // Only provisional during Populate: UpdateStandardsArea runs later and disables the button for
    // an IvD definition.
    btnModifyAssayControls->setEnabled(true);
    // The view is detached first because the assignment below destroys the previous model.
    tblSelectedAssayControl->setModel(nullptr);
    m_pControlsModel = std::make_unique<CSelectedAssayControlSet>(
        selected, definitionControls, additional, m_apsDefinition.GetConcentrationUnit(), m_apsDefinition, m_apsCounts);
    tblSelectedAssayControl->setModel(m_pControlsModel.get());
    tblSelectedAssayControl->setSelectionMode(QAbstractItemView::NoSelection);
    // Layout and marks both depend on the new model's rows, so they follow setModel.
    LayOutControlsTable();
    MarkDefinitionRows();
}

void CAPSEditProcessAssaySetup3::LayOutControlsTable()
{
    // An empty model is shown as one cell: row 0 gets the full table height and the scroll bar is
    // turned off so that it cannot take up width.
    if (m_pControlsModel->IsEmpty()) {
        tblSelectedAssayControl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tblSelectedAssayControl->setColumnWidth(0, kEmptyControlsColumnWidth);
        tblSelectedAssayControl->setRowHeight(0, tblSelectedAssayControl->height());
        return;
    }
    LayOutFiveColumnTable(tblSelectedAssayControl, m_pControlsModel->rowCount());
}

// Marks the leading NTC rows and ticks those in use. The row without IC is ticked only while its
// distribution is on: with the rows "with IC" and "without IC" and distribution off, rows 0 and 1
// are marked but only row 0 is ticked. A row that yields no control counts as not being the one
// without IC and is ticked.
void CAPSEditProcessAssaySetup3::MarkDefinitionRows()
{
    QList<int> marked;
    QList<int> ticked;
    if (!m_pControlsModel->IsEmpty()) {
        const QString withoutIC = m_apsDefinition.GetNTCWithoutICName();
        const bool distributeWithoutIC = m_apsCounts.GetDistributeNTCWithoutIC();
        for (int row = 0; row < m_pControlsModel->GetNTCRowCount(); ++row) {
            marked << row;
            const std::optional<CAssayControl> control = m_pControlsModel->GetSelectedControlAt(row);
            const bool isWithoutIC = control && control->GetName().compare(withoutIC, Qt::CaseInsensitive) == 0;
            if (!isWithoutIC || distributeWithoutIC)
                ticked << row;
        }
    }
    // Set even when the lists are empty, so that marks from the previous model do not linger in
    // the painter.
    m_pControlsPainter->SetMarkedRows(marked);
    m_pControlsPainter->SetTickedRows(ticked);
}

bool CAPSEditProcessAssaySetup3::DefinitionHasDilutionParameters() const
{
    // The definition is tested first, so the standard list is only asked for once a definition is
    // there.
    return m_apsDefinition.GetAssayDefinition() && m_apsDefinition.GetStandardList().HasDilutionParameters();
}

// Brings the tabs in line with the definition and the series flag: standards, standards plus
// dilution, dilution alone, or none. Tabs are rebuilt only when they differ, so a refresh after a
// keystroke does not throw the user back to the first tab. Clearing or removing tabs does not
// delete the pages, which is why they can be inserted again.
void CAPSEditProcessAssaySetup3::AdjustQuantificationStandardTabs()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::AdjustQuantificationStandardTabs");
    CZELTabWidget* tabs = AssayStandardDetailsTabWidget;
    const bool series = m_apsFlags.IsStandardDilutionSeriesUsed();
    if (m_apsDefinition.AssayDefinitionHasStandards()) {
        // Going from dilution alone to both, tab 0 is the wrong page, so everything is cleared and
        // the standards go to 0; widget(1) is then null and the dilution page is added at 1.
        if (tabs->widget(0) != pageAssayStandards) {
            tabs->clear();
            tabs->insertTab(0, pageAssayStandards, tr("Assay standards"));
        }
        if (series) {
            if (tabs->widget(1) != pageDilution) {
                if (tabs->count() == 2)
                    tabs->removeTab(1);
                tabs->insertTab(1, pageDilution, tr("Dilution"));
            }
            m_pSelectedStandardsValidator->SetValidator(m_pAssayStandardsCheck);
            m_pStandardSeriesValidator->SetValidator(m_pStdSeriesCheck);
            m_strStandardsErrorText = m_strSeriesErrorText;
        } else if (tabs->count() == 2) {
            tabs->removeTab(1);
        }
    } else if (series) {
        if (tabs->count() != 1 || tabs->widget(0) != pageDilution) {
            tabs->clear();
            tabs->insertTab(0, pageDilution, tr("Dilution"));
        }
        // With no standards tab there is nothing for this validator to check, and IsValid passes
        // over it as well.
        m_pSelectedStandardsValidator->SetValidator(nullptr);
        m_pStandardSeriesValidator->SetValidator(m_pStdSeriesCheck);
        m_strStandardsErrorText = m_strSeriesErrorText;
    } else {
        tabs->clear();
    }
}

void CAPSEditProcessAssaySetup3::UpdateStandardsArea()
{
    const bool editable = !m_apsDefinition.IsAssayDefinitionIvD();
    btnModifyAssayStandards->setEnabled(editable);
    btnModifyAssayControls->setEnabled(editable);
    const bool series = m_apsFlags.IsStandardDilutionSeriesUsed();
    // A custom pattern hides the standard replicates even if there are standards; the group box
    // below ignores the pattern and stays visible for a series or for standards.
    const bool replicatesShown = !m_apsFlags.IsCustomPatternUsed() && (series || m_bDefinitionHasStandards);
    ShowRow({lblNbrReplicates, txtNbrReplicates, lblNbrReplicatesRange}, replicatesShown);
    // The range comes off together with the row, so that a field the user cannot see is not
    // measured against it.
    m_standardReplicates.pValidator->SetValidator(replicatesShown ? m_standardReplicates.pRange : nullptr);
    PopulatetblStandards();
    AssayStandardsGroupBox->setVisible(series || m_bDefinitionHasStandards);
}

void CAPSEditProcessAssaySetup3::PopulatetblStandards()
{
    m_pStandardsModel->SetSeries(int(m_apsCounts.GetStandardsSeriesNumberOfStandards()),
                                 m_apsCounts.GetStandardsSeriesInitialConcentration(),
                                 m_apsCounts.GetStandardsSeriesDilutionFactor(),
                                 m_apsDefinition.GetStandardList().GetDilutionParameters().m_strNameOfStandardSeries,
                                 m_apsDefinition.GetConcentrationUnit());
    FitColumnsAndStretchLast(tblStandards);
    // Set after the general fit, which would otherwise decide the legend width.
    tblStandards->setColumnWidth(CStandardsListModel::ColumnLegend, kLegendColumnWidth);
}

void CAPSEditProcessAssaySetup3::SetSelectedQuantificationStandardList(
    const CSelectedQuantificationStandardList& standards)
{
    // Same order as for the controls table: detach, replace the model, attach, then lay out the
    // rows that now exist.
    tblSelectedQStd->setModel(nullptr);
    m_pSelectedStandardsModel = std::make_unique<CSelectedQuantificationStandardListModel>(
        standards, m_apsDefinition.GetStandardList(), m_apsDefinition.GetConcentrationUnit());
    tblSelectedQStd->setModel(m_pSelectedStandardsModel.get());
    LayOutFiveColumnTable(tblSelectedQStd, m_pSelectedStandardsModel->rowCount());
}

void CAPSEditProcessAssaySetup3::ShowCount(CZELLineEdit* edit, unsigned int count)
{
    // A text that already reads as the count stays, so that typing keeps the cursor.
    const QString text = QString::number(count);
    // The comparison is on text, not value: "07" saved as 7 differs from "7" and is rewritten,
    // which moves the cursor to the end.
    if (edit->text() != text)
        edit->setText(text);
}

void CAPSEditProcessAssaySetup3::PopulateReplicateCounts()
{
    // With a custom pattern the three control counts are neither shown nor range-checked, and the
    // early return leaves texts and distribution flag as they are. The standard replicates are
    // dealt with in UpdateStandardsArea.
    if (m_apsFlags.IsCustomPatternUsed()) {
        AssayControlsFrame->hide();
        for (SReplicateInput* input : {&m_positiveReplicates, &m_ntcWithICReplicates, &m_ntcWithoutICReplicates})
            input->pValidator->SetValidator(nullptr);
        return;
    }
    AssayControlsFrame->show();
    ShowCount(txtNbrPositiveReplicates, m_apsCounts.GetACReplicateCount());
    m_positiveReplicates.pValidator->SetValidator(m_positiveReplicates.pRange);

    const QString ntcName = m_apsDefinition.GetNonTemplateControlName();
    const bool hasIC = m_apsDefinition.AssayDefinitionHasInternalControlReagent();
    // The row needs both a non-template control name, which its label quotes, and an internal
    // control reagent in the definition.
    const bool withICShown = !ntcName.isEmpty() && hasIC;
    ShowRow({lblNbrNegativeReplicates, txtNbrNegativeReplicates, lblNbrNegativeReplicatesRange}, withICShown);
    if (withICShown) {
        lblNbrNegativeReplicates->setText(tr("Number of %1 with IC replicates").arg(ntcName));
        ShowCount(txtNbrNegativeReplicates, m_apsCounts.GetNTCReplicateCountWithIC());
        m_ntcWithICReplicates.pValidator->SetValidator(m_ntcWithICReplicates.pRange);
    } else {
        // An emptied field reads as 0 in CountOf, so the next SaveDataToModel stores 0 for a row
        // that does not apply.
        txtNbrNegativeReplicates->clear();
        m_ntcWithICReplicates.pValidator->SetValidator(nullptr);
    }

    // Matches the condition in SaveDataToModel, which stores 0 for the standard replicates when
    // neither part holds.
    if (DefinitionHasDilutionParameters() || m_bDefinitionHasStandards)
        ShowCount(txtNbrReplicates, m_apsCounts.GetStandardReplicateCount());

    ShowRow(
        {lblNonTemplCtrlReplicateCountWOIC, txtNonTemplCtrlReplicateCountWOIC, lblNonTemplCtrlReplicateCountWOICRange},
        !ntcName.isEmpty());
    if (!ntcName.isEmpty()) {
        lblNonTemplCtrlReplicateCountWOICRange->setText(hasIC ? tr("( >=0 )") : tr("( >=1 )"));
        lblNonTemplCtrlReplicateCountWOIC->setText(hasIC ? tr("Number of %1 without IC replicates").arg(ntcName)
                                                         : tr("Number of %1 replicates").arg(ntcName));
        // With an internal control reagent the count may be 0, since the with IC row exists as
        // well; without one this is the only NTC field and needs at least 1. The hint and label
        // above follow the same choice.
        SetRange(m_ntcWithoutICReplicates, hasIC ? 0 : 1, QStringLiteral("No. of NTC replicates"));
        ShowCount(txtNonTemplCtrlReplicateCountWOIC, m_apsCounts.GetNTCReplicateCountWithoutIC());
        m_ntcWithoutICReplicates.pValidator->SetValidator(m_ntcWithoutICReplicates.pRange);
    } else {
        txtNonTemplCtrlReplicateCountWOIC->clear();
        m_ntcWithoutICReplicates.pValidator->SetValidator(nullptr);
    }

    // Distributing NTC without IC makes sense only if there is at least one. At a count of 0 the
    // box is hidden and the flag cleared, so Populate then unticks the box from the stored flag.
    const bool checkBoxShown = hasIC && m_apsCounts.GetNTCReplicateCountWithoutIC() >= 1;
    ShowRow({labelNegC, checkBoxNegC}, checkBoxShown);
    if (!checkBoxShown)
        m_apsCounts.SetDistributeNTCWithoutIC(false);
}

QString CAPSEditProcessAssaySetup3::GetTitle() const
{
    return tr("Standards/Controls");
}

QString CAPSEditProcessAssaySetup3::GetHelpText() const
{
    return tr("<html>To modify the appropriate list, press \"Modify\".<br>A dialog box will appear.<br><br>To define a "
              "standard dilution series for an Assay Definition, select \"Dilution\", followed by \"Modify\".</html>");
}

// Reads the states left by the last validations and runs none itself, so Populate or a text change
// must have come first. A tab's validator counts only while its page is in the tab widget; a state
// left from a removed tab cannot block the page.
bool CAPSEditProcessAssaySetup3::IsValid()
{
    bool valid = true;
    for (const CZELValidator* validator :
         {m_standardReplicates.pValidator, m_positiveReplicates.pValidator, m_ntcWithICReplicates.pValidator,
          m_ntcWithoutICReplicates.pValidator, m_pAssayControlsValidator})
        valid = valid && validator->GetLastState() == QValidator::Acceptable;
    if (AssayStandardDetailsTabWidget->indexOf(pageAssayStandards) >= 0)
        valid = valid && m_pSelectedStandardsValidator->GetLastState() == QValidator::Acceptable;
    if (AssayStandardDetailsTabWidget->indexOf(pageDilution) >= 0)
        valid = valid && m_pStandardSeriesValidator->GetLastState() == QValidator::Acceptable;
    return valid;
}

bool CAPSEditProcessAssaySetup3::IsButtonShown(int button) const
{
    // Finish and Save are offered only while an existing item is edited; for any other button the
    // answer is false.
    return (button == ButtonFinish || button == ButtonSave) && m_host.IsEditingExisting();
}

// Stores the counts without regard to validity, which is left to IsValid. The distribution flag is
// not covered here; HandleSignalcheckBoxNegC stores it.
void CAPSEditProcessAssaySetup3::SaveDataToModel()
{
    m_apsCounts.SetACReplicateCount(CountOf(txtNbrPositiveReplicates->text()));
    m_apsCounts.SetNTCReplicateCountWithIC(CountOf(txtNbrNegativeReplicates->text()));
    m_apsCounts.SetNTCReplicateCountWithoutIC(CountOf(txtNonTemplCtrlReplicateCountWOIC->text()));
    const bool standards = DefinitionHasDilutionParameters() || m_apsDefinition.AssayDefinitionHasStandards();
    m_apsCounts.SetStandardReplicateCount(standards ? CountOf(txtNbrReplicates->text()) : 0);
}

void CAPSEditProcessAssaySetup3::ReplicateTextChanged(SReplicateInput& input, const QString& text)
{
    // Validated before the signal, so the state and warning are already current when the save and
    // refresh that DataChanged sets off are running.
    ValidateReplicates(input, text);
    emit DataChanged();
}

void CAPSEditProcessAssaySetup3::OnNumberOfStandardReplicateCountChanged(const QString& text)
{
    ReplicateTextChanged(m_standardReplicates, text);
}

void CAPSEditProcessAssaySetup3::OnNumberOfPostiveControlsReplicateCountChanged(const QString& text)
{
    ReplicateTextChanged(m_positiveReplicates, text);
}

void CAPSEditProcessAssaySetup3::OnNumberOfNegativeControlsReplicateCountChanged(const QString& text)
{
    ReplicateTextChanged(m_ntcWithICReplicates, text);
}

void CAPSEditProcessAssaySetup3::OnNumberOfNonTemplateControlReplicatesCountChanged(const QString& text)
{
    ReplicateTextChanged(m_ntcWithoutICReplicates, text);
}

void CAPSEditProcessAssaySetup3::On_DataChanged()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::On_DataChanged");
    // Saving must come first: a refresh that read the old counts would overwrite what the user has
    // just typed.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CAPSEditProcessAssaySetup3::HandleSignalcheckBoxNegC(int /*state*/)
{
    // Stored before the signal because Populate sets the box from this flag, and a refresh with
    // the old value would undo the click.
    m_apsCounts.SetDistributeNTCWithoutIC(checkBoxNegC->isChecked());
    emit DataChanged();
}

void CAPSEditProcessAssaySetup3::HandleOutPutRackFormatChanged(const QString& format)
{
    // An empty format or the one already stored changes nothing, so neither causes a save and
    // refresh.
    if (!format.isEmpty() && format != m_apsFormats.GetOutputFormat())
        emit DataChanged();
}

void CAPSEditProcessAssaySetup3::HandleCyclerFileFormatChanged(const QString& /*format*/)
{
    emit DataChanged();
}

void CAPSEditProcessAssaySetup3::AssayOrDilutionStandardsModifyButtonClicked()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::AssayOrDilutionStandardsModifyButtonClicked");
    OpenForModify(DialogAPSQuantificationStd);
}

void CAPSEditProcessAssaySetup3::AssayControlsModifyButtonClicked()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::AssayControlsModifyButtonClicked");
    OpenForModify(DialogAPSAssayControls);
}

void CAPSEditProcessAssaySetup3::OpenForModify(EDialogId step)
{
    // The copy has to be taken before the other step opens and can change the selections. The mode
    // is set before ShowStep so that it already applies when the step is shown.
    BackupDataForModify();
    m_host.SetMode(1);
    m_host.ShowStep(step);
}

// Copies everything either Modify step might touch, whichever button was pressed, and replaces any
// earlier copy. A value added here must also be written back in RestoreDataFromBackup, or a Cancel
// would restore only part of the state.
void CAPSEditProcessAssaySetup3::BackupDataForModify()
{
    m_backup.standards = m_apsSelections.GetSelectedQuantificationStandardList();
    m_backup.standardReplicates = m_apsCounts.GetStandardReplicateCount();
    m_backup.positiveReplicates = m_apsCounts.GetACReplicateCount();
    m_backup.ntcWithICReplicates = m_apsCounts.GetNTCReplicateCountWithIC();
    m_backup.ntcWithoutICReplicates = m_apsCounts.GetNTCReplicateCountWithoutIC();
    m_backup.controls = m_apsSelections.GetSelectedAssayControlList();
    m_backup.additionalControls = m_apsSelections.GetAdditionalAssayControlList();
    m_backup.distributeNTCWithoutIC = m_apsCounts.GetDistributeNTCWithoutIC();
    m_backup.dilutionFactor = m_apsCounts.GetStandardsSeriesDilutionFactor();
    m_backup.initialConcentration = m_apsCounts.GetStandardsSeriesInitialConcentration();
    m_backup.numberOfStandards = m_apsCounts.GetStandardsSeriesNumberOfStandards();
    m_bBackupTaken = true;
}

void CAPSEditProcessAssaySetup3::RestoreDataFromBackup()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup3::RestoreDataFromBackup");
    // The frame calls this on every Cancel of the guided standards and controls pages, also when
    // another page opened them: only a backup this page took is written back, and only once.
    if (!m_bBackupTaken)
        return;
    // The restore must precede a Populate with PopulateShow, which clears the same flag and would
    // turn this call into a no-op. Only the shared data is written here; the widgets show the old
    // values after the next Populate.
    m_bBackupTaken = false;
    m_apsSelections.SetSelectedQuantificationStandardList(m_backup.standards);
    m_apsCounts.SetStandardReplicateCount(m_backup.standardReplicates);
    m_apsCounts.SetACReplicateCount(m_backup.positiveReplicates);
    m_apsCounts.SetNTCReplicateCountWithIC(m_backup.ntcWithICReplicates);
    m_apsCounts.SetNTCReplicateCountWithoutIC(m_backup.ntcWithoutICReplicates);
    m_apsSelections.SetSelectedAssayControlList(m_backup.controls);
    m_apsSelections.SetAdditionalAssayControls(m_backup.additionalControls);
    m_apsCounts.SetDistributeNTCWithoutIC(m_backup.distributeNTCWithoutIC);
    m_apsCounts.SetStandardsSeriesDilutionFactor(m_backup.dilutionFactor);
    m_apsCounts.SetStandardsSeriesInitialConcentration(m_backup.initialConcentration);
    m_apsCounts.SetStandardsSeriesNumberOfStandards(m_backup.numberOfStandards);
}
} // namespace AcsEditor

#include "moc_CAPSEditProcessAssaySetup3.cpp"
