#include "CAPSEditProcessAssaySetup1.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSEditProcessAssaySetup1::CAPSEditProcessAssaySetup1(IPageHost* host, QWidget* parent)
    : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSEditProcessAssaySetup1"), this), 0, Qt::AlignCenter);
}

void CAPSEditProcessAssaySetup1::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSEditProcessAssaySetup1::GetTitle() const
{
    return tr("Output/Dyes");
}

QString CAPSEditProcessAssaySetup1::GetHelpText() const
{
    return QString();
}

bool CAPSEditProcessAssaySetup1::IsValid()
{
    return true;
}

bool CAPSEditProcessAssaySetup1::IsButtonShown(int button) const
{
    if (button == ButtonBack)
        return !m_pHost->IsEditingExisting();
    return button == ButtonFinish || button == ButtonSave;
}

void CAPSEditProcessAssaySetup1::RestoreDataFromBackup()
{
    // Nothing saved yet.
}
} // namespace AcsEditor
