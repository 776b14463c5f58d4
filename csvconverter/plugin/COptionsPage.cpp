#include "COptionsPage.h"

#include "CsvConverterOptions.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "console/contract/IOption.h"
#include "core/procevent/CProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace CsvConverter
{
namespace
{
const QColor FillColour(217, 217, 217);
}

COptionsPage::COptionsPage(IOption* pPluginOptions, QWidget* pParent) : QWidget(pParent), m_pOptions(pPluginOptions)
{
    setObjectName(QStringLiteral("COptionsPage"));
    auto* pPageLayout = new QVBoxLayout(this);
    pPageLayout->setContentsMargins(8, 12, 0, 0);
    pPageLayout->setSpacing(5);

    auto* pCsvGroup = new CGBToplevel(this);
    pCsvGroup->setObjectName(QStringLiteral("grpCsvOptions"));
    pCsvGroup->setTitle(tr("CSV Options"));
    pCsvGroup->SetFillBoxColor(FillColour);
    auto* pGrid = new QGridLayout(pCsvGroup);
    pGrid->setContentsMargins(9, 13, 9, 8);
    pGrid->setSpacing(4);
    CreateLineEdit(tr("File &extension"), m_pExtension, CsvConverterOptions::kFileExtension, pGrid, pCsvGroup);
    CreateLineEdit(tr("Field &delimiter"), m_pDelimiter, CsvConverterOptions::kFieldDelimiter, pGrid, pCsvGroup);
    m_pExtension->setObjectName(QStringLiteral("m_pExtension"));
    m_pDelimiter->setObjectName(QStringLiteral("m_pDelimiter"));
    m_pDelimiter->setMaxLength(1);
    pPageLayout->addWidget(pCsvGroup);
    pPageLayout->addItem(new QSpacerItem(10, 9, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* pDetailsGroup = new CGBToplevel(this);
    pDetailsGroup->setObjectName(QStringLiteral("grpShowDetails"));
    pDetailsGroup->setTitle(tr("Show Details"));
    pDetailsGroup->SetFillBoxColor(FillColour);
    auto* pDetails = new QVBoxLayout(pDetailsGroup);
    pDetails->setContentsMargins(8, 10, 0, 0);
    pDetails->setSpacing(3);
    const auto option = [this](const char* name) { return m_pOptions->GetOption(QLatin1String(name)).toBool(); };
    CreateCheckBox(tr("Date &created"), m_pCreated, option(CsvConverterOptions::kShowCreated), pDetails, pDetailsGroup);
    CreateCheckBox(tr("Date &modified"), m_pModified, option(CsvConverterOptions::kShowModified), pDetails,
                   pDetailsGroup);
    CreateCheckBox(tr("Date &read"), m_pRead, option(CsvConverterOptions::kShowRead), pDetails, pDetailsGroup);
    CreateCheckBox(tr("Data &status"), m_pStatus, option(CsvConverterOptions::kShowStatus), pDetails, pDetailsGroup);
    m_pCreated->setObjectName(QStringLiteral("m_pCreated"));
    m_pModified->setObjectName(QStringLiteral("m_pModified"));
    m_pRead->setObjectName(QStringLiteral("m_pRead"));
    m_pStatus->setObjectName(QStringLiteral("m_pStatus"));
    pDetails->addItem(new QSpacerItem(20, 148, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pPageLayout->addWidget(pDetailsGroup);
}

COptionsPage::~COptionsPage() = default;

void COptionsPage::CreateLineEdit(const QString& label, CZELLineEdit*& pEdit, const char* option, QGridLayout* pLayout,
                                  QWidget* pParent)
{
    const int row = pLayout->count() / 2; // each row holds a label and its edit
    auto* pLabel = new QLabel(label, pParent);
    pEdit = new CZELLineEdit(pParent);
    pEdit->setText(m_pOptions->GetOption(QLatin1String(option)).toString());
    pEdit->setMinimumHeight(19);
    pLabel->setBuddy(pEdit);
    pLayout->addWidget(pLabel, row, 0);
    pLayout->addWidget(pEdit, row, 1);
}

void COptionsPage::CreateCheckBox(const QString& text, CZELCheckBox*& pCheckBox, bool checked, QLayout* pLayout,
                                  QWidget* pParent)
{
    pCheckBox = new CZELCheckBox(pParent);
    pCheckBox->setText(text);
    pCheckBox->setChecked(checked);
    pLayout->addWidget(pCheckBox);
}

void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kFileExtension), m_pExtension->text());
    const QChar delimiter = CsvConverterOptions::DelimiterOf(m_pDelimiter->text());
    if (CsvConverterOptions::IsUsableDelimiter(delimiter)) {
        m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter), QString(delimiter));
    } else {
        const QString kept = m_pOptions->GetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter)).toString();
        GetTracer().Warn("Field delimiter '%s' refused; '%s' stays",
                         CKTracer::Printable(m_pDelimiter->text()).constData(), CKTracer::Printable(kept).constData());
        CProcEvent event(CsvConverterCodes::DELIMITER_REFUSED, WARNING, m_pDelimiter->text(), kept);
        ShowProcEventMessage(this, event, QString());
        m_pDelimiter->setText(kept);
    }
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowCreated), m_pCreated->isChecked());
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowModified), m_pModified->isChecked());
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowRead), m_pRead->isChecked());
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowStatus), m_pStatus->isChecked());
}

} // namespace CsvConverter

#include "moc_COptionsPage.cpp"
