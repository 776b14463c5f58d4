#pragma once

#include "editor/frame/contract/IPage.h"

#include <QWidget>

class CProcessManager;

namespace AcsEditor
{
class IPageHost;

// The application package page (step 0 of both work flows). Its body is still to come: the page
// shows its name, is always valid and offers the footer buttons of its step. It works on the
// packages of the running work flow's manager, which the frame hands it.
class CFirstDialog : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); processManager: the
    // manager of the edited definition and its known packages (not owned); parent: its Qt parent.
    CFirstDialog(IPageHost* host, CProcessManager* processManager, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // The manager of the running work flow: the assay control set manager or the assay parameter
    // set editing manager (not owned).
    void SetProcessManager(CProcessManager* processManager);
    CProcessManager* GetProcessManager() const;

private:
    [[maybe_unused]] IPageHost* m_pHost;
    CProcessManager* m_pProcessManager;
};
} // namespace AcsEditor
