#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

class QTreeWidgetItem;
class CZELGDPllusTableViewStyle;

namespace Ui
{
class DlgAPSAssayDefinition;
}

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IApsDocument;
class IApsFlags;
class IApsFormats;
class IPageHost;
struct CPageContext;

// The assay definition page of the assay parameter set guided tour (step 7): the assay definition
// the set is built on, picked from a tree grouped by category, and four yes/no questions (ready-
// to-use master mix, standard dilution series, custom pattern of the output rack, normalization
// step). Which answers are offered, fixed or forced follows the selected definition. Every
// selection and answer goes at once into the edited set through the editing manager, and the
// frame shows the page again from the set.
class CAPSAssayDefinition : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent
    // and the parent of the page's message boxes.
    CAPSAssayDefinition(const CPageContext& context, QWidget* parent);
    ~CAPSAssayDefinition() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // mode PopulateRefresh keeps the tree as it is (its expansion and scroll position).
    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    // Every question answered (the series only while it is offered) and a definition named.
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the page into the edited set; always true.
    virtual bool SaveDataToModel();
    // Clears the master mix and series answers for a new work flow (nothing before the page
    // was initialised); no handler runs.
    void ClearSelection();

signals:
    void DataChanged();

private slots:
    void HandleAssayDefNameTreeItemSelectionChanged();
    void HandleMasterMixYesClicked();
    void HandleMasterMixNoClicked();
    void HandleDefineCustomPatternYesClicked();
    void HandleDefineCustomPatternNoClicked();
    void HandleNormalizationYesClicked();
    void HandleNormalizationNoClicked();
    void HandleStandardDilutionSeriesYesClicked();
    void HandleStandardDilutionSeriesNoClicked();
    void HandleWarningMasterMixClicked();
    void HandleWarningAssayRackClicked();
    void HandleWarningNormalizationClicked();
    void HandleWarningStandardDilutionSeriesClicked();

private:
    void Initialize();
    // Connected to DataChanged: saves the page and has the frame show it again.
    void on_DataChanged();

    // The connections the page cuts while it sets its own controls.
    void ConnectMasterMix(bool connected);
    void ConnectStandardSeries(bool connected);
    void ConnectTree(bool connected);
    void ConnectDataChanged(bool connected);

    void PopulateCategoryAssayDefTree();
    void AddCategoryToTree(const QString& category, const QStringList& names, const QList<bool>& dilution);
    QTreeWidgetItem* GetAssayDefinitionNameTreeWidgetItem(const QString& name) const;
    void SetAssayDefinitionName(const QString& name);
    QString GetScriptName() const;

    void SetDefineCustomPatternFlag();
    void SetNormalizationFlag();
    void UpdateWarningButtons();
    void CheckStandardDilutionSeriesAvailibility(bool showInformation);
    void CheckNormalizationAvailibility(bool showInformation);
    void CheckOutputRackAvailability();
    // The master mix answer as the selected definition fixes or offers it; a newly selected
    // definition that offers the choice asks it anew.
    void ApplyMasterMixPreset(bool newSelection);

    // Writes the chosen definition's name; when it is another name, the set is filled anew from
    // that definition and the answer is true.
    bool SaveAssayDefinitionName();
    void SaveReadyToUseMasterMix();
    void SaveDefineCustomPatternFlag();
    void SaveNormalizationFlag();
    void SaveStandardDilutionSeriesFlag();

    bool IsMasterMixAnswered() const;
    bool IsCustomPatternAnswered() const;
    bool IsNormalizationAnswered() const;
    bool IsStandardSeriesAnswered() const;
    bool IsStandardSeriesOffered() const;

    void ShowWarning(const char* title, const char* text);
    void ShowInformation(const QString& text);

    std::unique_ptr<Ui::DlgAPSAssayDefinition> m_pUi;
    std::unique_ptr<CZELGDPllusTableViewStyle> m_pTreeStyle;
    IPageHost& m_host;
    // The widget given at construction: the frame's main widget, parent of the message boxes.
    QWidget* m_pParent;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    IApsCounts& m_apsCounts;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    IApsFormats& m_apsFormats;
};
} // namespace AcsEditor
