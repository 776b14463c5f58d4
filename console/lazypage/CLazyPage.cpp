/*
 * Puts off building a page's widget until it is needed, then passes custom events on to it. Both
 * event and customEvent lead to EnsureContent, which runs the factory at most once; m_bMade
 * records that this was done, while m_pContent tells whether a widget exists now.
 */
#include "CLazyPage.h"

#include "console/contract/ConsoleEvents.h"

#include <QCoreApplication>
#include <QUuid>
#include <QVBoxLayout>

#include <utility>

CLazyPage::CLazyPage(ContentFactory factory, ContentRule rule, QWidget* pParent)
    : QWidget(pParent), m_factory(std::move(factory)), m_rule(std::move(rule))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
}

CLazyPage::~CLazyPage() = default;

QWidget* CLazyPage::EnsureContent()
{
    if (m_bMade)
        return m_pContent;
    // Set before the factory runs, so a show event or call that reaches the page meanwhile returns
    // at once instead of making a second content. A factory that returned null is not tried again.
    m_bMade = true;
    // Let go of what the factory holds once it has run.
    const ContentFactory factory = std::exchange(m_factory, nullptr);
    m_rule = nullptr;
    if (!factory)
        return nullptr;
    m_pContent = factory(this);
    if (m_pContent) {
        // Laid out at once: the page may be on the screen already.
        layout()->addWidget(m_pContent);
        // A child added to a page that is already visible stays hidden until it is shown
        // explicitly.
        m_pContent->show();
        layout()->activate();
        emit ContentMade(m_pContent);
    }
    return m_pContent;
}

CLazyPage::ContentRule CLazyPage::ActivationRule(const QUuid& pluginId)
{
    // Captured by value, since the rule may outlive the caller's reference.
    return [pluginId](const QEvent& event) { return IsActivationOf(event, pluginId); };
}

bool CLazyPage::IsActivationOf(const QEvent& event, const QUuid& pluginId)
{
    if (event.type() != kConsoleEventPluginActivated)
        return false;
    const auto* pActivated = dynamic_cast<const CPluginActivatedEvent*>(&event);
    return pActivated && pActivated->GetId() == pluginId;
}

bool CLazyPage::IsCallOf(const QEvent& event, std::initializer_list<const char*> methods)
{
    if (event.type() != kConsoleEventCall)
        return false;
    const auto* pCall = dynamic_cast<const CCallEvent*>(&event);
    if (!pCall)
        return false;
    const QString method = pCall->GetMethod();
    for (const char* name : methods) {
        if (method == QLatin1String(name))
            return true;
    }
    return false;
}

bool CLazyPage::event(QEvent* pEvent)
{
    // ShowToParent comes also while the console's window is hidden: the page became the
    // current one of the page stack.
    if (!m_bMade && (pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::Show))
        EnsureContent();
    return QWidget::event(pEvent);
}

void CLazyPage::customEvent(QEvent* pEvent)
{
    if (!m_bMade && m_rule && m_rule(*pEvent))
        EnsureContent();
    // The event that caused the making is delivered too, so the new content sees its own
    // activation. sendEvent does not take ownership of the event.
    if (m_pContent)
        QCoreApplication::sendEvent(m_pContent, pEvent);
}

#include "moc_CLazyPage.cpp"
