/*
 * Fills the widgets of the options page from the plug-in's options when the page is made, and
 * writes them back only when OnApply runs. Until then an edit lives in the widgets alone, so a
 * page that is dropped without OnApply changes nothing. The option object is the only store, and
 * both directions use the keys of CsvConverterOptions. The delimiter is the one value that is
 * checked on the way back.
 */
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

#include "ui_COptionsPage.h"

namespace CsvConverter
{
namespace
{
const QColor FillColour(217, 217, 217);
}

COptionsPage::COptionsPage(IOption* pPluginOptions, QWidget* pParent)
    : QWidget(pParent), m_pUi(std::make_unique<Ui::COptionsPage>()), m_pOptions(pPluginOptions)
{
    m_pUi->setupUi(this);
    m_pUi->grpCsvOptions->SetFillBoxColor(FillColour);
    m_pUi->grpShowDetails->SetFillBoxColor(FillColour);
    // The stored delimiter goes into the field unchecked; OnApply judges whatever the field holds
    // by then.
    const auto text = [this](const char* name) { return m_pOptions->GetOption(QLatin1String(name)).toString(); };
    m_pUi->m_pExtension->setText(text(CsvConverterOptions::kFileExtension));
    m_pUi->m_pDelimiter->setText(text(CsvConverterOptions::kFieldDelimiter));
    const auto option = [this](const char* name) { return m_pOptions->GetOption(QLatin1String(name)).toBool(); };
    m_pUi->m_pCreated->setChecked(option(CsvConverterOptions::kShowCreated));
    m_pUi->m_pModified->setChecked(option(CsvConverterOptions::kShowModified));
    m_pUi->m_pRead->setChecked(option(CsvConverterOptions::kShowRead));
    m_pUi->m_pStatus->setChecked(option(CsvConverterOptions::kShowStatus));
}

COptionsPage::~COptionsPage() = default;

// A refused delimiter does not stop the rest: the extension before it and the four column flags
// after it are stored in either case.
void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kFileExtension), m_pUi->m_pExtension->text());
    // Just the first character counts: the text ";x" stores ";", and an empty field gives NUL,
    // which is refused.
    const QChar delimiter = CsvConverterOptions::DelimiterOf(m_pUi->m_pDelimiter->text());
    if (CsvConverterOptions::IsUsableDelimiter(delimiter)) {
        m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter), QString(delimiter));
    } else {
        // The option has not been touched at this point, so it still holds the value that the log,
        // the message and the field show.
        const QString kept = m_pOptions->GetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter)).toString();
        GetTracer().Warn("Field delimiter '%s' refused; '%s' stays",
                         CKTracer::Printable(m_pUi->m_pDelimiter->text()).constData(),
                         CKTracer::Printable(kept).constData());
        CProcEvent event(CsvConverterCodes::DELIMITER_REFUSED, WARNING, m_pUi->m_pDelimiter->text(), kept);
        ShowProcEventMessage(this, event, QString());
        // Puts the stored value back so that the page does not go on showing a delimiter that is
        // not in force.
        m_pUi->m_pDelimiter->setText(kept);
    }
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowCreated), m_pUi->m_pCreated->isChecked());
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowModified), m_pUi->m_pModified->isChecked());
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowRead), m_pUi->m_pRead->isChecked());
    m_pOptions->SetOption(QLatin1String(CsvConverterOptions::kShowStatus), m_pUi->m_pStatus->isChecked());
}

} // namespace CsvConverter

#include "moc_COptionsPage.cpp"
