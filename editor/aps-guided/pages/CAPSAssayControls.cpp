#include "CAPSAssayControls.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSAssayControls::CAPSAssayControls(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSAssayControls"), this), 0, Qt::AlignCenter);
}

void CAPSAssayControls::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSAssayControls::GetTitle() const
{
    return tr("Assay Controls");
}

QString CAPSAssayControls::GetHelpText() const
{
    return QString();
}

bool CAPSAssayControls::IsValid()
{
    return true;
}

bool CAPSAssayControls::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

void CAPSAssayControls::ClearSelection()
{
    // No choices yet.
}
} // namespace AcsEditor
