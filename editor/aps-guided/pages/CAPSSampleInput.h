#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

class CErrorButton;
class CZELLineEdit;

namespace Ui
{
class DlgAPSSampleInput;
}

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IPageHost;
struct CPageContext;

// The sample input page of the assay parameter set guided tour (step 8): the replicate counts of
// the samples and of the positive and negative extraction controls (1 to 50 each), and, when the
// selected assay definition carries an internal control reagent, whether the samples already
// contain the assay's internal control. Every change goes at once into the edited set, valid or
// not; an invalid count shows its warning button and the invalid colour and makes the page
// invalid.
class CAPSSampleInput : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent
    // and the parent of the page's message boxes.
    CAPSSampleInput(const CPageContext& context, QWidget* parent);
    ~CAPSSampleInput() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the three counts and the internal control answer into the edited set; always true.
    virtual bool SaveDataToModel();
    // Clears the internal control answer for a new work flow (nothing before the page was
    // initialised); no handler runs.
    void ClearSelection();
    // Steps of Populate: the page's validity, and the internal control answer an IvD definition
    // fixes.
    void UpdateWarningLabels();
    void PopulateSamplesContainIC();

signals:
    void DataChanged();

private slots:
    void HandleSignalNbrReplicatesClicked();
    void HandleSignalSampleContainsICClicked();
    void HandleSignalNbrReplicatesECPosClicked();
    void HandleSignalNbrReplicatesECNegClicked();
    void rdbtnUseInternalControl_toggled(bool on);
    void rdbtnDoesNotUseInternalControl_toggled(bool on);

private:
    // One replicate count: its line edit, warning button, last value and validity.
    struct SCount
    {
        CZELLineEdit* edit = nullptr;
        CErrorButton* warning = nullptr;
        unsigned int value = 0;
        bool valid = false;
    };

    void Initialize();
    void ConnectLineEdits(bool connected);
    void ConnectRadioButtons(bool connected);

    // The line edits' rule: the count, its validity, its warning button and colour.
    void on_txtNbrReplicates_textChanged(const QString& text);
    void on_txtNbrReplicatesECPos_textChanged(const QString& text);
    void on_txtNbrReplicatesECNeg_textChanged(const QString& text);
    void TakeCount(SCount& count, const QString& text);
    void ShowCount(SCount& count, unsigned int value);
    void OnInternalControlToggled(bool on, bool yesButton);
    // Connected to DataChanged: saves the page and has the frame show it again.
    void on_DataChanged();
    // Forwards the field's validity to the frame, which paints it.
    void MarkValidity(QWidget* widget, bool valid);
    void ShowRangeWarning(const char* title);

    std::unique_ptr<Ui::DlgAPSSampleInput> m_pUi;
    IPageHost& m_host;
    // The widget given at construction: the frame's main widget, parent of the message boxes.
    QWidget* m_pParent;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsCounts& m_apsCounts;
    IApsDefinition& m_apsDefinition;
    SCount m_samples;
    SCount m_positive;
    SCount m_negative;
    bool m_bICQuestionApplies = false;
    bool m_bICAnswered = false;
    bool m_bPageValid = false;
};
} // namespace AcsEditor
