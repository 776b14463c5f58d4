#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QUuid;

// A plug-in's page in the console's page stack that starts empty, so that the console's start
// does not pay for pages the user does not open. Its content is made through the factory the
// first time one of these comes:
//   - the page is shown (also as the current page of a hidden stack),
//   - a console event posted to the page that the plug-in's rule says needs the content (its
//     own activation, a call it takes, an event whose effect must not be lost),
//   - a call of EnsureContent (the plug-in needs the content itself).
// The content then fills the page and every custom event posted to the page goes on to it.
// Before that the other events are dropped: the content reads the current state when it is made.
// GUI thread only.
class CLazyPage : public QWidget
{
    Q_OBJECT
    // Whether the content has been made (a test reads it by name, whichever plug-in made the page).
    Q_PROPERTY(bool contentMade READ IsContentMade)

public:
    // Makes the content with the page as its parent; called once. It may return null.
    using ContentFactory = std::function<QWidget*(QWidget* pPage)>;
    // Whether a custom event posted to the page needs the content before it is made.
    using ContentRule = std::function<bool(const QEvent& event)>;

    // rule: null for none (the page is then made only by showing it or by EnsureContent).
    CLazyPage(ContentFactory factory, ContentRule rule, QWidget* pParent = nullptr);
    ~CLazyPage() override;

    // The content, made now unless it was made before; null when the factory made none.
    Q_INVOKABLE QWidget* EnsureContent();
    // The content if it was made (and still lives), else null.
    QWidget* Content() const { return m_pContent; }
    bool IsContentMade() const { return m_bMade; }

    // Whether the event announces the plug-in of that identifier as the current one.
    static bool IsActivationOf(const QEvent& event, const QUuid& pluginId);
    // The rule of a page that only its plug-in's activation makes before it is shown.
    static ContentRule ActivationRule(const QUuid& pluginId);
    // Whether the event is a call of one of the methods.
    static bool IsCallOf(const QEvent& event, std::initializer_list<const char*> methods);

signals:
    // The content was made (once, right after it fills the page).
    void ContentMade(QWidget* pContent);

protected:
    bool event(QEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;

private:
    ContentFactory m_factory;
    ContentRule m_rule;
    QPointer<QWidget> m_pContent;
    bool m_bMade = false;
};
