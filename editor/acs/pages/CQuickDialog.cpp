#include "CQuickDialog.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CQuickDialog::CQuickDialog(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CQuickDialog"), this), 0, Qt::AlignCenter);
}

void CQuickDialog::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CQuickDialog::GetTitle() const
{
    // The name of the edited set; a new set has none.
    return QString();
}

QString CQuickDialog::GetHelpText() const
{
    return QString();
}

bool CQuickDialog::IsValid()
{
    return true;
}

bool CQuickDialog::IsButtonShown(int button) const
{
    if (button == ButtonSave)
        return m_pHost->IsEditingExisting();
    return button == ButtonFinish;
}
} // namespace AcsEditor
