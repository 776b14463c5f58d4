// The process's stop request is one per process: a library loaded at run time (as the console
// loads its plug-ins) sees what the program raised, arms and clears, and the program what the
// library did.

#include "platform/process/CStopRequest.h"

#include <QLibrary>

#include <gtest/gtest.h>

#include <poll.h>

namespace StopRequestTests
{
// Whether the request's descriptor is readable now.
bool Readable(int descriptor)
{
    pollfd entry{descriptor, POLLIN, 0};
    return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}

TEST(StopRequest, ALibraryLoadedAtRunTimeSharesTheProgramsRequest)
{
    QLibrary probe(QStringLiteral(DS_PROCESS_STATE_PROBE));
    ASSERT_TRUE(probe.load()) << qPrintable(probe.errorString());
    const auto isArmed = reinterpret_cast<bool (*)()>(probe.resolve("ProcessStateProbeIsArmed"));
    const auto isRaised = reinterpret_cast<bool (*)()>(probe.resolve("ProcessStateProbeIsRaised"));
    const auto descriptor = reinterpret_cast<int (*)()>(probe.resolve("ProcessStateProbeDescriptor"));
    const auto raise = reinterpret_cast<void (*)()>(probe.resolve("ProcessStateProbeRaise"));
    const auto clear = reinterpret_cast<void (*)()>(probe.resolve("ProcessStateProbeClear"));
    ASSERT_TRUE(isArmed && isRaised && descriptor && raise && clear);

    ASSERT_FALSE(platform::CStopRequest::IsRaised());
    EXPECT_FALSE(isArmed());
    EXPECT_FALSE(isRaised());
    ASSERT_GE(platform::CStopRequest::Descriptor(), 0);
    EXPECT_EQ(descriptor(), platform::CStopRequest::Descriptor());

    // Armed and raised by the program (its signal handler): the library's waits end too.
    platform::CStopRequest::Arm();
    platform::CStopRequest::Raise();
    EXPECT_TRUE(isArmed());
    EXPECT_TRUE(isRaised());
    EXPECT_TRUE(Readable(descriptor()));

    // Cleared by the program (a stop it declined): the library's calls work again.
    platform::CStopRequest::Clear();
    EXPECT_FALSE(isRaised());
    EXPECT_FALSE(Readable(descriptor()));

    // And the other way round.
    raise();
    EXPECT_TRUE(platform::CStopRequest::IsRaised());
    clear();
    EXPECT_FALSE(platform::CStopRequest::IsRaised());
    EXPECT_FALSE(Readable(platform::CStopRequest::Descriptor()));
    platform::CStopRequest::Disarm();
    EXPECT_FALSE(isArmed());
}
}
