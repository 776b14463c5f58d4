#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

#include <memory>

namespace Ui
{
class ThirdWidget;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class IPageHost;
struct CPageContext;

// The elution volume page of the assay control set guided tour (step 2): the default elution
// volume among those the chosen protocol offers, and whether it may be changed when a batch is
// queued. Each click writes both at once into the edited set; a warning button shows when the
// protocol offers no volume.
class CThirdDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    class ElutionVolumeTableModel;

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    // The page over its context (the frame and the assay control set manager).
    CThirdDialog(const CPageContext& context, QWidget* parent);
    ~CThirdDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // The text a volume of the protocol is shown with: the volume, a blank, the micro sign, "l" and
    // two blanks.
    static QString VolumeDisplayText(const QString& volume);

private slots:
    // Slot of the form, connected by its name.
    void on_WarningButton_clicked();

private:
    void Initialize();
    void PopulateEluateVolumeList();
    bool SaveDataToModel();
    void UpdateWarningLabel();
    // Connected to the check box's and the table's clicks.
    void on_DataChanged();

    std::unique_ptr<Ui::ThirdWidget> m_pUi;
    IPageHost& m_host;
    IAssayControlSetManager& m_manager;
    std::unique_ptr<ElutionVolumeTableModel> m_pTableModel;
};
} // namespace AcsEditor
