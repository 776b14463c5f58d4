#include "CAPSSampleInput.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSSampleInput::CAPSSampleInput(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSSampleInput"), this), 0, Qt::AlignCenter);
}

void CAPSSampleInput::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSSampleInput::GetTitle() const
{
    return tr("Sample Input");
}

QString CAPSSampleInput::GetHelpText() const
{
    return QString();
}

bool CAPSSampleInput::IsValid()
{
    return true;
}

bool CAPSSampleInput::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

void CAPSSampleInput::ClearSelection()
{
    // No choices yet.
}
} // namespace AcsEditor
