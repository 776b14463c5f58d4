#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CProcessManager;
class QAbstractButton;
class QButtonGroup;

namespace Ui
{
class FirstWidget;
}

namespace AcsEditor
{
class IPageHost;
struct CPageContext;

// The application package page (step 0 of both work flows): the package under which the
// instrument's touchscreen lists the edited definition, chosen from the known packages, typed as a
// new one, or the package "Others". It works on the edited definition and the known packages of
// the running work flow's manager, which the frame hands it. The radio choice lives only here; the
// definition stores the resulting package text.
class CFirstDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // The page over its context; it starts with the assay control set manager as the manager of
    // the edited definition and its known packages (SetProcessManager changes it). parent: its Qt
    // parent.
    CFirstDialog(const CPageContext& context, QWidget* parent);
    ~CFirstDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // The manager of the running work flow: the assay control set manager or the assay parameter
    // set editing manager (not owned; it outlives the page).
    void SetProcessManager(CProcessManager& processManager);
    CProcessManager& GetProcessManager() const;

signals:
    void DataChanged();

private slots:
    void OnRadioButtonClicked(QAbstractButton* button);
    // Slots of the form, connected by their names.
    void on_SelectPackageCombo_currentIndexChanged(int index);
    void on_NewPackageLineEdit_textChanged();
    void on_WarningButtonSelectPackage_clicked();
    void on_WarningButtonNewPackage_clicked();

private:
    // Connected to DataChanged (a plain member, so that the form's connection by names leaves it
    // alone).
    void on_DataChanged();
    void Initialize();
    bool IsApsWorkFlow() const;
    void PopulateCategoryCombo(int mode);
    void UpdateAllRadioButtonFonts();
    void UpdateEnabledStates();
    void UpdateWarningLabels();
    bool IsPackageBroken() const;
    // The new package field holds a keyword or other than Latin characters (never stored).
    bool IsTypedPackageRefused() const;
    // The combo shows a keyword (never stored).
    bool IsChosenPackageRefused() const;
    // A refused entry stores nothing; the frame refreshes the page, its footer and markers.
    void TellFrameOfRefusal();
    QString GetSelectedPackage() const;
    bool SaveDataToModel();
    void ConnectFillSignals(bool connected);
    // Fills an empty message from the package's rule (or the fallback) and shows it in a box.
    void ShowPackageWarning(QString& message, const QString& fallback, const QString& title);

    std::unique_ptr<Ui::FirstWidget> m_pUi;
    IPageHost& m_host;
    std::reference_wrapper<CProcessManager> m_processManager;
    QButtonGroup* m_pButtonGroup = nullptr;
    QString m_strNewPackageMessage;
    QString m_strSelectPackageMessage;
    // The page fills its controls: nothing it does counts as the user's entry.
    bool m_bFilling = false;
};
} // namespace AcsEditor
