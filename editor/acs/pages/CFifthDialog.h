#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class FifthWidget;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class CFifthDialogHelper;
class IPageHost;
struct CPageContext;

// The overview page of the assay control set guided tour (step 4): every setting of the earlier
// steps on one page, each editable in place. The checks belong to its CFifthDialogHelper; the
// page adds the package warning and its answers to the frame. The form is built at the first
// Populate.
class CFifthDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent,
    // the frame's main widget, which also parents the page's message boxes.
    // The page over its context (the frame and the assay control set manager).
    CFifthDialog(const CPageContext& context, QWidget* parent);
    ~CFifthDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // The page's checks; null before the first Populate.
    CFifthDialogHelper* GetHelper() const { return m_pFieldChecker.get(); }

private slots:
    void on_DataChanged();
    void on_m_warnBtnICName_clicked();
    void on_m_warnBtnICID_clicked();
    void on_m_warnBtnAppName_clicked();
    void on_m_warnBtnProtocol_clicked();
    void on_m_warnBtnEluateVolume_clicked();

private:
    void Initialize();

    IPageHost& m_host;
    QWidget* m_pMainWidget;
    IAssayControlSetManager& m_manager;
    std::unique_ptr<Ui::FifthWidget> m_pUi;
    std::unique_ptr<CFifthDialogHelper> m_pFieldChecker;
    QString m_strPackageMessage;
};
} // namespace AcsEditor
