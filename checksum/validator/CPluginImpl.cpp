/*
 * Presents the validator to the console: icons, option values, texts, the main page and the
 * options page. The plug-in passes itself as the options object to both pages, so the check boxes
 * and the list's columns work on the same values.
 */
#include "CPluginImpl.h"

#include "CMainWindow.h"
#include "COptionsPage.h"
#include "ValidatorOptions.h"
#include "console/contract/PluginIds.h"
#include "console/lazypage/CLazyPage.h"

namespace ChecksumValidator
{

// With these values the list shows "#", "File Name", "Size", "Modified" and "Status".
CPluginImpl::CPluginImpl()
    : CPluginBase({QStringLiteral(":/Images/ChecksumValidator_active.png"),
                   QStringLiteral(":/Images/ChecksumValidator_enabled.png"),
                   QStringLiteral(":/Images/ChecksumValidator_disabled.png")},
                  {
                      {ValidatorOptions::kShowCreated, false},
                      {ValidatorOptions::kShowModified, true},
                      {ValidatorOptions::kShowRead, false},
                      {ValidatorOptions::kShowStatus, true},
                  })
{}

CPluginImpl::~CPluginImpl() = default;

const char* CPluginImpl::GetName() const
{
    return "ChecksumValidatorPlugin";
}

QUuid CPluginImpl::GetId() const
{
    return QUuid(PluginIds::kChecksumValidator);
}

QString CPluginImpl::GetCaption() const
{
    return tr("Checksum Validator");
}

QString CPluginImpl::GetShortcut() const
{
    return QStringLiteral("Ctrl+V");
}

QString CPluginImpl::GetToolTip() const
{
    return tr("Opens Checksum Validator Plugin");
}

// The page is made on the first call and returned again while m_pPage is set; the arguments of
// later calls are then ignored. The window itself is built when the lazy page runs the function,
// so the captured pointers must still be valid at that time.
QWidget* CPluginImpl::GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    if (!m_pPage) {
        m_pPage = new CLazyPage([this, consoleOptions, manager](
                                    QWidget* pPage) { return new CMainWindow(consoleOptions, this, pPage, manager); },
                                CLazyPage::ActivationRule(GetId()), parent);
    }
    return m_pPage;
}

// Unlike the main page, each call makes a new widget. The parent deletes it; without a parent the
// caller must.
QWidget* CPluginImpl::GetOptionsPage(QWidget* parent)
{
    return new COptionsPage(this, parent);
}

QString CPluginImpl::GetInfoText() const
{
    return tr("<html><b>Date Created</b><br>Option to display the file creation date.<br><br><b>Date Modified</b><br>"
              "Option to display the file modification date.<br><br><b>Date Read</b><br>Option to display the file "
              "access date.<br><br><b>Data Status</b><br>Option to validate the listed files and display the "
              "validation result.</html>");
}

} // namespace ChecksumValidator

#include "moc_CPluginImpl.cpp"
