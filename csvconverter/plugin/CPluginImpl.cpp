/*
 * Presents the CSV converter to the console: its identity and texts, its option defaults, its
 * window and its options page. The plug-in object is itself the option store, so it passes itself
 * to the window and to the options page as their plug-in options. Settings are read over the
 * defaults given in the constructor, and the delimiter is checked right after that. The window is
 * built late, inside a lazy page, and so sees the options as they are at that time.
 */
#include "CPluginImpl.h"

#include "CMainWindow.h"
#include "COptionsPage.h"
#include "CsvConverterOptions.h"
#include "console/contract/PluginIds.h"
#include "console/lazypage/CLazyPage.h"
#include "platform/klog/CKTracer.h"

namespace CsvConverter
{

// The keys set here are the ones the options page reads and writes. The delimiter is held as a
// one-character string because DelimiterOf takes the first character of the option's text.
CPluginImpl::CPluginImpl()
    : CPluginBase({QStringLiteral(":/Images/CVSExchange_active.png"),
                   QStringLiteral(":/Images/CVSExchange_enabled.png"),
                   QStringLiteral(":/Images/CVSExchange_disabled.png")},
                  {
                      {CsvConverterOptions::kFileExtension, QStringLiteral("csv")},
                      {CsvConverterOptions::kFieldDelimiter, QString(QChar(CsvConverterOptions::kDefaultDelimiter))},
                      {CsvConverterOptions::kShowCreated, false},
                      {CsvConverterOptions::kShowModified, true},
                      {CsvConverterOptions::kShowRead, false},
                      {CsvConverterOptions::kShowStatus, false},
                  })
{}

CPluginImpl::~CPluginImpl() = default;

void CPluginImpl::ReadFromSettings(QSettings& settings)
{
    // The base class has to read first; the check below would otherwise judge the value from
    // before the read.
    CPluginBase::ReadFromSettings(settings);
    const QVariant delimiter = GetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter));
    if (!CsvConverterOptions::IsUsableDelimiter(CsvConverterOptions::DelimiterOf(delimiter))) {
        GetTracer().Warn("The stored field delimiter '%s' cannot be used; ';' is used instead",
                         CKTracer::Printable(delimiter.toString()).constData());
        // Replaces the value among the options, so later readers get ';' without a check of their
        // own.
        SetOption(QLatin1String(CsvConverterOptions::kFieldDelimiter),
                  QString(QChar(CsvConverterOptions::kDefaultDelimiter)));
    }
}

const char* CPluginImpl::GetName() const
{
    return "CsvConverterPlugin";
}

QUuid CPluginImpl::GetId() const
{
    return QUuid(PluginIds::kCsvConverter);
}

QString CPluginImpl::GetCaption() const
{
    return tr("CSV Conversion");
}

QString CPluginImpl::GetShortcut() const
{
    return QStringLiteral("Ctrl+C");
}

QString CPluginImpl::GetToolTip() const
{
    return tr("Opens %1 Plugin").arg(GetCaption());
}

QWidget* CPluginImpl::GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    // The QPointer turns null when the page is destroyed, so a later call makes a new page instead
    // of returning a dangling pointer. While the page lives, further calls return it and ignore
    // their arguments.
    if (!m_pPage) {
        // The lambda keeps the console options and the manager as plain pointers and uses them
        // when it builds the window, so both must still exist then.
        m_pPage = new CLazyPage([this, consoleOptions, manager](
                                    QWidget* pPage) { return new CMainWindow(consoleOptions, this, pPage, manager); },
                                CLazyPage::ActivationRule(GetId()), parent);
    }
    return m_pPage;
}

QWidget* CPluginImpl::GetOptionsPage(QWidget* parent)
{
    // Each call makes a new page, which belongs to the given parent.
    return new COptionsPage(this, parent);
}

QString CPluginImpl::GetInfoText() const
{
    return tr("<html><b>File Extension</b><br>Allows all files with the configured file extension to be identified as "
              "a <b>*.csv</b> file and displayed in the \"CSV Conversion\" tool.<br><br><b>Field Delimiter</b><br>"
              "Allows the field delimiter to be configured for <b>*.csv</b> files.<br><br><b>Date Created</b><br>"
              "Option to display the file creation date.<br><br><b>Date Modified</b><br>Option to display the file "
              "modification date.<br><br><b>Date Read</b><br>Option to display the file access date.<br><br><b>Data "
              "Status</b><br>Option to validate the listed files and display the validation result.</html>");
}

} // namespace CsvConverter

#include "moc_CPluginImpl.cpp"
