#pragma once

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPluginManager.h"

#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <map>
#include <set>
#include <utility>

// The console's plug-in manager as a plug-in sees it, for tests: the options of other plug-ins
// as the test sets them, the call probes (CCallEvent) the test accepts by method and argument,
// and the calls posted, recorded as "<method>:<argument>". Every plug-in can be activated. As
// the console's manager does, it leaves a posted event to its caller.
class CFakePluginManager : public IPluginManager
{
public:
    bool IsEventAccepted(QEvent* probe) override
    {
        auto* pCall = dynamic_cast<CCallEvent*>(probe);
        return pCall && m_accepted.count({pCall->GetMethod(), pCall->GetArgument().toInt()}) > 0;
    }
    bool ActivatePlugin(const QUuid&) override { return true; }
    void PostEvent(QEvent* event) override
    {
        if (auto* pCall = dynamic_cast<CCallEvent*>(event))
            m_calls << pCall->GetMethod() + QLatin1Char(':') + pCall->GetArgument().toString();
    }
    QVariant GetPluginOption(const QUuid& id, const QString& name) override
    {
        const auto found = m_options.find({id, name});
        return found == m_options.end() ? QVariant() : found->second;
    }

    void SetPluginOption(const QUuid& id, const QString& name, const QVariant& value) { m_options[{id, name}] = value; }

    std::set<std::pair<QString, int>> m_accepted;
    QStringList m_calls;

private:
    std::map<std::pair<QUuid, QString>, QVariant> m_options;
};
