#include "CAPSQuantificationStd.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSQuantificationStd::CAPSQuantificationStd(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSQuantificationStd"), this), 0, Qt::AlignCenter);
}

void CAPSQuantificationStd::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSQuantificationStd::GetTitle() const
{
    return tr("Assay Standards");
}

QString CAPSQuantificationStd::GetHelpText() const
{
    return QString();
}

bool CAPSQuantificationStd::IsValid()
{
    return true;
}

bool CAPSQuantificationStd::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

void CAPSQuantificationStd::AdjustQuantificationStandardTabs()
{
    // No tabs yet.
}
} // namespace AcsEditor
