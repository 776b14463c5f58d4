#include "CFirstDialog.h"

#include "editor/model/aps/CProcessManager.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CFirstDialog::CFirstDialog(IPageHost* host, CProcessManager* processManager, QWidget* parent)
    : QWidget(parent), m_pHost(host), m_pProcessManager(processManager)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CFirstDialog"), this), 0, Qt::AlignCenter);
}

void CFirstDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CFirstDialog::GetTitle() const
{
    return tr("Application");
}

QString CFirstDialog::GetHelpText() const
{
    // The assay parameter set editing manager has a process kind of its own.
    if (m_pProcessManager && m_pProcessManager->GetProcessKind() != CProcessManager::kDefaultProcessKind)
        return tr("<html>The APS will be displayed in the Ondrivo touchscreen under the selected application "
                  "package.<br>Either an existing application package can be chosen or a new package can be "
                  "entered.<p></p>If the APS should be listed under a new application package, enter a name for the "
                  "package. If the APS should be listed in the application package \"Others\", select "
                  "\"Others\".</html>");
    return tr("<html>The ACS will be displayed in the Ondrivo touchscreen under the selected application "
              "package.<br>Either an existing application package can be chosen or a new package can be "
              "entered.<p></p>If the ACS should be listed under a new application package, enter a name for the "
              "package. If the ACS should be listed in the application package \"Others\", select "
              "\"Others\".</html>");
}

bool CFirstDialog::IsValid()
{
    return true;
}

bool CFirstDialog::IsButtonShown(int button) const
{
    return button == ButtonNext;
}

void CFirstDialog::SetProcessManager(CProcessManager* processManager)
{
    m_pProcessManager = processManager;
}

CProcessManager* CFirstDialog::GetProcessManager() const
{
    return m_pProcessManager;
}
} // namespace AcsEditor
