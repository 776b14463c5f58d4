#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class QuickWidget;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class CFifthDialogHelper;
class CSixthDialogHelper;
class IPageHost;
struct CPageContext;

// The quick page of the assay control set editor (step 6, where quick mode starts): the overview
// and the basic information on one page, checked by the two pages' helpers over this page's own
// controls. It adds one rule (a set saved again unchanged under its own file name needs a
// comment) and opens the history of a set loaded from a file. The form is built at construction.
class CQuickDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent,
    // the frame's main widget, which also parents the page's message boxes.
    // The page over its context (the frame and the assay control set manager).
    CQuickDialog(const CPageContext& context, QWidget* parent);
    ~CQuickDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

private slots:
    void on_FifthDataChanged();
    void on_SixthDataChanged();
    void on_m_btnHistory_clicked();
    void on_ACSNameDataChanged();
    void on_FileNameDataChanged();
    void on_AuthorDataChanged();
    void on_m_warnBtnICName_clicked();
    void on_m_warnBtnICID_clicked();
    void on_m_warnBtnAppName_clicked();
    void on_m_warnBtnProtocol_clicked();
    void on_m_warnBtnEluateVolume_clicked();
    void on_WarningButtonComment_clicked();
    void on_WarningButtonFileName_clicked();
    void on_WarningButtonACSName_clicked();
    void on_WarningButtonAuthor_clicked();

private:
    // A basic information field changed: saved when its text passes the Latin-only check; the
    // frame refreshes in every case.
    void OnBasicInfoChanged(QWidget* field, QWidget* button, QString& message);
    bool IsEditedSetLoaded() const;

    IPageHost& m_host;
    QWidget* m_pMainWidget;
    std::unique_ptr<Ui::QuickWidget> m_pUi;
    std::unique_ptr<CFifthDialogHelper> m_pFifthHelper;
    std::unique_ptr<CSixthDialogHelper> m_pSixthHelper;
    IAssayControlSetManager& m_manager;
    QString m_strCommentMessage;
    QString m_strACSNameMessage;
    QString m_strFileNameMessage;
    QString m_strAuthorMessage;
    QString m_strPackageMessage;
};
} // namespace AcsEditor
