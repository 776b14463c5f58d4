#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTableView;

namespace Ui
{
class DlgAdditionalInfoWidget;
}

namespace validators_editor
{
class CZELValidator;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class IApsChanges;
class IApsDocument;
class IApsFlags;
class IApsPanels;
class CustomTableModel;
class IPageHost;
struct CPageContext;
class CAcsNameValidator;

// The additional information page of the assay parameter set (step 12 in both work flows, and the
// quick mode's partial edit of the file data): the read-only flag, UID, name, file name, author
// and comment of the edited set with its change date, next version and history; the panels the set
// belongs to; and, except for a new set in the guided tour, whether the set is used in an
// integrated run and with which assay control set. Every accepted change is written into the
// edited set at once and the page is shown again from it. The form is built at the first Populate.
class CAPSAdditionalInfo : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent,
    // the frame's main widget, which also parents the page's message boxes.
    CAPSAdditionalInfo(const CPageContext& context, QWidget* parent);
    ~CAPSAdditionalInfo() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Resets the page's choices for a new work flow (nothing while the page was never initialised).
    void ClearSelection();
    // Update mode's Ok: takes over the change, the panels added in it join the set's user-defined
    // panels, and the choices are reset.
    void btnUpdateOkClicked();

    virtual void SaveDataToModel();

signals:
    void PanelNameChanged();
    void DataChanged();

private slots:
    void on_DataChanged();
    void on_PanelNameChanged();
    void on_CommentDataChanged();
    void on_APSNameChanged();
    void on_FileNameChanged();
    void on_AuthorDataChanged();
    void on_UniqueIDDataChanged();
    void HandleSignalSelectedPanelclicked(const QModelIndex& index);
    void HandleSignalAvailablePanelclicked(const QModelIndex& index);
    void on_btnToLeft_clicked();
    void on_btnToRight_clicked();
    void on_btnAddPanel_clicked();
    void on_txtNewPanel_textChanged(const QString& text);
    void on_btnHistory_clicked();
    void UseAssayInIntegratedRunYesQuickTourClicked(bool checked);
    void UseAssayInIntegratedRunNoQuickTourClicked(bool checked);
    void OnAssayControlSetSelected();
    void DisplayWarningAssayUsedinIntegratedRunQuickTour();
    void HandleSignalbtnWarnUIDClicked();
    void HandleSignalbtnWarnCommentClicked();
    void HandleSignalbtnWarnAPSNameClicked();
    void HandleSignalbtnWarnFileNameClicked();
    void HandleSignalbtnWarnPanelNameClicked();
    void HandleSignalbtnWarnInvalidPanelsClicked();
    void HandleSignalbtnWarnInvalidAuthorClicked();
    void OnResolutionChanged();

private:
    void Initialize();
    void InitializeTableView(QTableView* view);
    void ConnectSignals();
    void DisconnectSignals();
    void ValidateInputs();
    // The frame's mark of the field, and its warning button shown and enabled exactly while the
    // field is invalid.
    void MarkField(QWidget* field, QWidget* button, bool valid);
    bool AreTextsLatin() const;
    // Not guided-new and no normalization step: the integrated-run question is asked.
    bool IsQuestionOffered() const;
    void validatePanels();
    void BuildAvailablePanels();
    void UpdateAddPanelButton();
    void ShowPanelLists();
    void SetRowHeights(QTableView* view);
    void PopulateAssayControlSets();
    void PopulateUseAssayControlOption();
    void PopulateAssayControlSetName();
    void CheckAndPopulateIntegratedRunUIElements();
    void ConnectAcsCombo();
    // The ACS combo's current text through the ACS validator (shows or hides its error button).
    bool ValidateAcsCombo();
    // The warning box of a field: the message, first taken from the manager's warning when empty.
    void ShowFieldWarning(const QString& title, QString& message, const QString& recorded);

    IPageHost& m_host;
    QWidget* m_pMainWidget;
    std::unique_ptr<Ui::DlgAdditionalInfoWidget> m_pUi;
    // The faces of the assay parameter set editing manager that the page uses.
    IApsDocument& m_apsDocument;
    IApsFlags& m_apsFlags;
    IApsChanges& m_apsChanges;
    IApsPanels& m_apsPanels;
    IAssayControlSetManager& m_acsManager;

    QStringList m_availablePanels;
    QStringList m_selectedPanels;
    QStringList m_newPanels;
    QStringList m_pickedAvailable;
    QStringList m_pickedSelected;
    std::unique_ptr<CustomTableModel> m_pAvailableModel;
    std::unique_ptr<CustomTableModel> m_pSelectedModel;

    QString m_strUIDMessage;
    QString m_strAuthorMessage;
    QString m_strAPSNameMessage;
    QString m_strFileNameMessage;
    QString m_strNewPanelNameMessage;
    QString m_strCommentMessage;

    bool m_bCommentValid = false;
    bool m_bAPSNameValid = false;
    bool m_bFileNameValid = false;
    bool m_bUIDValid = false;
    bool m_bAuthorValid = false;
    bool m_bNewPanelNameValid = false;
    bool m_bPanelListValid = false;

    bool m_bAnswered = false;
    // After a reset the fields hold the texts of the set edited before: the next refresh reads
    // them from the edited set, as a show does, so that no save writes them into another set.
    bool m_bFieldsFromModel = true;
    bool m_bACSListFilled = false;
    QString m_strACSPattern;
    QString m_strACSMessage;
    std::unique_ptr<CAcsNameValidator> m_pACSPatternValidator;
    std::unique_ptr<validators_editor::CZELValidator> m_pACSValidator;

    QByteArray m_leftGroupBoxGeometry;
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_comboConnection;
};
} // namespace AcsEditor
