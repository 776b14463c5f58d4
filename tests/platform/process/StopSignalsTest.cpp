// The stop signals reach the event loop as a Qt signal and raise the process's stop request;
// further signals a program asks for (a service's pause and resume) come as a signal of their
// own and raise nothing; the handlers found before are put back.

#include "platform/process/CStopRequest.h"
#include "platform/process/CStopSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace StopSignalsTests
{
bool IsDefaultHandler(int signal)
{
    struct sigaction action = {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(StopSignals, StopSignalsReachTheEventLoopAndRaiseTheStopRequest)
{
    {
        platform::CStopSignals stopSignals;
        ASSERT_TRUE(stopSignals.IsActive());
        // One object at a time.
        platform::CStopSignals second;
        EXPECT_FALSE(second.IsActive());
        QSignalSpy spy(&stopSignals, &platform::CStopSignals::Requested);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(platform::CStopRequest::IsRaised());
        EXPECT_TRUE(QTest::qWaitFor([&spy] { return spy.size() == 3; }, 5000));
        ASSERT_EQ(spy.size(), 3);
        EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
        EXPECT_EQ(spy.at(2).at(0).toInt(), SIGHUP);
        platform::CStopRequest::Clear();
    }
    // The former handler is back.
    struct sigaction action = {};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_TRUE(action.sa_handler == SIG_DFL);
}

TEST(StopSignals, OtherSignalsComeAsTheirOwnSignalAndRaiseNothing)
{
    ASSERT_FALSE(platform::CStopRequest::IsRaised());
    {
        // What cannot be caught is left out; a stop signal named again stays a stop signal.
        platform::CStopSignals processSignals({SIGUSR1, SIGUSR2, SIGKILL, SIGSTOP, SIGTERM});
        ASSERT_TRUE(processSignals.IsActive());
        QSignalSpy requested(&processSignals, &platform::CStopSignals::Requested);
        QSignalSpy received(&processSignals, &platform::CStopSignals::Received);
        for (const int signal : {SIGUSR1, SIGUSR2, SIGUSR1})
            ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(QTest::qWaitFor([&received] { return received.size() == 3; }, 5000));
        ASSERT_EQ(received.size(), 3);
        EXPECT_EQ(received.at(0).at(0).toInt(), SIGUSR1);
        EXPECT_EQ(received.at(1).at(0).toInt(), SIGUSR2);
        EXPECT_FALSE(platform::CStopRequest::IsRaised());
        EXPECT_EQ(requested.size(), 0);

        ASSERT_EQ(::raise(SIGTERM), 0);
        EXPECT_TRUE(platform::CStopRequest::IsRaised());
        EXPECT_TRUE(QTest::qWaitFor([&requested] { return requested.size() == 1; }, 5000));
        EXPECT_EQ(received.size(), 3);
        platform::CStopRequest::Clear();
    }
    for (const int signal : {SIGUSR1, SIGUSR2, SIGTERM, SIGINT, SIGHUP})
        EXPECT_TRUE(IsDefaultHandler(signal)) << signal;
}
}
