#include "CAPSAssayOutput.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSAssayOutput::CAPSAssayOutput(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSAssayOutput"), this), 0, Qt::AlignCenter);
}

void CAPSAssayOutput::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSAssayOutput::GetTitle() const
{
    return m_pHost->IsGuidedNew() ? tr("Assay Output") : tr("Output/Dyes");
}

QString CAPSAssayOutput::GetHelpText() const
{
    return QString();
}

bool CAPSAssayOutput::IsValid()
{
    return true;
}

bool CAPSAssayOutput::IsButtonShown(int button) const
{
    if (button == ButtonNext || button == ButtonBack)
        return m_pHost->IsGuidedNew();
    return (button == ButtonFinish || button == ButtonSave) && m_pHost->IsEditingExisting();
}

void CAPSAssayOutput::ClearSelection()
{
    // No choices yet.
}

void CAPSAssayOutput::RestoreDataFromBackup()
{
    // Nothing saved yet.
}
} // namespace AcsEditor
