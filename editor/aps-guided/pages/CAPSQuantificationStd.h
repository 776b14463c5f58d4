#pragma once

#include "editor/contract/IPage.h"
#include "editor/model/aps/SelectionLists.h"
#include "editor/model/assay/CStandard.h"
#include "editor/pageshared/CAvailableQuantificationStandardListModel.h"
#include "editor/pageshared/CSelectedQuantificationStandardListModel.h"
#include "editor/pageshared/CStandardsListModel.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QWidget>

#include <memory>

namespace Ui
{
class DlgAPSQuantificationStd;
}

class QTableView;

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IApsFlags;
class IApsSelections;
class CTableLegendPainter;
class IPageHost;
struct CPageContext;

// The assay standards page of the assay parameter set guided tour (step 9), also opened in update
// mode from the quick-mode pages: the number of standard replicates, which of the assay
// definition's standards the set selects (and whether each goes on every output rack), and the
// automatic dilution series with its preview. Every change goes at once into the edited set;
// out-of-range input is kept, marked and makes the page invalid.
class CAPSQuantificationStd : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // The tables' models, shared with the quick-mode pages.
    using CSelectedQuantificationStandardListModel = ::AcsEditor::CSelectedQuantificationStandardListModel;
    using CAvailableQuantificationStandardListModel = ::AcsEditor::CAvailableQuantificationStandardListModel;

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSQuantificationStd(const CPageContext& context, QWidget* parent);
    ~CAPSQuantificationStd() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the replicate count and the dilution series as the page holds them, valid or not.
    virtual bool SaveDataToModel();

    // Shows the predefined standards tab when the selected definition has standards and the
    // dilution series tab when the set uses a series; without either the list group is hidden.
    void AdjustQuantificationStandardTabs();

signals:
    void DataChanged();

private slots:
    // Slots of the form, connected by their names (the buttons' pressed signal).
    void on_btnToLeft_pressed();
    void on_btnToRight_pressed();
    void on_btnRemoveQuantStd_pressed();

private:
    // The bounds of the replicates and of a valid dilution series.
    static constexpr unsigned int kMaxReplicates = 50;
    static constexpr double kMinDilutionFactor = 2.0;
    static constexpr double kMaxDilutionFactor = 200.0;
    static constexpr unsigned int kMinNumberOfStandards = 2;

    void Initialize();
    // The connections that Populate takes down while it fills the page.
    void ConnectPopulatedSignals();
    void DisconnectPopulatedSignals();
    void On_DataChanged();

    // The line edits: each keeps its value, shows its warning and marks its field.
    void HandleSignalNbrReplicatestextChanged(const QString& text);
    void HandleSignalDilutionFactortxtChanged(const QString& text);
    void HandleSignalInitialConcentrationtxtChanged(const QString& text);
    void HandleSignalNumberofStandardstxtChanged(const QString& text);
    void HandleSignalcheckBoxDistributeToAllOutputPlates(int state);
    // Shows the field's warning button while the value is invalid and marks the field.
    void ShowFieldValidity(QWidget* field, QWidget* warningButton, bool valid);

    // The warning boxes of the warning buttons.
    void HandleSignalNbrReplicatesClicked();
    void HandleSignalbtnWarnOutPutRackClicked();
    void HandleSignalbtnWarnDilutionFactorClicked();
    void HandleSignalbtnWarnInitialConcentrationClicked();
    void HandleSignalbtnWarnnumberOfStandardsClicked();
    void ShowWarning(const QString& title, const QString& text);

    // The two standards tables and the transfers between them.
    void HandleSignalAvailableQuantStdsclicked(const QModelIndex& index);
    void HandleSignalSelectedQuantStdsclicked(const QModelIndex& index);
    void SetSelectedAvailableQuantificationStandards();
    void SetSelectedSelectedQuantificationStandards();
    void SetOnAllOutPutRackStatus();
    void AddQuantificationStandard();
    void RemoveQuantificationStandard();
    void SetSelectedQuantificationStandardList();
    void SetAvailableQuantificationStandardList();
    // Sets the table's widths of the value and unit columns (narrower when a scroll bar shows).
    void SetValueColumnWidths(QTableView* table, int firstColumn, int rows);
    void PopulatetblStandards();
    bool IsDilutionSeriesValid() const;

    // The standards check with its warning button, the tabs' warning icons and the page's
    // validity.
    void SetWarningButton();

    std::unique_ptr<Ui::DlgAPSQuantificationStd> m_pUi;
    IPageHost& m_host;
    // The main widget, as given at construction: the parent of the warning boxes.
    QWidget* m_pMainWidget;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsCounts& m_apsCounts;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    IApsSelections& m_apsSelections;
    QString m_strStandardsFindings;
    CTableLegendPainter* m_pSelectedPainter;
    CTableLegendPainter* m_pAvailablePainter;
    CTableLegendPainter* m_pSeriesPainter;
    std::unique_ptr<CSelectedQuantificationStandardListModel> m_pSelectedModel;
    std::unique_ptr<CAvailableQuantificationStandardListModel> m_pAvailableModel;
    std::unique_ptr<CStandardsListModel> m_pSeriesModel;
    QList<CStandard> m_chosenAvailableStandards;
    CSelectedQuantificationStandardList m_chosenListedStandards;
    CSelectedQuantificationStandardList m_chosenUnlistedStandards;
    bool m_bMandatoryChosen = false;
    double m_dDilutionFactor = 0.0;
    double m_dInitialConcentration = 0.0;
    unsigned int m_nStandardReplicateCount = 1;
    unsigned int m_nNumberOfStandards = 0;
    bool m_bReplicatesValid = false;
    bool m_bPageValid = false;
    QList<QMetaObject::Connection> m_populatedConnections;
};
} // namespace AcsEditor
