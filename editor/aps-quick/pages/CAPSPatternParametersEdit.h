#pragma once

#include "editor/contract/IPage.h"
#include "editor/model/aps/CPatternParameters.h"
#include "editor/pageshared/CPatternParameterEditorWidget.h"
#include "editor/pageshared/CRackPositionData.h"
#include "editor/pageshared/validators/ValidatorsBuild.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class ILabwareCatalog;
class QIntValidator;

namespace Ui
{
class APSPatternParametersEdit;
}

namespace VALIDATORS_NS
{
class CZELValidator;
} // namespace VALIDATORS_NS

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IApsDocument;
class IApsFormats;
class CRackPositionCalculator;
class IPageHost;
struct CPageContext;

// The output pattern editor: a page of the frame without a step of its own, opened in update mode
// by the output page's Modify. The pattern editor widget edits a working copy of the edited set's
// output pattern; every change goes into the set at once, and the page previews the assay rack
// that the pattern gives for a number of eluates (1 to the most that fit on one output rack), with
// a legend, the selected position's name, type and liquid, an arrow pad and zoom. OK keeps the
// set's pattern; Cancel lets the output page restore its backup. Both call Reset.
class CAPSPatternParametersEdit : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSPatternParametersEdit(const CPageContext& context, QWidget* parent);
    ~CAPSPatternParametersEdit() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // Rebuilds the page from the edited set; the argument is not read.
    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    // The pattern editor widget's own checks; the eluate count does not count.
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Empties the working state (update-mode OK and Cancel): a default working pattern, the
    // pattern editor unbound, no selected position, assay positions or output rack type. The
    // eluate count, the preview and the position fields stay until the next Populate.
    void Reset();

    // The liquid texts of the legend, in the legend's order.
    static QStringList GetLegendLiquidTypes();

signals:
    void DataChanged();

private slots:
    void OnPatternParamEditWidgetDataChanged();
    void OnContainerPositionSelected(const AcsEditor::CRackPositionData& position);
    void OntxtEluatesForPreviewTextChanged(const QString& text);
    void On_DataChanged();
    void OnZoomInClicked();
    void OnZoomOutClicked();

private:
    using CZELValidator = VALIDATORS_NS::CZELValidator;

    void Initialize();
    // The preview's positions for the set's number of eluates on the rack type; empty when the
    // plan fails.
    CRackPositionMap GetRackPositionListFromPattern(const QString& rackTypeName);
    // The preview on the output rack type, drawn anew only when it changed.
    void ShowPreview(const CRackPositionMap& positions);
    // The eluate count's range into the validator, its warning box and the limit label.
    void UpdateEluateRange();
    // The page's eluate count into the field, checked and marked.
    void UpdateEluatesForPreview();

    IPageHost& m_host;
    std::unique_ptr<Ui::APSPatternParametersEdit> m_pUi;
    const ILabwareCatalog& m_labware;
    CPatternParameters m_patternParameters;
    std::unique_ptr<CRackPositionCalculator> m_pPositionCalculator;
    QString m_strSelectedPosition;
    int m_nEluatesForPreview = 1;
    std::unique_ptr<CZELValidator> m_pEluateCountCheck;
    std::unique_ptr<QIntValidator> m_pEluateCountValidator;
    CPatternParameterEditorWidget::LiquidList m_assayPositions;
    QString m_strOutputRackType;
    int m_nLowestEluateCount = 1;
    QString m_strEluateRangeText;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    IApsCounts& m_apsCounts;
    IApsDefinition& m_apsDefinition;
    IApsFormats& m_apsFormats;
    // Set while Populate writes the count into its field, so that the write is no user change.
    bool m_bPopulating = false;
};
} // namespace AcsEditor
