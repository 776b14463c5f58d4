/*
 * Lets the user edit an output pattern and see at once how the assay rack fills for a chosen
 * number of eluates. Populate copies the pattern out of the edited set, binds the pattern widget
 * to that copy and derives the preview, the count range and the legend from the managers. A user
 * change takes the opposite way: the pattern goes into the set or the typed count into the page,
 * then DataChanged leads to On_DataChanged, which stores the count and asks the host for a
 * refresh. Values must therefore be stored before the refresh, because Populate reads them back
 * and overwrites the page's own copies.
 */
#include "CAPSPatternParametersEdit.h"
#include "ui_CAPSPatternParametersEdit.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/labware/catalog/ILabwareCatalog.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFormats.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackPositionCalculator.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"

#include "core/procevent/CProcEvent.h"

#include <QIntValidator>

namespace AcsEditor
{
CAPSPatternParametersEdit::CAPSPatternParametersEdit(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_labware(context.labware)
    , m_strEluateRangeText(QStringLiteral("Enter value between (%1, %2)."))
    , m_apsDocument(context.apsDocument)
    , m_apsCounts(context.apsCounts)
    , m_apsDefinition(context.apsDefinition)
    , m_apsFormats(context.apsFormats)
{
    Initialize();
}

// The members die before the QWidget base does, while the line edit is a child widget that lives
// until that base destructor runs. Without the detachment the field would hold a pointer to a
// deleted validator in between.
CAPSPatternParametersEdit::~CAPSPatternParametersEdit()
{
    // The field lets go of its check before the check goes.
    m_pUi->txtEluatesForPreview->setValidator(nullptr);
}

void CAPSPatternParametersEdit::Initialize()
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::Initialize");
    m_pUi = std::make_unique<Ui::APSPatternParametersEdit>();
    m_pUi->setupUi(this);
    Ui::APSPatternParametersEdit& ui = *m_pUi;

    CRackVisualizationCtrl* pRack = ui.RackVisualizationCtrl;
    pRack->SetCatalog(m_labware);
    pRack->SetScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pRack->SetShowPositionNames(false);
    pRack->SetShowContentNames(true);
    // Runs before ContainerPositionSelected is connected further down, so this first selection
    // does not reach the slot that fills the position fields.
    pRack->SelectFirstPosition();
    pRack->SetColorPicker(new CColorPickerByLiquidType());
    pRack->show();
    m_pPositionCalculator = std::make_unique<CRackPositionCalculator>(m_labware, m_apsDocument, m_apsCounts,
                                                                      m_apsDefinition);
    pRack->SetBackgroundColor(Qt::white);
    ui.DirectionCntrl->show();
    ui.DirectionCntrl->SetRackVisualizationCtrl(pRack);

    ui.txtEluatesForPreview->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The largest count needs an edited set; until one exists the range stays 1..1.
    const int top = m_apsDocument.HasEditedAssayParameterSet() ? m_apsDefinition.GetMaxSamplesPerOutputRack()
                                                               : m_nLowestEluateCount;
    // Only a starting range: each Populate replaces the top with the current limit of the edited
    // set.
    m_pEluateCountValidator = std::make_unique<QIntValidator>(m_nLowestEluateCount, top);
    m_pEluateCountCheck = std::make_unique<CZELValidator>(this, m_pEluateCountValidator.get(),
                                                          ui.btnWarnEluatesForPreview);
    // Reads the range from the validator and writes into the check, so both must exist by now.
    UpdateEluateRange();
    ui.txtEluatesForPreview->setValidator(m_pEluateCountCheck.get());

    ui.PatternParamWidget->SetPatternCheck(m_apsDefinition);
    connect(ui.PatternParamWidget, &CPatternParameterEditorWidget::DataChanged, this,
            &CAPSPatternParametersEdit::OnPatternParamEditWidgetDataChanged);
    // textChanged also fires for setText, not just for typing. That is why the slot has to look at
    // m_bPopulating.
    connect(ui.txtEluatesForPreview, &QLineEdit::textChanged, this,
            &CAPSPatternParametersEdit::OntxtEluatesForPreviewTextChanged);
    // Pattern and count changes both end in this one slot, so storing and refreshing are written
    // once.
    connect(this, &CAPSPatternParametersEdit::DataChanged, this, &CAPSPatternParametersEdit::On_DataChanged);
    // The signal is overloaded; qOverload picks the variant that carries the position data.
    connect(pRack, qOverload<const CRackPositionData&>(&CRackVisualizationCtrl::ContainerPositionSelected), this,
            &CAPSPatternParametersEdit::OnContainerPositionSelected);
    connect(pRack, &CRackVisualizationCtrl::CanZoomIn, ui.btnZoomIn, &QWidget::setEnabled);
    connect(pRack, &CRackVisualizationCtrl::CanZoomOut, ui.btnZoomOut, &QWidget::setEnabled);
    connect(ui.btnZoomIn, &QPushButton::clicked, this, &CAPSPatternParametersEdit::OnZoomInClicked);
    connect(ui.btnZoomOut, &QPushButton::clicked, this, &CAPSPatternParametersEdit::OnZoomOutClicked);
    // The two signals above report later changes only, so the starting state of the buttons is
    // read once here.
    ui.btnZoomIn->setEnabled(pRack->CanZoomInNow());
    ui.btnZoomOut->setEnabled(pRack->CanZoomOutNow());
    SetInitialized(true);
}

// ---- What the frame asks ----

void CAPSPatternParametersEdit::Populate(int /*mode*/)
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::Populate");
    Ui::APSPatternParametersEdit& ui = *m_pUi;
    // The texts describe a position of the earlier plan and may not fit the one about to be built.
    ui.txtPosition->clear();
    ui.txtType->clear();
    ui.txtName->clear();
    CPatternParameterEditorWidget* pPatternWidget = ui.PatternParamWidget;

    m_patternParameters = m_apsDocument.GetEditedAssayParameterSet()->GetPatternParameters();
    // The widget receives the address of the page's member and edits it in place. The member must
    // outlive this binding, and Reset has to undo it before replacing the content.
    pPatternWidget->SetPatternParameters(&m_patternParameters);
    CPatternParameterEditorWidget::LiquidList positions;
    m_apsDefinition.GetAssayPositions(positions);
    if (positions != m_assayPositions)
        m_assayPositions = positions;
    pPatternWidget->SetLiquidNames(m_assayPositions);

    m_strOutputRackType = m_apsFormats.GetOutputFormat();
    // For a rack type the catalog does not know, the widget keeps the number of positions it had.
    if (const CRackType* pRackType = m_labware.FindRackType(m_strOutputRackType))
        pPatternWidget->SetNumberOfPositions(int(pRackType->GetPositionCount()));

    // Limits the preview below and becomes the validator's new top. With a limit of 96, a count of
    // 96 is previewed and 97 is not; -1 turns into 4294967295 as unsigned and fails as well. When
    // the condition fails, ShowPreview is not called and the rack keeps its present drawing.
    const int largest = m_apsDefinition.GetMaxSamplesPerOutputRack();
    // Compared unsigned, so that a negative count is never previewed.
    if (m_patternParameters.GetEluatePatternSize() > 0
        && unsigned(m_apsCounts.GetNumberOfEluatesForPreview()) <= unsigned(largest))
        ShowPreview(GetRackPositionListFromPattern(m_strOutputRackType));

    // The top must be set before UpdateEluateRange, which takes the numbers for the label and the
    // warning from the validator.
    m_pEluateCountValidator->setTop(largest);
    UpdateEluateRange();
    // Must precede UpdateEluatesForPreview, which writes this member into the field.
    m_nEluatesForPreview = m_apsCounts.GetNumberOfEluatesForPreview();
    UpdateEluatesForPreview();
    ui.PatternParameterLegendClass->PopulateLegend(GetLegendLiquidTypes());
}

QString CAPSPatternParametersEdit::GetTitle() const
{
    return tr("Output Pattern");
}

QString CAPSPatternParametersEdit::GetHelpText() const
{
    // The two texts differ in one place: the guided one repeats the hint on the length of the
    // eluate block under "Pattern after eluate block". A change to any other passage belongs in
    // both.
    if (m_host.IsGuidedNew())
        return tr("<html><b>Initial pattern</b><br>Select \"Initial pattern\" to define assay controls, standards etc. "
                  "at the beginning of the assay rack. Select the liquid name from the drop-down menu, and then press "
                  "\"Add\".<br><br><b>Pattern before eluate block</b><br>Select \"Pattern before eluate block\" to "
                  "define controls, assay standards, or empty wells before an eluate block. The length of an eluate "
                  "block can be adjusted in the \"Length of eluate block\" field.<br><br><b>Pattern after eluate "
                  "block</b><br>Select \"Pattern after eluate block\" to define controls, assay standards, or empty "
                  "wells after each eluate block. The length of an eluate block can be adjusted in the \"Length of "
                  "eluate block\" field.<br><br><b>Final pattern</b><br>Select \"Final pattern\" to add assay "
                  "controls, standards, or empty wells after all of the eluate blocks.</html>");
    return tr("<html><b>Initial pattern</b><br>Select \"Initial pattern\" to define assay controls, standards etc. at "
              "the beginning of the assay rack. Select the liquid name from the drop-down menu, and then press "
              "\"Add\".<br><br><b>Pattern before eluate block</b><br>Select \"Pattern before eluate block\" to define "
              "controls, assay standards, or empty wells before an eluate block. The length of an eluate block can be "
              "adjusted in the \"Length of eluate block\" field.<br><br><b>Pattern after eluate block</b><br>Select "
              "\"Pattern after eluate block\" to define controls, assay standards, or empty wells after each eluate "
              "block.<br><br><b>Final pattern</b><br>Select \"Final pattern\" to add assay controls, standards, or "
              "empty wells after all of the eluate blocks.</html>");
}

bool CAPSPatternParametersEdit::IsValid()
{
    return m_pUi->PatternParamWidget->IsInputValid();
}

bool CAPSPatternParametersEdit::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack || button == ButtonFinish || button == ButtonSave;
}

// Touches the page's working state only; the pattern in the edited set stays as it is. The next
// Populate binds the widget again.
void CAPSPatternParametersEdit::Reset()
{
    // Comes first, so that the widget is no longer bound to the member when the next line
    // overwrites it.
    m_pUi->PatternParamWidget->SetPatternParameters(nullptr);
    m_patternParameters = CPatternParameters();
    m_strSelectedPosition.clear();
    m_assayPositions.clear();
    m_strOutputRackType.clear();
}

QStringList CAPSPatternParametersEdit::GetLegendLiquidTypes()
{
    return {QStringLiteral("S"), QStringLiteral("Std"), QStringLiteral("NTC"), QStringLiteral("AC"),
            QStringLiteral("Empty")};
}

// ---- Preview and eluate count ----

CRackPositionMap CAPSPatternParametersEdit::GetRackPositionListFromPattern(const QString& rackTypeName)
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::GetRackPositionListFromPattern");
    CRackPositionMap positions;
    // The reason of a failed plan is not shown here: the preview stays empty.
    CProcEvent event;
    // The count comes from the counts manager, not from m_nEluatesForPreview, so a typed count
    // shows here only after On_DataChanged has stored it. Whatever a failed plan left in the map
    // is dropped.
    if (!m_pPositionCalculator->CalculateRackPositions(m_apsCounts.GetNumberOfEluatesForPreview(), rackTypeName,
                                                       positions, event))
        positions.clear();
    return positions;
}

void CAPSPatternParametersEdit::ShowPreview(const CRackPositionMap& positions)
{
    // Drawing the rack costs many times the plan: an unchanged preview keeps its drawing, with its
    // zoom and selection.
    CRackVisualizationCtrl* pRack = m_pUi->RackVisualizationCtrl;
    const CRackGraphicsScene* pScene = pRack->GetScene();
    // The rack type is compared too, because equal maps do not mean equal racks: two empty plans
    // on different rack types have the same map but need different drawings.
    if (pScene->GetRackTypeName() == m_strOutputRackType && pScene->GetPositionMap() == positions)
        return;
    pRack->SetRack(m_strOutputRackType, positions);
}

void CAPSPatternParametersEdit::UpdateEluateRange()
{
    // Both bounds are read back from the validator, so that the check, the warning and the label
    // cannot disagree. A range of 1 to 96 gives "Enter value between (1, 96)." and "(1..96)".
    const int bottom = m_pEluateCountValidator->bottom();
    const int top = m_pEluateCountValidator->top();
    m_pEluateCountCheck->SetErrorText(QStringLiteral("Eluates for preview"),
                                      tr(m_strEluateRangeText.toLatin1().constData()).arg(bottom).arg(top));
    m_pUi->lblEluatesForPreviewLimit->setText(QStringLiteral("(%1..%2)").arg(bottom).arg(top));
}

void CAPSPatternParametersEdit::UpdateEluatesForPreview()
{
    CZELLineEdit* pField = m_pUi->txtEluatesForPreview;
    // setText emits textChanged before it returns, so the flag has to cover just this one call.
    m_bPopulating = true;
    pField->setText(QString::number(m_nEluatesForPreview));
    m_bPopulating = false;
    // validate takes its text and position by non-const reference, hence the local copies. The
    // check runs even if the text stayed the same, since the range may have moved: 20 fits 1..24
    // but not 1..16.
    QString text = pField->text();
    int position = 0;
    m_pEluateCountCheck->validate(text, position);
    m_host.SetWidgetValidity(pField, m_pEluateCountCheck->GetLastState() == QValidator::Acceptable);
}

// ---- User changes ----

void CAPSPatternParametersEdit::OnPatternParamEditWidgetDataChanged()
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::OnPatternParamEditWidgetDataChanged");
    // The widget has already changed the copy in place, so the whole copy is written. This must
    // happen before the signal, because the refresh reloads the copy from the set and would
    // otherwise bring the old pattern back.
    m_apsDocument.GetEditedAssayParameterSet()->SetPatternParameters(m_patternParameters);
    emit DataChanged();
}

void CAPSPatternParametersEdit::OntxtEluatesForPreviewTextChanged(const QString& text)
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::OntxtEluatesForPreviewTextChanged");
    if (m_bPopulating)
        return;
    bool ok = false;
    const int count = text.toInt(&ok);
    // Empty text, or a number too large for int, becomes 0, which lies below the lowest permitted
    // count of 1. A readable number is taken over even when it is out of range; Populate then
    // decides whether to preview it.
    m_nEluatesForPreview = ok ? count : 0;
    emit DataChanged();
}

void CAPSPatternParametersEdit::On_DataChanged()
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::On_DataChanged");
    // Stored before the refresh, as Populate reads the count back from the manager and would
    // otherwise replace the typed number with the old one. After a pattern change this writes the
    // unchanged count again.
    m_apsCounts.SetNumberOfEluatesForPreview(m_nEluatesForPreview);
    m_host.Populate(PopulateRefresh);
}

void CAPSPatternParametersEdit::OnContainerPositionSelected(const CRackPositionData& position)
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::OnContainerPositionSelected");
    Ui::APSPatternParametersEdit& ui = *m_pUi;
    // Type shows the content as the rack data holds it, while the name is looked up by the
    // calculator from the output rack type and the position.
    m_strSelectedPosition = position.GetPositionName();
    ui.txtPosition->setText(m_strSelectedPosition);
    ui.txtType->setText(position.GetContent());
    if (m_pPositionCalculator)
        ui.txtName->setText(m_pPositionCalculator->GetLiquidNameAtPosition(m_strOutputRackType, position));
}

// The buttons are not updated here; they follow the CanZoomIn and CanZoomOut signals of the rack
// control.
void CAPSPatternParametersEdit::OnZoomInClicked()
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::OnZoomInClicked");
    m_pUi->RackVisualizationCtrl->ZoomIn();
}

void CAPSPatternParametersEdit::OnZoomOutClicked()
{
    CMethodTrace trace(*this, "CAPSPatternParametersEdit::OnZoomOutClicked");
    m_pUi->RackVisualizationCtrl->ZoomOut();
}
} // namespace AcsEditor

#include "moc_CAPSPatternParametersEdit.cpp"
