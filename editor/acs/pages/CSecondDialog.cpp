#include "CSecondDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CSecondDialog::CSecondDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CSecondDialog"), this), 0, Qt::AlignCenter);
}

void CSecondDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CSecondDialog::GetTitle() const
{
    return tr("Protocol");
}

QString CSecondDialog::GetHelpText() const
{
    return QString();
}

bool CSecondDialog::IsValid()
{
    return true;
}

bool CSecondDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor
