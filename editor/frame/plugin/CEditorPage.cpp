/*
 * A page that stays empty until a show event or a suitable console event asks for its content.
 * Both paths, event and customEvent, end in EnsureContent, which runs the factory at most once.
 * From then on customEvent passes the console's events to the content.
 */
#include "CEditorPage.h"

#include "console/contract/ConsoleEvents.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace AcsEditor
{
CEditorPage::CEditorPage(const QUuid& ownId, ContentFactory factory, QWidget* pParent)
    : QWidget(pParent), m_ownId(ownId), m_factory(std::move(factory))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
}

CEditorPage::~CEditorPage() = default;

QWidget* CEditorPage::EnsureContent()
{
    if (m_bMade)
        return m_pContent;
    // Set before the factory runs, so that an event arriving while the content is being made
    // cannot start a second one; such a nested call gets null.
    m_bMade = true;
    if (!m_factory)
        return nullptr;
    m_pContent = m_factory(this);
    // Releases whatever the factory captured, as it is not called again.
    m_factory = nullptr;
    if (m_pContent) {
        // Laid out at once: the page may be on the screen already.
        layout()->addWidget(m_pContent);
        m_pContent->show();
        layout()->activate();
    }
    return m_pContent;
}

bool CEditorPage::NeedsContent(const QEvent& event) const
{
    switch (int(event.type())) {
    case kConsoleEventPluginActivated: {
        const auto* pActivated = dynamic_cast<const CPluginActivatedEvent*>(&event);
        return pActivated && pActivated->GetId() == m_ownId;
    }
    case kConsoleEventCall: {
        const auto* pCall = dynamic_cast<const CCallEvent*>(&event);
        if (!pCall)
            return false;
        const QString method = pCall->GetMethod();
        return method == QLatin1String("Open") || method == QLatin1String("OpenAPS");
    }
    default: return false;
    }
}

bool CEditorPage::event(QEvent* pEvent)
{
    // ShowToParent comes also while the console's window is hidden: the page became the
    // current one of the page stack.
    if (pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::Show)
        EnsureContent();
    return QWidget::event(pEvent);
}

void CEditorPage::customEvent(QEvent* pEvent)
{
    // The event that causes the content to be made is also delivered to it, so a call to open a
    // file is not lost. Other events before that are dropped.
    if (!m_pContent && !(NeedsContent(*pEvent) && EnsureContent()))
        return;
    QCoreApplication::sendEvent(m_pContent, pEvent);
}
} // namespace AcsEditor

#include "moc_CEditorPage.cpp"
