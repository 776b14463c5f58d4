#include "COptionsPage.h"

#include "ValidatorOptions.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "console/contract/IOption.h"
#include "platform/klog/CMethodTrace.h"

#include <QVBoxLayout>

namespace ChecksumValidator
{
COptionsPage::COptionsPage(IOption* pOptions, QWidget* pParent) : QWidget(pParent), m_pOptions(pOptions)
{
    setObjectName(QStringLiteral("COptionsPage"));
    auto* pGroup = new CGBToplevel(this);
    pGroup->setObjectName(QStringLiteral("grpShowDetails"));
    pGroup->setProperty("StyleID", QStringLiteral("GBtoplevel"));
    pGroup->setTitle(tr("Show Details"));
    pGroup->SetFillBoxColor(QColor(217, 217, 217));

    const auto makeCheckBox = [this, pGroup](const char* name, const QString& text, const char* option) {
        auto* pCheckBox = new CZELCheckBox(pGroup);
        pCheckBox->setObjectName(QLatin1String(name));
        pCheckBox->setText(text);
        pCheckBox->setChecked(m_pOptions->GetOption(QLatin1String(option)).toBool());
        return pCheckBox;
    };
    m_pCreated = makeCheckBox("m_pCreated", tr("Date &created"), ValidatorOptions::kShowCreated);
    m_pModified = makeCheckBox("m_pModified", tr("Date &modified"), ValidatorOptions::kShowModified);
    m_pRead = makeCheckBox("m_pRead", tr("Date &read"), ValidatorOptions::kShowRead);
    m_pStatus = makeCheckBox("m_pStatus", tr("Data &status"), ValidatorOptions::kShowStatus);

    auto* pGroupLayout = new QVBoxLayout(pGroup);
    pGroupLayout->setContentsMargins(12, 24, 12, 12);
    for (CZELCheckBox* pCheckBox : {m_pCreated, m_pModified, m_pRead, m_pStatus})
        pGroupLayout->addWidget(pCheckBox);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addStretch();
}

COptionsPage::~COptionsPage() = default;

void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowCreated), m_pCreated->isChecked());
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowModified), m_pModified->isChecked());
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowRead), m_pRead->isChecked());
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowStatus), m_pStatus->isChecked());
}

} // namespace ChecksumValidator

#include "moc_COptionsPage.cpp"
