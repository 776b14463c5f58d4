/*
 * Checks the event base class through two small events with different ids: its Qt type, its
 * cloning and its CDR form. Marshal writes the event id and then the system, and Unmarshal reads
 * them back in that order. The id in the stream must match that of the receiving object, so the
 * receiver has to be of the right class before it reads.
 */
#include "services/dispatcher/CBaseEvent.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CLimitEvent : public CBaseEvent
{
public:
    explicit CLimitEvent(int system = 0) : CBaseEvent(1800, system) {}
    CBaseEvent* Clone() const override { return new CLimitEvent(*this); }
};

class COtherEvent : public CBaseEvent
{
public:
    COtherEvent() : CBaseEvent(1801, 0) {}
    CBaseEvent* Clone() const override { return new COtherEvent(*this); }
};
}

TEST(BaseEvent, IsAQtEventOfTheFirstUserType)
{
    CLimitEvent event(2);
    EXPECT_EQ(event.type(), QEvent::User);
    EXPECT_EQ(event.GetEventId(), 1800);
    EXPECT_EQ(event.GetSystem(), 2);
    // Clone hands over a new object that the caller owns.
    std::unique_ptr<CBaseEvent> clone(event.Clone());
    EXPECT_NE(dynamic_cast<CLimitEvent*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetEventId(), 1800);
    EXPECT_EQ(clone->GetSystem(), 2);
}

TEST(BaseEvent, TravelsAsTwoShortIntegers)
{
    CCdrEncoder encoder;
    CLimitEvent(2).Marshal(&encoder);
    ASSERT_FALSE(encoder.HasFailed());

    CCdrDecoder decoder(encoder.GetBuffer(), false);
    EXPECT_EQ(decoder.ReadShort(), 1800);
    EXPECT_EQ(decoder.ReadShort(), 2);

    CCdrEncoder second;
    CLimitEvent(2).Marshal(&second);
    CCdrDecoder again(second.GetBuffer(), false);
    // Starts with system 0, so the 2 expected below can only come from the buffer.
    CLimitEvent received(0);
    received.Unmarshal(&again);
    EXPECT_FALSE(again.HasFailed());
    EXPECT_EQ(received.GetSystem(), 2);
}

TEST(BaseEvent, ForeignEventIdIsRefusedAndNothingIsStored)
{
    CCdrEncoder encoder;
    CLimitEvent(1).Marshal(&encoder);

    CCdrDecoder decoder(encoder.GetBuffer(), false);
    // The stream carries id 1800 and system 1, this object has 1801 and 0. The mismatch fails the
    // decoder, and the system stays 0.
    COtherEvent other;
    other.Unmarshal(&decoder);
    EXPECT_TRUE(decoder.HasFailed());
    EXPECT_EQ(other.GetEventId(), 1801);
    EXPECT_EQ(other.GetSystem(), 0);
}
