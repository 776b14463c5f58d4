#include "CAPSEditProcessAssaySetup2.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSEditProcessAssaySetup2::CAPSEditProcessAssaySetup2(IPageHost* host, QWidget* parent)
    : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSEditProcessAssaySetup2"), this), 0, Qt::AlignCenter);
}

void CAPSEditProcessAssaySetup2::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSEditProcessAssaySetup2::GetTitle() const
{
    return tr("Assay/Sample/MM");
}

QString CAPSEditProcessAssaySetup2::GetHelpText() const
{
    return QString();
}

bool CAPSEditProcessAssaySetup2::IsValid()
{
    return true;
}

bool CAPSEditProcessAssaySetup2::IsButtonShown(int button) const
{
    return (button == ButtonFinish || button == ButtonSave) && m_pHost->IsEditingExisting();
}

void CAPSEditProcessAssaySetup2::ClearSelection()
{
    // No choices yet.
}

void CAPSEditProcessAssaySetup2::SetSelectedPackage(const QString& package)
{
    m_strSelectedPackage = package;
}

bool CAPSEditProcessAssaySetup2::HasSelectedPackage() const
{
    return !m_strSelectedPackage.isEmpty();
}
} // namespace AcsEditor
