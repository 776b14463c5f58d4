#pragma once

#include "editor/contract/IPage.h"
#include "editor/model/aps/CPatternParameters.h"
#include "editor/pageshared/CABIDyeListModel.h"
#include "editor/pageshared/CDyeListModel.h"
#include "editor/pageshared/CRackPositionData.h"
#include "editor/pageshared/validators/ValidatorsBuild.h"
#include "platform/klog/CKTracerSupport.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CDye;
class ILabwareCatalog;
class QIntValidator;
class QModelIndex;

namespace Ui
{
class DlgAPSAssayOutput;
}

namespace VALIDATORS_NS
{
class CPatternParamValidator;
class CZELValidator;
} // namespace VALIDATORS_NS

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IApsDocument;
class IApsDyes;
class IApsFlags;
class IApsFormats;
class CPatternParametersCheck;
class CRackPositionCalculator;
class IPageHost;
struct CPageContext;

// The assay output page of the assay parameter set (step 11 of both work flows): the output rack
// format and the cycler file format of the set, its dyes (a plain list, or for the cycler file
// format "ABI" a list of ABI dyes with their details) and, when the set has a custom output
// pattern, a preview of that pattern on the output rack for a number of eluates, with Modify,
// which opens the output pattern editor in update mode.
//
// Format choices, the eluate count and the dye name box go into the edited set at once and the
// frame is asked to populate the page again; dye list edits change the editing manager's page dye
// list directly. Invalid input is stored and marked, never refused.
class CAPSAssayOutput : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // The two dye table models, in headers of their own so that the quick mode can use them.
    using CDyeListModel = AcsEditor::CDyeListModel;
    using CABIDyeListModel = AcsEditor::CABIDyeListModel;
    // The checks of the two formats by the editing manager, as validators of the error buttons.
    class CManagerFormatCheck;
    class COutputFormatValidator;
    class CCyclerFileFormatValidator;

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt
    // parent, the main widget, which also parents the dye fields' warning boxes.
    CAPSAssayOutput(const CPageContext& context, QWidget* parent);
    ~CAPSAssayOutput() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // The argument is not used: every call shows the edited set again.
    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    // The output format, the cycler file format and (with a custom pattern) the pattern passed
    // their last check; the eluate count does not count.
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the page into the edited set: both formats as shown, the eluate count and the dye
    // name box, valid or not.
    virtual void SaveDataToModel();
    // Populate rebuilds everything, so a new work flow needs nothing here.
    void ClearSelection();
    // Puts the output pattern and the eluate count saved by Modify back into the edited set
    // (update-mode Cancel of the output pattern editor).
    void RestoreDataFromBackup();
    // The note about dyes in "Cyclix Q" cycler files, when dyes are configured or may be
    // overridden; empty otherwise.
    QString GetDyeNote() const;

signals:
    void DataChanged();

private slots:
    void HandleOutPutRackFormatChanged(const QString& text);
    void HandleCyclerFileFormatChanged(const QString& text);
    void On_DataChanged();
    // A dye edit reaches the edited set at once, so that the frame sees the change.
    void OnDyesEdited();
    void OntblDyesClicked(const QModelIndex& index);
    void OntblABIDyesClicked(const QModelIndex& index);
    void OntxtDyesTextChanged(const QString& text);
    void OntxtEluatesForPreviewTextChanged(const QString& text);
    void OnbtnAddDyeClicked(bool checked);
    void OnbtnRemoveDyeClicked(bool checked);
    void OnbtnChangeDyeClicked(bool checked);
    void OnbtnAddABIDyeClicked(bool checked);
    void OnbtnRemoveABIDyeClicked(bool checked);
    void OnbtnChangeABIDyeClicked(bool checked);
    void OntxtDetectorTextChanged(const QString& text);
    void OntxtReporterTextChanged(const QString& text);
    void OntxtDescriptionTextChanged();
    void OntxtCommentsTextChanged();
    void OntxtQuencherTextChanged();
    void OntxtSequenceTextChanged();
    void OnbtnModifyClicked(bool checked);
    void on_btnWarnDyes_clicked();
    void on_btnWarnDetector_clicked();
    void on_btnWarnReporter_clicked();
    void on_btnWarnQuencher_clicked();
    void on_btnWarnDescription_clicked();
    void on_btnWarnComments_clicked();
    void on_btnWarnSequence_clicked();

private:
    using CZELValidator = VALIDATORS_NS::CZELValidator;
    using CPatternParamValidator = VALIDATORS_NS::CPatternParamValidator;

    void Initialize();
    void MakeConnections();

    // Formats (CAPSAssayOutput.cpp).
    void PopulateOutPutRackFormatListCombo();
    void SelectOutputRackFormat(const QString& format);
    void PopulateCyclerFileFormat();
    void FillCyclerFileFormatCombo(const QStringList& formats);
    void SetCyclerFileFormat(const QString& format);
    void PopulateOutputPattern();
    CRackPositionMap CalculatePreviewPositions(const QString& outputFormat);
    void ValidateFormats();
    void UpdateFormatComboValidity();
    // The eluate count's box text for its current range.
    void UpdateEluateRangeText();

    // Dyes (CAPSAssayOutputDyes.cpp).
    void PopulateDyes();
    void LockDyeEditors();
    void ClearABIDyeInputs();
    void SetDyeTableRowHeights();
    CDye GetABIDyeFromInputs() const;
    void UpdateAddABIDyeButton();
    // The Latin-only check of one ABI field with its warning button.
    void CheckABIField(QWidget* warningButton, QWidget* field);
    // The dye list holds a dye equal to the given one.
    bool IsDyeListed(const CDye& dye) const;
    // Asks whether the selected dye is to be removed.
    bool ConfirmRemoval();
    void ShowDyeFieldWarning(const char* title);
    void ShowDyeWarning(const char* text);

    IPageHost& m_host;
    QPointer<QWidget> m_pMainWidget;
    // The catalog of the output rack preview.
    const ILabwareCatalog& m_labware;
    std::unique_ptr<Ui::DlgAPSAssayOutput> m_pUi;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    IApsCounts& m_apsCounts;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    IApsFormats& m_apsFormats;
    IApsDyes& m_apsDyes;
    QString m_strEluateRangeText;
    QString m_strLastTextMessage;
    CDyeListModel* m_pDyeModel = nullptr;
    CABIDyeListModel* m_pABIDyeModel = nullptr;
    QString m_strOutputFormatMessage;
    QString m_strCyclerFileFormatMessage;
    std::unique_ptr<CRackPositionCalculator> m_pPreviewCalculator;
    int m_nEluatesForPreview = 20;
    CZELValidator* m_pOutputFormatCheck = nullptr;
    CZELValidator* m_pCyclerFileFormatCheck = nullptr;
    CZELValidator* m_pEluateCountCheck = nullptr;
    CZELValidator* m_pPatternCheck = nullptr;
    COutputFormatValidator* m_pOutputFormatValidator = nullptr;
    CCyclerFileFormatValidator* m_pCyclerFileFormatValidator = nullptr;
    QIntValidator* m_pEluateCountValidator = nullptr;
    CPatternParamValidator* m_pPatternValidator = nullptr;
    std::unique_ptr<CPatternParametersCheck> m_pPatternParametersCheck;
    // The edited set's pattern as the pattern check saw it last.
    CPatternParameters m_checkedPattern;
    CPatternParameters m_patternBackup;
    int m_nEluateCountBackup = 20;
    QString m_strPatternHint;
};
} // namespace AcsEditor
