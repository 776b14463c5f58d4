#include "CAPSIntegratedRun.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSIntegratedRun::CAPSIntegratedRun(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSIntegratedRun"), this), 0, Qt::AlignCenter);
}

void CAPSIntegratedRun::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSIntegratedRun::GetTitle() const
{
    return tr("Integrated Run");
}

QString CAPSIntegratedRun::GetHelpText() const
{
    return QString();
}

bool CAPSIntegratedRun::IsValid()
{
    return true;
}

bool CAPSIntegratedRun::IsButtonShown(int button) const
{
    if (button == ButtonBack)
        return m_pHost->IsGuidedNew();
    if (button == ButtonSave)
        return m_pHost->IsEditingExisting();
    return button == ButtonNext;
}

void CAPSIntegratedRun::ClearSelection()
{
    // No choices yet.
}
} // namespace AcsEditor
