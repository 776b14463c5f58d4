#pragma once

#include "editor/contract/IPage.h"
#include "editor/model/aps/SelectionLists.h"
#include "platform/klog/CKTracerSupport.h"

#include <QModelIndex>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class CDheaderWhite;
class CProcessManager;
class CErrorButton;
class CZELComboBox;
class CZELGDPllusTableViewQItemDelegate;
class CZELLineEdit;
class QComboBox;
class QGroupBox;
class QIntValidator;
class QLabel;
class QStyle;
class QTableWidget;

namespace Ui
{
class DlgAPSEditProcessAssaySetup2;
}

namespace validators_editor
{
class CZELValidator;
}

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IApsDocument;
class IApsFlags;
class IApsFormats;
class IApsSelections;
class IPageHost;
struct CPageContext;

// The assay, sample and master mix page of the assay parameter set quick mode (step 15): on one
// screen the package, the assay definition, the replicates of samples and extraction controls and
// the yes/no questions on the internal control, the master mix, the standard dilution series, the
// normalization step and the custom output pattern. Every answer goes to the editing manager at
// once; the page holds no copy of the set. While an existing set is modified the page is the
// "Assay/Sample/MM" entry of the left panel.
class CAPSEditProcessAssaySetup2 : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSEditProcessAssaySetup2(const CPageContext& context, QWidget* parent);
    ~CAPSEditProcessAssaySetup2() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the page's answers to the editing manager; always true.
    virtual bool SaveDataToModel();
    // Resets the questions for a new work flow (nothing while the page was never initialised).
    void ClearSelection();
    // The package chosen last (empty: none).
    void SetSelectedPackage(const QString& package);
    bool HasSelectedPackage() const;

signals:
    void DataChanged();

public slots:
    void NewPackageSelected();
    void OnPackageNameChanged(const QString& text);
    void NewAssayDefinitionSelected();
    void MasterMixOptionChanged();
    void SampleContainICChanged();
    void OnReplicateCountChanged(const QString& text);
    void NormalizationOptionChanged(const QString& text);
    void DefineCustomPatternOptionChanged(const QString& text);
    void StandardDilutionSeriesOptionChanged();
    void btnWarnSampleContainICClicked();
    void btnWarnMasterMixQues_2Clicked();
    void btnWarnPackageNameClicked();
    void HandleSignalbtnWarnADNameClicked();
    void btnWarnNormalizationClicked();
    void btnWarnAssayRackClicked();
    void btnWarnStandardDilutionSeriesClicked();
    void on_DataChanged();
    void OnMouseEntered(const QModelIndex& index);
    void OnResolutionChanged(int screen);
    // Opens the guided standards page in update mode over a backup of the selected standards.
    void ChangeButtonClicked();
    void HandleSignalbtnWarnSelQuantStdsClicked();
    void moveViews(int value);

private:
    // One replicate input: its range, the range check and the check with the error button.
    struct SReplicateInput
    {
        int minimum = 1;
        int maximum = 50;
        QIntValidator* pRange = nullptr;
        validators_editor::CZELValidator* pValidator = nullptr;
    };

    void BuildForm();
    void SetUpDefinitionTable();
    void Initialize();
    void ConnectSignals();
    void DisconnectSignals();
    // Clears the definition-chosen flag and the five answered flags.
    void ForgetAnswers();
    QWidget* MessageParent() const;
    void Warn(const QString& title, const QString& text);
    void Inform(const QString& text);

    // The package.
    void LoadPackageCombo();
    void LoadPackageName();
    bool IsPackageChoiceComplete() const;
    // "New" is chosen and its name is a keyword.
    bool IsTypedPackageKeyword() const;
    // A refused package name stores nothing but has the frame judge the page again.
    void TellFrameOfRefusal();
    void ShowPackageWarning(bool shown);

    // The assay definition.
    void LoadAssayDefinitionCombo();
    void SelectAssayDefinitionFromModel();
    QString GetSelectedAssayDefinitionName() const;
    void CheckOutputRackAvailability();
    void UpdateNormalizationAvailability(bool withMessage);
    void UpdateDilutionSeriesForAssayDefinition(bool withMessage);
    bool DefinitionHasDilutionParameters() const;
    void UpdateAutomaticDilutionLabel();

    // The questions: a combo is set to the page's own "Yes", "No" or "Select", and its answer
    // read back from those words (any other text leaves the answer as it is).
    void SetComboAnswer(QComboBox* combo, bool yes) const;
    void SetComboSelect(QComboBox* combo) const;
    void ReadAnswer(const QComboBox* combo, bool& answer) const;
    bool ShowsSelect(const QComboBox* combo) const;
    void LoadInternalControlOption();
    void LoadMasterMixOption();
    void LoadCustomPatternOption();
    void LoadNormalizationOption();
    void LoadDilutionSeriesOption();
    bool IsDilutionSeriesChoiceComplete() const;
    void RefreshValidity();
    void ShowWarning(CErrorButton* button, QWidget* input, bool missing);

    IPageHost& m_host;
    bool m_bDefinitionChosen = false;
    bool m_bMasterMixAnswered = false;
    bool m_bInternalControlAnswered = false;
    // The faces of the assay parameter set editing manager that the page uses.
    CProcessManager& m_apsProcess;
    IApsDocument& m_apsDocument;
    IApsCounts& m_apsCounts;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    IApsSelections& m_apsSelections;
    IApsFormats& m_apsFormats;
    SReplicateInput m_samples;
    SReplicateInput m_posControls;
    SReplicateInput m_negControls;
    bool m_bReadyToUse = false;
    bool m_bSamplesContainIC = false;
    bool m_bDefinitionHasIC = false;
    CSelectedQuantificationStandardList m_standardsBackup;
    int m_nStandardReplicatesBackup = 0;
    QString m_strStandardsMessage;
    bool m_bPageComplete = false;
    bool m_bCustomPattern = false;
    bool m_bNormalization = false;
    bool m_bDilutionSeries = false;
    bool m_bCustomPatternAnswered = false;
    bool m_bNormalizationAnswered = false;
    bool m_bDilutionSeriesAnswered = false;
    QString m_strSelectedPackage;
    std::unique_ptr<QStyle> m_pTableStyle;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pTableDelegate;
    std::unique_ptr<QTableWidget> m_pDefinitionTable;
    static constexpr int kTableColumns = 2;
    static constexpr int kNameColumn = 0;
    static constexpr int kInfoColumn = 1;
    QRect m_leftPanelGeometry;
    int m_nScrollOffset = 0;
    bool m_bOthersChosen = false;
    QString m_strPackageMessage;

    // The form, and the widgets of it the page works with.
    std::unique_ptr<Ui::DlgAPSEditProcessAssaySetup2> m_pUi;
    CDheaderWhite* LeftGroupBox = nullptr;
    CZELComboBox* cmbPackage = nullptr;
    QLabel* m_lblArrowApplication = nullptr;
    CZELLineEdit* txtPackageName = nullptr;
    CErrorButton* btnWarnPackageName = nullptr;
    CZELComboBox* cmbAssayDef = nullptr;
    CErrorButton* btnWarnADName = nullptr;
    QLabel* lblAutomaticStdDilution = nullptr;
    CZELLineEdit* txtNReplicates = nullptr;
    CErrorButton* btnWarnNReplicates = nullptr;
    QLabel* lblDoesSampleContainIC = nullptr;
    CZELComboBox* cmbDoesSampleContainIC = nullptr;
    CErrorButton* btnWarnSampleContainIC = nullptr;
    CZELLineEdit* txtNRepliExtCtrlPos = nullptr;
    CErrorButton* btnWarnNRepliExtCtrlPos = nullptr;
    CZELLineEdit* txtNRepliExtCtrlNeg = nullptr;
    CErrorButton* btnWarnNRepliExtCtrlNeg = nullptr;
    CZELComboBox* cmbMasterMixQues_2 = nullptr;
    CErrorButton* btnWarnMasterMixQues_2 = nullptr;
    QGroupBox* StandardDilutionSeriesGroupBox = nullptr;
    CZELComboBox* cmbStandardDilutionSeries = nullptr;
    CErrorButton* btnWarnStandardDilutionSeries = nullptr;
    CZELComboBox* cmbNormalization = nullptr;
    CErrorButton* btnWarnNormalization = nullptr;
    CZELComboBox* cmbAssayRack = nullptr;
    CErrorButton* btnWarnAssayRack = nullptr;
};
} // namespace AcsEditor
