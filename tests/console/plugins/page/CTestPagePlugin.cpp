/*
 * Supplies the options page, event filter and info text that the base plug-in leaves empty. The
 * overrides replace the base methods without calling them, so each writes its own log entry.
 */
#include "CTestPagePlugin.h"

#include "console/contract/ConsoleEvents.h"
#include "tests/console/plugins/common/CTestPage.h"

CTestPagePlugin::CTestPagePlugin()
    : CTestPluginBase("TestPagePlugin", QUuid(QStringLiteral("{6A0F2C55-3E1B-4D8A-9B77-1C2D3E4F5A6B}")),
                      QStringLiteral("Pages"), false)
{}

QWidget* CTestPagePlugin::GetOptionsPage(QWidget* parent)
{
    Log(QStringLiteral("GetOptionsPage"));
    return new CTestOptionsPage(parent);
}

bool CTestPagePlugin::AcceptsEvent(QEvent* probe) const
{
    Log(QStringLiteral("AcceptsEvent"));
    // The null and type checks must come before the cast. The argument is compared as a number, so
    // the text "3" matches too, while a text that is no number becomes 0 and is refused.
    if (!probe || probe->type() != kConsoleEventCall)
        return false;
    const auto* call = static_cast<const CCallEvent*>(probe);
    return call->GetMethod() == QLatin1String("Open") && call->GetArgument().toInt() == 3;
}

QString CTestPagePlugin::GetInfoText() const
{
    Log(QStringLiteral("GetInfoText"));
    return QStringLiteral("<p>Options of the test page plug-in.</p>");
}

#include "moc_CTestPagePlugin.cpp"
