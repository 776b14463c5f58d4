#include "CAPSAdditionalInfo.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSAdditionalInfo::CAPSAdditionalInfo(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSAdditionalInfo"), this), 0, Qt::AlignCenter);
}

void CAPSAdditionalInfo::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSAdditionalInfo::GetTitle() const
{
    return m_pHost->IsGuidedNew() ? tr("Additional") : tr("File Info/Panels");
}

QString CAPSAdditionalInfo::GetHelpText() const
{
    return QString();
}

bool CAPSAdditionalInfo::IsValid()
{
    return true;
}

bool CAPSAdditionalInfo::IsButtonShown(int button) const
{
    if (button == ButtonBack)
        return m_pHost->IsGuidedNew();
    if (button == ButtonSave)
        return m_pHost->IsEditingExisting();
    return button == ButtonFinish;
}

void CAPSAdditionalInfo::ClearSelection()
{
    // No choices yet.
}

void CAPSAdditionalInfo::btnUpdateOkClicked()
{
    // No change to take over yet.
}
} // namespace AcsEditor
