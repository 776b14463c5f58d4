#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class SixthWidget;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class CSixthDialogHelper;
class IPageHost;
struct CPageContext;

// The basic information page of the assay control set guided tour (step 5, the last): the set's
// name, file name, author and comment, with the date and version the save gives. The checks
// belong to its CSixthDialogHelper; the page reacts to edits, keeps the warning texts and shows
// the warning boxes. The form is built at the first Populate.
class CSixthDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent,
    // the frame's main widget, which also parents the page's message boxes.
    // The page over its context (the frame and the assay control set manager).
    CSixthDialog(const CPageContext& context, QWidget* parent);
    ~CSixthDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    void Initialize();

private slots:
    void on_DataChanged();
    void on_CommentDataChanged();
    void on_ACSNameDataChanged();
    void on_FileNameDataChanged();
    void on_AuthorDataChanged();
    void on_WarningButtonComment_clicked();
    void on_WarningButtonFileName_clicked();
    void on_WarningButtonACSName_clicked();
    void on_WarningButtonAuthor_clicked();

private:
    IPageHost& m_host;
    QWidget* m_pMainWidget;
    IAssayControlSetManager& m_manager;
    std::unique_ptr<Ui::SixthWidget> m_pUi;
    std::unique_ptr<CSixthDialogHelper> m_pHelper;
    QString m_strCommentMessage;
    QString m_strACSNameMessage;
    QString m_strFileNameMessage;
    QString m_strAuthorMessage;
};
} // namespace AcsEditor
