#pragma once

#include "editor/contract/IPage.h"
#include "editor/contract/WorkflowSteps.h"
#include "editor/model/aps/SelectionLists.h"
#include "editor/model/assay/CExternalControl.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

class CAdjustButton;
class CErrorButton;
class CGBToplevel;
class CZELCheckBox;
class CZELGDPllusTableView;
class CZELLineEdit;
class CZELTabWidget;
class QFrame;
class QIntValidator;
class QLabel;

namespace Ui
{
class DlgAPSEditProcessAssaySetup3;
}

namespace validators_editor
{
class CZELValidator;
}

namespace AcsEditor
{
class CAssayContolSetTableLegendPainter;
class IApsCounts;
class IApsDefinition;
class IApsFlags;
class IApsFormats;
class IApsSelections;
class CTableLegendPainter;
class IPageHost;
struct CPageContext;

// The standards and controls page of the assay parameter set quick mode (step 16). It shows the
// selected quantification standards, the automatic standard dilution series and the assay
// controls of the edited set and edits their replicate counts and whether the NTC without IC goes
// on all output racks. The lists themselves change on the guided pages, which the two Modify
// buttons open in update mode over a backup that Cancel writes back. The page holds no copy of
// the set: every value comes from and goes to the editing manager.
class CAPSEditProcessAssaySetup3 : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // The table models and the validators of the page's lists (in
    // CAPSEditProcessAssaySetup3Models.h).
    class CStandardsListModel;
    class CSelectedQuantificationStandardListModel;
    class CSelectedAssayControlSet;
    class CAssayStandardsValidator;
    class CAssayControlsValidator;
    class CAssayStdSeriesValidator;

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSEditProcessAssaySetup3(const CPageContext& context, QWidget* parent);
    ~CAPSEditProcessAssaySetup3() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Arranges the standards tabs for the selected assay definition: "Assay standards" for a
    // definition with standards, "Dilution" for a set with a dilution series.
    void AdjustQuantificationStandardTabs();
    // Writes the values saved before a Modify back into the edited set (update-mode Cancel).
    void RestoreDataFromBackup();
    // Stores the four replicate counts (each text's integer part; 0 for no number).
    void SaveDataToModel();

signals:
    void DataChanged();

public slots:
    void OnNumberOfStandardReplicateCountChanged(const QString& text);
    void OnNumberOfPostiveControlsReplicateCountChanged(const QString& text);
    void OnNumberOfNegativeControlsReplicateCountChanged(const QString& text);
    void OnNumberOfNonTemplateControlReplicatesCountChanged(const QString& text);
    void On_DataChanged();
    void HandleSignalcheckBoxNegC(int state);
    void AssayControlsModifyButtonClicked();
    void AssayOrDilutionStandardsModifyButtonClicked();
    // Not connected to any widget of the page.
    void HandleOutPutRackFormatChanged(const QString& format);
    void HandleCyclerFileFormatChanged(const QString& format);

private:
    // One replicate input: its range, the range check and the check with the error button.
    struct SReplicateInput
    {
        int minimum = 1;
        int maximum = 50;
        QIntValidator* pRange = nullptr;
        validators_editor::CZELValidator* pValidator = nullptr;
    };

    // The values a Modify saves and Cancel writes back.
    struct SBackup
    {
        CSelectedQuantificationStandardList standards;
        unsigned int standardReplicates = 0;
        unsigned int positiveReplicates = 0;
        unsigned int ntcWithICReplicates = 0;
        unsigned int ntcWithoutICReplicates = 0;
        CSelectedAssayControlList controls;
        CAdditionalAssayControlList additionalControls;
        bool distributeNTCWithoutIC = false;
        double dilutionFactor = 0.0;
        double initialConcentration = 0.0;
        unsigned int numberOfStandards = 0;
    };

    void BuildForm();
    void Initialize();
    void InitializeValidators();
    void ConnectSignals();
    void DisconnectSignals();

    void PopulateSelectedAssayControlSet();
    void PopulateSelectedAssayControlSet(const CSelectedAssayControlList& selected,
                                         const QList<CExternalControl>& definitionControls,
                                         const CAdditionalAssayControlList& additional);
    void LayOutControlsTable();
    void MarkDefinitionRows();
    void UpdateStandardsArea();
    void PopulatetblStandards();
    void SetSelectedQuantificationStandardList(const CSelectedQuantificationStandardList& standards);
    void PopulateReplicateCounts();
    void ValidateStandardTabs();
    bool DefinitionHasDilutionParameters() const;
    // Sets the line edit to the count unless its text already reads that number as a whole.
    static void ShowCount(CZELLineEdit* edit, unsigned int count);
    // Checks a replicate text with the field's validator (showing or hiding its error button).
    void ValidateReplicates(SReplicateInput& input, QString text);
    // A replicate field's text changed: checked, then stored through DataChanged.
    void ReplicateTextChanged(SReplicateInput& input, const QString& text);
    // Sets the range's minimum and the error box's title (translated when shown) and range text.
    void SetRange(SReplicateInput& input, int minimum, const QString& title);
    void BackupDataForModify();
    void OpenForModify(EDialogId step);

    IPageHost& m_host;
    SReplicateInput m_standardReplicates;
    SReplicateInput m_positiveReplicates;
    SReplicateInput m_ntcWithICReplicates;
    SReplicateInput m_ntcWithoutICReplicates;
    validators_editor::CZELValidator* m_pSelectedStandardsValidator = nullptr;
    validators_editor::CZELValidator* m_pStandardSeriesValidator = nullptr;
    validators_editor::CZELValidator* m_pAssayControlsValidator = nullptr;
    CAssayStandardsValidator* m_pAssayStandardsCheck = nullptr;
    CAssayControlsValidator* m_pAssayControlsCheck = nullptr;
    CAssayStdSeriesValidator* m_pStdSeriesCheck = nullptr;
    QString m_strControlsErrorText;
    QString m_strStandardsErrorText;
    const QString m_strSeriesErrorText;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsCounts& m_apsCounts;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    IApsSelections& m_apsSelections;
    IApsFormats& m_apsFormats;
    bool m_bDefinitionHasStandards = false;
    SBackup m_backup;
    // A Modify of this page took the backup, and neither Cancel nor a showing of the page used it.
    bool m_bBackupTaken = false;
    std::unique_ptr<CStandardsListModel> m_pStandardsModel;
    std::unique_ptr<CSelectedQuantificationStandardListModel> m_pSelectedStandardsModel;
    std::unique_ptr<CSelectedAssayControlSet> m_pControlsModel;
    CTableLegendPainter* m_pSelectedStandardsPainter = nullptr;
    CTableLegendPainter* m_pStandardsPainter = nullptr;
    CAssayContolSetTableLegendPainter* m_pControlsPainter = nullptr;

    // The form, and the widgets of it the page works with.
    std::unique_ptr<Ui::DlgAPSEditProcessAssaySetup3> m_pUi;
    CGBToplevel* AssayStandardsGroupBox = nullptr;
    CZELTabWidget* AssayStandardDetailsTabWidget = nullptr;
    QWidget* pageAssayStandards = nullptr;
    QWidget* pageDilution = nullptr;
    CZELGDPllusTableView* tblSelectedQStd = nullptr;
    CErrorButton* btnWarnSelQuantStds = nullptr;
    CZELGDPllusTableView* tblStandards = nullptr;
    CErrorButton* btnWarnStdSeries = nullptr;
    QLabel* lblNbrReplicates = nullptr;
    CZELLineEdit* txtNbrReplicates = nullptr;
    QLabel* lblNbrReplicatesRange = nullptr;
    CErrorButton* btnWarnNReplicatesQStd = nullptr;
    CAdjustButton* btnModifyAssayStandards = nullptr;
    CGBToplevel* groupBox = nullptr;
    CZELGDPllusTableView* tblSelectedAssayControl = nullptr;
    CAdjustButton* btnModifyAssayControls = nullptr;
    CErrorButton* btnWarnSelectedAssayControls = nullptr;
    QFrame* AssayControlsFrame = nullptr;
    CZELLineEdit* txtNbrPositiveReplicates = nullptr;
    CErrorButton* btnWarnPosCntrlReplicates = nullptr;
    QLabel* lblNbrNegativeReplicates = nullptr;
    CZELLineEdit* txtNbrNegativeReplicates = nullptr;
    QLabel* lblNbrNegativeReplicatesRange = nullptr;
    CErrorButton* btnWarnNegCntrlReplicates = nullptr;
    QLabel* lblNonTemplCtrlReplicateCountWOIC = nullptr;
    CZELLineEdit* txtNonTemplCtrlReplicateCountWOIC = nullptr;
    QLabel* lblNonTemplCtrlReplicateCountWOICRange = nullptr;
    CErrorButton* btnWarnNonTemplCtrlReplicateCountWOIC = nullptr;
    QLabel* labelNegC = nullptr;
    CZELCheckBox* checkBoxNegC = nullptr;
};
} // namespace AcsEditor
