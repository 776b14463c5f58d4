#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

#include <memory>

namespace Ui
{
class DlgProcessSelection;
}

namespace AcsEditor
{
class IPageHost;
struct CPageContext;

// The editor's starting point (step 17): the user chooses the assay control set or the assay
// parameter set work flow, and the frame starts it at once. The page holds no data and offers no
// footer button.
class CProcessSelectionDlg : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page and starts the work flows (not owned; it outlives the
    // page); parent: its Qt parent.
    CProcessSelectionDlg(const CPageContext& context, QWidget* parent);
    ~CProcessSelectionDlg() override;

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    const char* GetTracerCategory() const override { return "ProcessDefinition"; }

public slots:
    void OnACSProcessSelected();
    void OnAPSProcessSelected();

private:
    std::unique_ptr<Ui::DlgProcessSelection> m_pUi;
    IPageHost& m_host;
};
} // namespace AcsEditor
