#include "CThirdDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CThirdDialog::CThirdDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CThirdDialog"), this), 0, Qt::AlignCenter);
}

void CThirdDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CThirdDialog::GetTitle() const
{
    return tr("Elution Volume");
}

QString CThirdDialog::GetHelpText() const
{
    return QString();
}

bool CThirdDialog::IsValid()
{
    return true;
}

bool CThirdDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor
