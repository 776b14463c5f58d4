#include "CFirstDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CFirstDialog::CFirstDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CFirstDialog"), this), 0, Qt::AlignCenter);
}

void CFirstDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CFirstDialog::GetTitle() const
{
    return tr("Application");
}

QString CFirstDialog::GetHelpText() const
{
    return QString();
}

bool CFirstDialog::IsValid()
{
    return true;
}

bool CFirstDialog::IsButtonShown(int button) const
{
    return button == ButtonNext;
}
} // namespace AcsEditor
