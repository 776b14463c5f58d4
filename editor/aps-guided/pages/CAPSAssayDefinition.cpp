#include "CAPSAssayDefinition.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSAssayDefinition::CAPSAssayDefinition(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSAssayDefinition"), this), 0, Qt::AlignCenter);
}

void CAPSAssayDefinition::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSAssayDefinition::GetTitle() const
{
    return tr("Assay Definition");
}

QString CAPSAssayDefinition::GetHelpText() const
{
    return QString();
}

bool CAPSAssayDefinition::IsValid()
{
    return true;
}

bool CAPSAssayDefinition::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

void CAPSAssayDefinition::ClearSelection()
{
    // No choices yet.
}
} // namespace AcsEditor
