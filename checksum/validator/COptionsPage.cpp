/*
 * Offers the optional columns of the file list as check boxes. The constructor loads their states
 * from the options object and OnApply writes them back, so a changed box has no effect on the
 * options before that.
 */
#include "COptionsPage.h"

#include "ValidatorOptions.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "console/contract/IOption.h"
#include "platform/klog/CMethodTrace.h"
#include "ui_COptionsPage.h"

namespace ChecksumValidator
{
COptionsPage::COptionsPage(IOption* pOptions, QWidget* pParent)
    : QWidget(pParent), m_pUi(std::make_unique<Ui::COptionsPage>()), m_pOptions(pOptions)
{
    m_pUi->setupUi(this);
    m_pUi->grpShowDetails->SetFillBoxColor(QColor(217, 217, 217));
    // Keeps the pointer to the options for OnApply as well, so the options object must outlive the
    // page.
    const auto check = [this](CZELCheckBox* pCheckBox, const char* option) {
        pCheckBox->setChecked(m_pOptions->GetOption(QLatin1String(option)).toBool());
    };
    check(m_pUi->m_pCreated, ValidatorOptions::kShowCreated);
    check(m_pUi->m_pModified, ValidatorOptions::kShowModified);
    check(m_pUi->m_pRead, ValidatorOptions::kShowRead);
    check(m_pUi->m_pStatus, ValidatorOptions::kShowStatus);
}

COptionsPage::~COptionsPage() = default;

// Writes all four values, changed or not. The pairs of box and key must match those in the
// constructor.
void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowCreated), m_pUi->m_pCreated->isChecked());
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowModified), m_pUi->m_pModified->isChecked());
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowRead), m_pUi->m_pRead->isChecked());
    m_pOptions->SetOption(QLatin1String(ValidatorOptions::kShowStatus), m_pUi->m_pStatus->isChecked());
}

} // namespace ChecksumValidator

#include "moc_COptionsPage.cpp"
