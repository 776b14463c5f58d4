#include "CFourthDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CFourthDialog::CFourthDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CFourthDialog"), this), 0, Qt::AlignCenter);
}

void CFourthDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CFourthDialog::GetTitle() const
{
    return tr("Internal Control");
}

QString CFourthDialog::GetHelpText() const
{
    return QString();
}

bool CFourthDialog::IsValid()
{
    return true;
}

bool CFourthDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor
