#pragma once

#include "editor/contract/IPage.h"
#include "editor/model/aps/AssayControls.h"
#include "platform/klog/CKTracerSupport.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class CExternalControl;
class CZELLineEdit;
class QAbstractButton;
class QIntValidator;
class QModelIndex;
class QTableView;

namespace Ui
{
class DlgAPSAssayControls;
}

namespace AcsEditor
{
class CAssayContolSetTableLegendPainter;
class IApsCounts;
class IApsDefinition;
class IApsFlags;
class IApsSelections;
class CAvailableAssayControlSet;
class CSelectedAssayControlSet;
class CTableLegendPainter;
class IPageHost;
struct CPageContext;

// The assay controls page of the assay parameter set guided tour (step 10), also opened in update
// mode from the quick mode's standards and controls page. The user sets the replicate counts of
// the positive control and of the non-template control (NTC) with and without internal control
// (IC), chooses the optional controls of the assay definition that are processed and whether each
// goes to every output rack, and adds, modifies or removes user-defined controls.
//
// Every change goes at once into the edited set through the editing manager, and the frame is
// asked to populate the page again, which rebuilds both tables from the set. The page keeps the
// control the user clicked last as a copy and acts on it by name; nothing it keeps points into a
// table model.
class CAPSAssayControls : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // The two table models, in their own headers so that other pages can use them.
    using CSelectedAssayControlSet = AcsEditor::CSelectedAssayControlSet;
    using CAvailableAssayControlSet = AcsEditor::CAvailableAssayControlSet;

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt
    // parent, the main widget, which also parents the page's message boxes.
    CAPSAssayControls(const CPageContext& context, QWidget* parent);
    ~CAPSAssayControls() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // The argument is not used: every call shows the edited set again.
    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    // No warning button of the page shows and the typed control name is Latin-only.
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Once the page is initialised, the next Populate rebuilds everything.
    void ClearSelection();
    // Both tables show their models anew.
    void ResetModels();
    // The NTC without IC is one of the selected table's NTC rows.
    bool IsNTCWithoutICPresentInSelectedList() const;
    // The row of the NTC without IC stays in the selected table exactly while its count is not 0;
    // otherwise it waits in the deselected table's NTC slot.
    void ShuffuleNTCWithoutICAmongstLists(unsigned int count);

    // The edited set's replicate counts.
    void SaveAssayCtrlReplicateCount(unsigned int count);
    void SaveNonTemplCtrlReplicateCountWithIC(unsigned int count);
    void SaveNonTemplCtrlReplicateCountWithoutIC(unsigned int count);

private slots:
    void OnReplicateCountChanged(const QString& text);
    void OnNonTemplCtrlReplicateCountWithICCountChanged(const QString& text);
    void OnNonTemplCtrlReplicateCountWithoutICCountChanged(const QString& text);
    void OnbtnSelectAssayControlClicked();
    void OnbtnDeselectAssayControlClicked();
    void OntblSelectedAssayControlClicked(const QModelIndex& index);
    void OntblAvailableAssayControlClicked(const QModelIndex& index);
    void OntxtNameTextEdited(const QString& text);
    void OntxtConcentrationTextEdited(const QString& text);
    void OntxtUnitTextEdited(const QString& text);
    void OnbtnAddAssayControlClicked();
    void OnbtnRemoveAssayControlClicked();
    void OnbtnChnageAssayControlClicked();
    void HandleSignalbtnWarnSelectedAssayControlsClicked();
    void HandleSignalcheckBoxNegC(int state);

private:
    // Not a slot: its name matches no widget of the form, whose set-up connects slots by name.
    void on_btnNameWarning_clicked();

    void Initialize();
    void ConnectSignals();
    void DisconnectSignals();

    void PopulateInfoFrame();
    void PopulateSelectedAssayControlSet();
    void PopulateAvailableAssayControlSet();
    void PopulateAddRemoveAssayControlsFrame();
    void UpdateSelectedControlsWarning();
    void ClearEditFields();
    void SetbtnAddRemoveAssayControl();

    // The lowest count of the NTC without IC: 1 for a definition whose NTC has no IC reagent
    // (its only count), 0 beside the NTC with IC.
    unsigned int NTCWithoutICBottom() const;
    // Sets the validator's bottom and its box text for the range up to the top bound, and checks
    // the field's text again.
    void SetReplicateBottom(QIntValidator* validator, CZELLineEdit* field, unsigned int bottom);
    // Checks the field's text against its validator again, which shows or hides its button.
    static void Revalidate(CZELLineEdit* field);
    // The column widths and row heights of both tables.
    void ApplyTableGeometry();
    // The unsigned reading of a replicate field; 0 for text that is not a number.
    static unsigned int ReplicateCount(const QString& text);
    // The control is the NTC without IC (case ignored).
    bool IsNTCWithoutIC(const CAssayControl& control) const;
    // The NTC without IC leaves the selected table for the deselected table's NTC slot.
    void MoveNTCWithoutICToAvailable();

    std::unique_ptr<Ui::DlgAPSAssayControls> m_pUi;
    QPointer<QWidget> m_pMainWidget;
    IPageHost& m_host;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsCounts& m_apsCounts;
    IApsFlags& m_apsFlags;
    IApsDefinition& m_apsDefinition;
    IApsSelections& m_apsSelections;
    std::unique_ptr<CSelectedAssayControlSet> m_pSelectedModel;
    std::unique_ptr<CAvailableAssayControlSet> m_pAvailableModel;
    std::unique_ptr<CAssayContolSetTableLegendPainter> m_pSelectedDelegate;
    CTableLegendPainter* m_pAvailableDelegate = nullptr;
    // The rows clicked last, as copies.
    std::optional<CAssayControl> m_currentControl;
    std::optional<CAdditionalAssayControl> m_currentAdditionalControl;
    // Definition controls marked in the deselected table, waiting for the select button.
    std::vector<CExternalControl> m_pendingControls;
    QString m_selectedControlsFindings;
    QString m_nameWarning;
    bool m_bPageValid = true;
    // The three replicate validators (integer range validators with the fields' warning buttons).
    QIntValidator* m_pPositiveValidator = nullptr;
    QIntValidator* m_pNTCWithICValidator = nullptr;
    QIntValidator* m_pNTCWithoutICValidator = nullptr;
    bool m_bInfoFrameDirty = true;
    bool m_bListsDirty = true;
};
} // namespace AcsEditor
