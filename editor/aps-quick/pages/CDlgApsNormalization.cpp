#include "CDlgApsNormalization.h"

#include "editor/frame/contract/IPageHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CDlgApsNormalization::CDlgApsNormalization(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CDlgApsNormalization"), this), 0, Qt::AlignCenter);
    // The page needs no data to be ready.
    SetInitialized(true);
}

void CDlgApsNormalization::Populate(int /*mode*/)
{
    // Nothing to fill yet.
}

QString CDlgApsNormalization::GetTitle() const
{
    return tr("Normalization");
}

QString CDlgApsNormalization::GetHelpText() const
{
    return QString();
}

bool CDlgApsNormalization::IsValid()
{
    return true;
}

bool CDlgApsNormalization::IsButtonShown(int button) const
{
    if (button == ButtonNext || button == ButtonBack)
        return m_pHost->IsGuidedNew();
    return (button == ButtonFinish || button == ButtonSave) && m_pHost->IsEditingExisting();
}
} // namespace AcsEditor
