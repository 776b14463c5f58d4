#include "CAPSEditProcessAssaySetup3.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSEditProcessAssaySetup3::CAPSEditProcessAssaySetup3(IPageHost* host, QWidget* parent)
    : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSEditProcessAssaySetup3"), this), 0, Qt::AlignCenter);
}

void CAPSEditProcessAssaySetup3::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSEditProcessAssaySetup3::GetTitle() const
{
    return tr("Standards/Controls");
}

QString CAPSEditProcessAssaySetup3::GetHelpText() const
{
    return QString();
}

bool CAPSEditProcessAssaySetup3::IsValid()
{
    return true;
}

bool CAPSEditProcessAssaySetup3::IsButtonShown(int button) const
{
    return (button == ButtonFinish || button == ButtonSave) && m_pHost->IsEditingExisting();
}

void CAPSEditProcessAssaySetup3::AdjustQuantificationStandardTabs()
{
    // No tabs yet.
}

void CAPSEditProcessAssaySetup3::RestoreDataFromBackup()
{
    // Nothing saved yet.
}
} // namespace AcsEditor
