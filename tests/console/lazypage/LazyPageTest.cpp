/*
 * Checks when a CLazyPage runs its factory to make its content, and what happens to events before
 * and after that moment. The fixture places a page behind another one in a hidden window, with a
 * factory that counts its runs and content that records events. A table of triggers is played
 * against a fresh fixture per entry, covering both those that must make the content and those that
 * must not. The remaining tests cover repeated triggers, the signal, a factory that returns null,
 * deleted content and the ready-made activation rule.
 */
#include "console/lazypage/CLazyPage.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginCalls.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace LazyPageTests
{
// The fixture's rule accepts activation of kOwnId only; kOtherId serves for events whose id must
// not match.
const QUuid kOwnId(QStringLiteral("{6c8e9a55-0b52-4f1e-9d3c-2b1f7a0e4c11}"));
const QUuid kOtherId(QStringLiteral("{0d4b7e21-93a6-4c58-8f0e-5a2c6b9d1e37}"));

// Content that records the custom events it receives.
class CRecordingContent : public QWidget
{
public:
    using QWidget::QWidget;
    std::vector<int> events;

protected:
    // Qt routes only events of type QEvent::User and above here, so show, resize and layout events
    // don't disturb the recorded list.
    void customEvent(QEvent* pEvent) override { events.push_back(int(pEvent->type())); }
};

// A page with the editor's rule (its activation, its two opening calls), whose factory counts its
// runs; the page sits in a stack behind another page, in a window that is not shown.
class LazyPage : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_pStack = new QStackedWidget(&m_window);
        // The first widget added to a QStackedWidget becomes the current one. This filler must
        // therefore go in before the page, or the page would be current from the start.
        m_pStack->addWidget(new QWidget);
        m_pPage = new CLazyPage(
            [this](QWidget* pPage) {
                ++m_nMade;
                m_pContent = new CRecordingContent(pPage);
                m_pContent->setObjectName(QStringLiteral("content"));
                return m_pContent.data();
            },
            [](const QEvent& event) {
                // Decides only whether an event makes the content. The trigger table expects a
                // kOpenAPS call to pass and a kOpenProto call to fail.
                return CLazyPage::IsActivationOf(event, kOwnId)
                       || CLazyPage::IsCallOf(event, {PluginCalls::kOpenAssayControlSet.method,
                                                      PluginCalls::kOpenAssayParameterSet.method});
            });
        m_pStack->addWidget(m_pPage);
    }

    // Posted as the console posts its events, and delivered.
    void Post(QEvent* pEvent)
    {
        // postEvent takes ownership, so the event must come from new. Sending the posted events
        // right away lets a test check the outcome as soon as this returns.
        QCoreApplication::postEvent(m_pPage, pEvent);
        QCoreApplication::sendPostedEvents(m_pPage);
    }

    // Owns the stack and, through it, the pages and the content; the pointers below don't delete
    // anything.
    QWidget m_window;
    QStackedWidget* m_pStack = nullptr;
    CLazyPage* m_pPage = nullptr;
    // Becomes null by itself if the content is deleted.
    QPointer<CRecordingContent> m_pContent;
    int m_nMade = 0;
};

struct STrigger
{
    const char* name;
    // Receives the fixture as an argument because the table is static and outlives each test's
    // fixture.
    std::function<void(LazyPage&)> act;
    bool makes;
    // The console event the trigger posts, which the content then receives (0: none).
    int forwarded;
};

// The parameter is an index into Triggers(), so a failing test shows a number; the scoped trace
// adds the trigger's name.
class LazyPageTrigger : public LazyPage, public ::testing::WithParamInterface<int>
{};

const std::vector<STrigger>& Triggers()
{
    static const std::vector<STrigger> triggers = {
        {"the page shown in a shown window",
         [](LazyPage& t) {
             t.m_pStack->setCurrentWidget(t.m_pPage);
             t.m_window.show();
         },
         true, 0},
        {"the page made current in a hidden stack", [](LazyPage& t) { t.m_pStack->setCurrentWidget(t.m_pPage); }, true,
         0},
        {"the owner announced", [](LazyPage& t) { t.Post(new CPluginActivatedEvent(kOwnId)); }, true,
         kConsoleEventPluginActivated},
        {"a call that needs the content",
         [](LazyPage& t) {
             // Sent with kOtherId, so that only the method can satisfy the rule.
             t.Post(new CCallEvent(kOtherId, QLatin1String(PluginCalls::kOpenAPS), QStringLiteral("/a.aps")));
         },
         true, kConsoleEventCall},
        {"the content asked for", [](LazyPage& t) { t.m_pPage->EnsureContent(); }, true, 0},
        {"another plug-in announced", [](LazyPage& t) { t.Post(new CPluginActivatedEvent(kOtherId)); }, false, 0},
        {"a call of another method",
         [](LazyPage& t) {
             t.Post(new CCallEvent(kOtherId, QLatin1String(PluginCalls::kOpenProto), QStringLiteral("/a.lua")));
         },
         false, 0},
        {"changed options", [](LazyPage& t) { t.Post(new COptionChangedEvent); }, false, 0},
        {"a session", [](LazyPage& t) { t.Post(new CSessionChangedEvent); }, false, 0},
        {"a volume", [](LazyPage& t) { t.Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0)); },
         false, 0},
    };
    return triggers;
}

TEST_P(LazyPageTrigger, MakesTheContentExactlyWhenItIsNeeded)
{
    const STrigger& trigger = Triggers()[size_t(GetParam())];
    SCOPED_TRACE(trigger.name);
    // Added to the stack: nothing made yet.
    EXPECT_FALSE(m_pPage->IsContentMade());
    // An unknown property would read as false too; the comparison after the trigger, where true is
    // expected for some rows, proves that it exists.
    EXPECT_FALSE(m_pPage->property("contentMade").toBool());
    EXPECT_EQ(m_pPage->Content(), nullptr);
    EXPECT_TRUE(m_pPage->findChildren<QWidget*>().isEmpty());

    trigger.act(*this);
    EXPECT_EQ(m_pPage->IsContentMade(), trigger.makes);
    EXPECT_EQ(m_pPage->property("contentMade").toBool(), trigger.makes);
    EXPECT_EQ(m_nMade, trigger.makes ? 1 : 0);
    if (!trigger.makes) {
        EXPECT_EQ(m_pPage->Content(), nullptr);
        EXPECT_TRUE(m_pPage->findChildren<QWidget*>().isEmpty());
        return;
    }
    ASSERT_NE(m_pContent, nullptr);
    EXPECT_EQ(m_pPage->Content(), m_pContent);
    EXPECT_EQ(m_pContent->parentWidget(), m_pPage);
    // indexOf returns -1 for a widget the layout doesn't hold, so 0 confirms that the content is
    // its first item.
    EXPECT_EQ(m_pPage->layout()->indexOf(m_pContent), 0);
    // The event that made the content reaches it; nothing dropped before shows up.
    EXPECT_EQ(m_pContent->events, trigger.forwarded ? std::vector<int>{trigger.forwarded} : std::vector<int>{});
}

// The end of Range is exclusive: ten triggers give the indexes 0 to 9. Rows added to the table are
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Triggers, LazyPageTrigger, ::testing::Range(0, int(Triggers().size())));

TEST_F(LazyPage, DropsEventsBeforeTheContentAndForwardsThemAfter)
{
    Post(new COptionChangedEvent);
    Post(new CSessionChangedEvent);
    Post(new CPluginActivatedEvent(kOtherId));
    EXPECT_EQ(m_nMade, 0);

    m_pStack->setCurrentWidget(m_pPage);
    ASSERT_NE(m_pContent, nullptr);
    // Events that came too early are lost, not queued for the content.
    EXPECT_TRUE(m_pContent->events.empty());

    // The rule refuses these same events, yet they now arrive, in the order posted: once content
    // exists, the rule no longer filters.
    Post(new COptionChangedEvent);
    Post(new CSessionChangedEvent);
    Post(new CPluginActivatedEvent(kOtherId));
    Post(new CPluginAcceptedEvent(kOtherId));
    Post(new CCallEvent(kOtherId, QLatin1String(PluginCalls::kOpenProto), QVariant()));
    EXPECT_EQ(m_pContent->events,
              (std::vector<int>{kConsoleEventOptionChanged, kConsoleEventSessionChanged, kConsoleEventPluginActivated,
                                kConsoleEventPluginAccepted, kConsoleEventCall}));
}

TEST_F(LazyPage, MakesTheContentOnce)
{
    QWidget* pContent = m_pPage->EnsureContent();
    ASSERT_NE(pContent, nullptr);
    // From here on, other triggers follow on a page that already has its content; none may run the
    // factory again.
    Post(new CPluginActivatedEvent(kOwnId));
    m_pStack->setCurrentWidget(m_pPage);
    m_window.show();
    m_pPage->hide();
    m_pPage->show();
    EXPECT_EQ(m_pPage->EnsureContent(), pContent);
    EXPECT_EQ(m_nMade, 1);
    EXPECT_EQ(m_pPage->findChildren<QWidget*>(), QList<QWidget*>{pContent});
    // Shown with the page, filling it.
    EXPECT_TRUE(pContent->isVisible());
    // Equal rectangles mean that the page's layout leaves no margin around the content.
    EXPECT_EQ(pContent->geometry(), m_pPage->rect());
}

TEST_F(LazyPage, TellsWhenItMadeTheContent)
{
    std::vector<QWidget*> made;
    // Connected before the first trigger, because the signal is sent at the moment of making. The
    // later EnsureContent call must not send it again.
    QObject::connect(m_pPage, &CLazyPage::ContentMade, [&made](QWidget* pContent) { made.push_back(pContent); });
    m_pStack->setCurrentWidget(m_pPage);
    m_pPage->EnsureContent();
    EXPECT_EQ(made, std::vector<QWidget*>{m_pContent.data()});
}

TEST(LazyPageWithoutContent, StaysEmptyWhenTheFactoryMakesNone)
{
    int runs = 0;
    CLazyPage page(
        [&runs](QWidget*) {
            ++runs;
            return nullptr;
        },
        nullptr);
    EXPECT_EQ(page.EnsureContent(), nullptr);
    page.show();
    QCoreApplication::postEvent(&page, new COptionChangedEvent);
    QCoreApplication::sendPostedEvents(&page);
    // A null result counts as made, so neither showing the page, nor an event, nor another request
    // repeats the factory run. IsContentMade therefore doesn't promise that Content() is non-null.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(page.IsContentMade());
    EXPECT_EQ(page.Content(), nullptr);
}

TEST(LazyPageWithoutContent, DropsEventsOnceTheContentIsGone)
{
    CLazyPage page([](QWidget* pPage) { return new CRecordingContent(pPage); }, nullptr);
    // The page must notice the deletion: Content() turns null, a later event has no receiver, and
    // EnsureContent doesn't make a replacement.
    delete page.EnsureContent();
    EXPECT_EQ(page.Content(), nullptr);
    QCoreApplication::postEvent(&page, new COptionChangedEvent);
    QCoreApplication::sendPostedEvents(&page);
    EXPECT_EQ(page.EnsureContent(), nullptr);
}
TEST(LazyPageRules, TheActivationRuleTakesOnlyItsOwnPluginsActivation)
{
    const CLazyPage::ContentRule rule = CLazyPage::ActivationRule(kOwnId);
    EXPECT_TRUE(rule(CPluginActivatedEvent(kOwnId)));
    EXPECT_FALSE(rule(CPluginActivatedEvent(kOtherId)));
    // The fixture's own rule accepts this call; the plain activation rule doesn't, so a page that
    // needs calls must supply its own rule.
    EXPECT_FALSE(rule(CCallEvent(kOtherId, QLatin1String(PluginCalls::kOpenAPS), QStringLiteral("/a.aps"))));
    EXPECT_FALSE(rule(COptionChangedEvent()));
}
}
