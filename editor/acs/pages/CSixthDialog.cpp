#include "CSixthDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CSixthDialog::CSixthDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CSixthDialog"), this), 0, Qt::AlignCenter);
}

void CSixthDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CSixthDialog::GetTitle() const
{
    return tr("Basic Info");
}

QString CSixthDialog::GetHelpText() const
{
    return QString();
}

bool CSixthDialog::IsValid()
{
    return true;
}

bool CSixthDialog::IsButtonShown(int button) const
{
    return button == ButtonBack || button == ButtonFinish;
}
} // namespace AcsEditor
