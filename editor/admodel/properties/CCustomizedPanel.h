#pragma once

#include <QString>

namespace AcsEditor
{
// One panel (the selected and the available panel lists alike).
class CCustomizedPanel
{
public:
    CCustomizedPanel() = default;
    explicit CCustomizedPanel(const QString& panelName) : m_strPanelName(panelName) {}

    QString GetCustomizedPanel() const { return m_strPanelName; }
    void SetCustomizedPanel(const QString& panelName) { m_strPanelName = panelName; }

    bool operator==(const CCustomizedPanel& other) const = default;

private:
    QString m_strPanelName;
};
}
