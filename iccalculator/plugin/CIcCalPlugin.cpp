/*
 * Presents the calculator to the console with a fixed identity, caption, shortcut and icons, and
 * builds its window on demand. The first GetMainWindow call makes the controller, which makes the
 * main widget, and later calls return that same widget. There is no options page, and the info
 * text is an empty HTML document.
 */
#include "CIcCalPlugin.h"

#include "CIcCalcController.h"
#include "CIcCalcMainWidget.h"
#include "console/contract/PluginIds.h"

namespace IcCalculator
{

// The calculator keeps no settings.
CIcCalPlugin::CIcCalPlugin()
    : CPluginBase({QStringLiteral(":/IC-Calculator_active.png"), QStringLiteral(":/IC-Calculator_enabled.png"),
                   QStringLiteral(":/IC-Calculator_disabled.png")})
{}

CIcCalPlugin::~CIcCalPlugin() = default;

const char* CIcCalPlugin::GetName() const
{
    return "IC Calculator";
}

QUuid CIcCalPlugin::GetId() const
{
    return QUuid(PluginIds::kIcCalculator);
}

QString CIcCalPlugin::GetCaption() const
{
    return tr("IC Calculator");
}

QString CIcCalPlugin::GetShortcut() const
{
    return QStringLiteral("Ctrl+A");
}

QString CIcCalPlugin::GetToolTip() const
{
    return tr("IC Calculator");
}

QWidget* CIcCalPlugin::GetMainWindow(IOption*, IPluginManager* manager, QWidget* parent)
{
    // The QPointer turns null when Qt deletes the widget, so a stale address is never returned
    // here.
    if (!m_pMainWidget) {
        m_pController = new CIcCalcController(this, manager, parent);
        m_pMainWidget = m_pController->GetMainWidget();
    }
    return m_pMainWidget;
}

QWidget* CIcCalPlugin::GetOptionsPage(QWidget*)
{
    return nullptr;
}

QString CIcCalPlugin::GetInfoText() const
{
    return QStringLiteral("<html></html>");
}

} // namespace IcCalculator

#include "moc_CIcCalPlugin.cpp"
