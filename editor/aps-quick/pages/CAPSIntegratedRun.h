#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QValidator>
#include <QWidget>

#include <memory>

class CErrorButton;
class CRadioButton;
class QRegularExpressionValidator;
class QStyle;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui
{
class APSIntegratedRun;
}

namespace validators_editor
{
class CZELValidator;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class IApsDocument;
class IPageHost;
struct CPageContext;
struct ExistingACSInfo;

// The integrated run page of the assay parameter set guided tour (step 13): whether the set runs
// together with a sample preparation, and if so with which assay control set, picked from a tree
// of the existing sets grouped by their package. The chosen name goes into the edited set's
// AssayControlSetName through the editing manager; "No" empties it.
class CAPSIntegratedRun : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSIntegratedRun(const CPageContext& context, QWidget* parent);
    ~CAPSIntegratedRun() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Resets the page for a new set: no answer, an empty disabled tree that the next Populate
    // reads again.
    void ClearSelection();
    // The state of the check of the tree's selection (the error button follows it).
    QValidator::State ValidateACSSelection();
    // Fills the tree once (until the next ClearSelection).
    void PopulateAssayControlBasedOnCategory();
    void PopulateAssayControlBasedOnCategory(const QList<ExistingACSInfo>& sets);
    // Files one set under its package ("Other" without one).
    void AddAssayControlSetCategory(const ExistingACSInfo& set);
    void AddAssayControlSetItem(QTreeWidgetItem* category, const QString& name);

signals:
    void DataChanged();

public slots:
    void UseAssayInIntegratedRunYesClicked(bool checked);
    void UseAssayInIntegratedRunNoClicked(bool checked);
    void DisplayWarningMessage();
    void AssayControlSetTreeSelectionChanged();
    void on_DataChanged();

private:
    void Initialize();
    void InitializeValidators();
    void ConnectAnswers(bool connected);
    QString FirstSelectedName() const;

    IPageHost& m_host;
    IAssayControlSetManager& m_acsManager;
    bool m_bTreeFilled = false;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    QRegularExpressionValidator* m_pNameValidator = nullptr;
    validators_editor::CZELValidator* m_pValidator = nullptr;
    QString m_strPattern;
    QString m_strSelectionError;
    std::unique_ptr<QStyle> m_pTreeStyle;

    // The form, and the widgets of it the page works with.
    std::unique_ptr<Ui::APSIntegratedRun> m_pUi;
    CRadioButton* m_pYes = nullptr;
    CRadioButton* m_pNo = nullptr;
    CErrorButton* m_pBtnWarningUse = nullptr;
    CErrorButton* m_pBtnWarningName = nullptr;
    QTreeWidget* m_pTree = nullptr;
};
} // namespace AcsEditor
