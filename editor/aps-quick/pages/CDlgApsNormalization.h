#pragma once

#include "editor/contract/IPage.h"
#include "editor/model/aps/CNormalizationParameters.h"
#include "platform/klog/CKTracerSupport.h"

#include <QModelIndex>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <array>
#include <memory>

class CDheaderWhite;
class CErrorButton;
class ILabwareCatalog;
class CNormalizationDefinition;
class CZELComboBox;
class CZELLineEdit;
class QDoubleValidator;
class QLabel;
class QRegularExpressionValidator;
class QStandardItem;
class QStyle;
class QTreeView;

namespace Ui
{
class DlgApsNormalization;
}

namespace validators_editor
{
class CZELValidator;
}

namespace AcsEditor
{
class IApsDefinition;
class IApsDocument;
class IApsFlags;
class CNormalizationDefinitionModel;
class INormalizationDefinitionManager;
class IPageHost;
struct CPageContext;

// The normalization page of the assay parameter set (step 18 of both work flows): which
// normalization definition dilutes the eluates (picked from a tree of the loaded definitions
// grouped by their application), in which dilution rack, and the concentration range minimum <=
// target <= maximum the diluted eluates must reach. Every choice goes into the edited set's
// NormalizationParameters through the editing manager at once, valid or not; the five checks
// (definition cooling, rack, three concentrations) decide IsValid.
//
// Concentrations are typed and shown with "." as decimal point whatever the desktop's language.
class CDlgApsNormalization : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // Checks a normalization definition against the assay definition selected for the edited
    // set: Acceptable when the editing manager finds no difference in input, output and reagent
    // cooling; Invalid without a definition or with a difference.
    // The text checked is not read.
    class CCoolingParamValidator : public QValidator
    {
    public:
        CCoolingParamValidator(IApsDefinition& definition, QObject* parent);
        // The definition of the next check (not owned; null: none).
        void SetNormalizationDefinition(const CNormalizationDefinition* definition) { m_pDefinition = definition; }
        State validate(QString& input, int& pos) const override;

    private:
        IApsDefinition& m_apsDefinition;
        const CNormalizationDefinition* m_pDefinition = nullptr;
    };

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent;
    // definitions: the source of the definition tree (not owned; null: the process's normalization
    // definition manager).
    CDlgApsNormalization(const CPageContext& context, QWidget* parent);
    ~CDlgApsNormalization() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Empties the working record: no definition, no rack, all concentrations 0.
    void ClearSelection();

signals:
    void DataChanged();

public slots:
    void OnNormalizationDefinitionClicked(const QModelIndex& index);
    void OnRackSelected(const QString& rack);
    void OnDataChaged();
    void OnMinConcEdited(const QString& text);
    void OnTargetConcEdited(const QString& text);
    void OnMaxConcEdited(const QString& text);
    void OnMinConcEditingFinishied();
    void OnTargetConcEditingFinishied();
    void OnMaxConcEditingFinishied();

private:
    // The three concentration inputs, in the order minimum, target, maximum.
    enum EConcentration
    {
        MinConc = 0,
        TargetConc = 1,
        MaxConc = 2,
    };
    struct SConcentrationField
    {
        CZELLineEdit* edit = nullptr;
        QLabel* unit = nullptr;
        CErrorButton* button = nullptr;
        QDoubleValidator* range = nullptr;
        validators_editor::CZELValidator* check = nullptr;
    };

    void BuildForm();
    void DoConnection(bool connect);
    void InitNormalizationDefinitionView();
    void InitNormalizationRacksView();
    void InitNormalizationParametersView();
    void LoadNormalizationDefinitionData();
    void LoadRackTypeData();
    void PopulateNormalizationDefTree();
    void PopulateNormalizationRacks();
    void PopulateConcData();
    void ValidateNormalizationDefinition(const CNormalizationDefinition* definition);
    void ValidateRackType(const QString& rack);
    void ValidateMinConc();
    void ValidateTargetConc();
    void ValidateMaxConc();
    void ValidateConcValues();
    // Checks one field against the range [bottom, top] (15 decimals).
    void ValidateConc(EConcentration which, double bottom, double top);
    // Copies the record into the edited set when the two differ.
    void ApplyNormalizationParameters(const CNormalizationParameters& parameters);
    void SetFieldValidity(QWidget* field, QValidator::State result);
    // A field finished: its number goes into the record, the record into the set, and the
    // three fields are written again from the record.
    void FinishConcentration(EConcentration which);
    // The first item of the tree, depth first from the top, whose text is the text; null when none.
    QStandardItem* FindFirstItem(const QString& text) const;
    // The unit of the definition the item holds; empty when it holds none.
    static QString UnitOfItem(const QStandardItem* item);
    void SetUnitLabels(const QString& unit);
    double FieldValue(EConcentration which) const;

    IPageHost& m_host;
    INormalizationDefinitionManager* m_pNormalizationManager; // never null
    CNormalizationDefinitionModel* m_pModel = nullptr;
    CNormalizationParameters m_normalizationParameters;
    CCoolingParamValidator* m_pCoolingParamValidator = nullptr;
    validators_editor::CZELValidator* m_pCoolingValidator = nullptr;
    validators_editor::CZELValidator* m_pRackValidator = nullptr;
    QRegularExpressionValidator* m_pRackRegExpValidator = nullptr;
    std::array<SConcentrationField, 3> m_conc;
    QString m_strRackPattern;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    const ILabwareCatalog& m_labware;
    std::unique_ptr<QStyle> m_pTreeStyle;

    // The form, and the widgets of it the page works with.
    std::unique_ptr<Ui::DlgApsNormalization> m_pUi;
    CDheaderWhite* grpMain = nullptr;
    QTreeView* pNormalizationDefinitionView = nullptr;
    CErrorButton* btnWarnCoolingParam = nullptr;
    CZELComboBox* cmbNormalizationRacks = nullptr;
    CErrorButton* btnWarnNormalizationRack = nullptr;
};
} // namespace AcsEditor
