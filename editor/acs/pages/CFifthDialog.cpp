#include "CFifthDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CFifthDialog::CFifthDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CFifthDialog"), this), 0, Qt::AlignCenter);
}

void CFifthDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CFifthDialog::GetTitle() const
{
    return tr("Overview");
}

QString CFifthDialog::GetHelpText() const
{
    return QString();
}

bool CFifthDialog::IsValid()
{
    return true;
}

bool CFifthDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor
