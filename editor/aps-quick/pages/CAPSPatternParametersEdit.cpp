#include "CAPSPatternParametersEdit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AcsEditor
{
CAPSPatternParametersEdit::CAPSPatternParametersEdit(IPageHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CAPSPatternParametersEdit"), this), 0, Qt::AlignCenter);
}

void CAPSPatternParametersEdit::Populate(int /*mode*/)
{
    // Nothing to fill yet: the first call completes the initialisation.
    SetInitialized(true);
}

QString CAPSPatternParametersEdit::GetTitle() const
{
    return tr("Output Pattern");
}

QString CAPSPatternParametersEdit::GetHelpText() const
{
    return QString();
}

bool CAPSPatternParametersEdit::IsValid()
{
    return true;
}

bool CAPSPatternParametersEdit::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack || button == ButtonFinish || button == ButtonSave;
}

void CAPSPatternParametersEdit::Reset()
{
    // No working pattern yet.
}
} // namespace AcsEditor
