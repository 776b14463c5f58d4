// The growing octet buffer under the coders.

#include "core/cdr/CCdrBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{
// Pins the bookkeeping of CCdrBuffer: how capacity grows, how the read and write positions move,
// and what happens to memory the buffer does not own. Writes go to the write position and reads
// advance a separate read position, with the unread octets lying between them. Three kinds of
// storage are covered: heap storage, borrowed memory that arrives full and cannot grow, and start
// storage that arrives empty and is left behind once it is too small. Capacities are mostly
// compared exactly, so a change of growth policy shows up here.
TEST(CdrBuffer, StartsEmpty)
{
    CCdrBuffer buffer;
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCapacity(), 0u);
    EXPECT_EQ(buffer.GetReadPosition(), 0u);
    EXPECT_EQ(buffer.GetWritePosition(), 0u);
    EXPECT_FALSE(buffer.IsBorrowed());
}

TEST(CdrBuffer, GrowsByDoublingBelowTenThousandThenByTenThousand)
{
    CCdrBuffer buffer;
    // Even a request for 0 octets reserves 128.
    buffer.Reset(0);
    EXPECT_EQ(buffer.GetCapacity(), 128u);
    std::vector<char> octets(40000, '\x11');
    buffer.Append(octets.data(), 128);
    EXPECT_EQ(buffer.GetCapacity(), 128u);
    buffer.Append(octets.data(), 1);
    EXPECT_EQ(buffer.GetCapacity(), 256u);
    // Doubling once is not enough: the needed size is taken.
    buffer.Append(octets.data(), 1000);
    EXPECT_EQ(buffer.GetCapacity(), 1129u);
    buffer.Append(octets.data(), 8000);
    EXPECT_EQ(buffer.GetCapacity(), 9129u);
    buffer.Append(octets.data(), 1);
    EXPECT_EQ(buffer.GetCapacity(), 18258u); // doubled while below 10000
    // Adds 9129 octets to the 9130 held: 18259, one more than the capacity.
    buffer.Append(octets.data(), 18258 - 9130 + 1);
    EXPECT_EQ(buffer.GetCapacity(), 28258u); // then raised by 10000
    // 18259 + 30000 = 48259 exceeds 28258 + 10000 = 38258.
    buffer.Append(octets.data(), 30000);
    EXPECT_EQ(buffer.GetCapacity(), 48259u); // needed size when the step is too small
    EXPECT_EQ(buffer.GetWritePosition(), 48259u);
    // The content survives every reallocation.
    EXPECT_EQ(buffer.GetData()[0], 0x11);
    EXPECT_EQ(buffer.GetData()[48258], 0x11);
}

TEST(CdrBuffer, ResetKeepsLargeEnoughStorage)
{
    CCdrBuffer buffer;
    buffer.Reset(500);
    EXPECT_EQ(buffer.GetCapacity(), 500u);
    buffer.Append("abc", 3);
    // Moves the read position off zero, so that the rewind by Reset can be seen.
    buffer.Skip(1);
    const quint8* storage = buffer.GetData();
    buffer.Reset(200);
    EXPECT_EQ(buffer.GetData(), storage);
    EXPECT_EQ(buffer.GetCapacity(), 500u);
    EXPECT_EQ(buffer.GetReadPosition(), 0u);
    EXPECT_EQ(buffer.GetWritePosition(), 0u);
    // Reset takes exactly the size asked for when it must grow; it does not double 500 to 1000.
    buffer.Reset(600);
    EXPECT_EQ(buffer.GetCapacity(), 600u);
}

TEST(CdrBuffer, AlignsWritesWithZerosAndReadsOnlyWithinTheData)
{
    CCdrBuffer buffer;
    buffer.Append("\x7f", 1);
    ASSERT_TRUE(buffer.AlignWrite(8));
    EXPECT_EQ(buffer.GetWritePosition(), 8u);
    for (quint32 i = 1; i < 8; ++i)
        EXPECT_EQ(buffer.GetData()[i], 0) << i;
    ASSERT_TRUE(buffer.AlignWrite(4)); // already aligned: nothing added
    EXPECT_EQ(buffer.GetWritePosition(), 8u);
    // The data now ends at 10, with 1 and 2 at positions 8 and 9.
    buffer.Append("\x01\x02", 2);

    ASSERT_TRUE(buffer.Skip(1));
    EXPECT_TRUE(buffer.AlignRead(8));
    EXPECT_EQ(buffer.GetReadPosition(), 8u);
    ASSERT_TRUE(buffer.Skip(1));
    // A refused move leaves the read position at 9, as do the failing Skip and Take below, so the
    // last octet can still be read.
    EXPECT_FALSE(buffer.AlignRead(4)) << "position 12 lies beyond the 10 written octets";
    EXPECT_EQ(buffer.GetReadPosition(), 9u);
    EXPECT_FALSE(buffer.Skip(2));
    EXPECT_EQ(buffer.Take(2), nullptr);
    EXPECT_EQ(buffer.GetReadPosition(), 9u);
    const quint8* p = buffer.Take(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, 0x02);
    EXPECT_EQ(buffer.GetUnreadSize(), 0u);
}

TEST(CdrBuffer, AppendOfNothingDoesNothing)
{
    CCdrBuffer buffer;
    // A null source counts as nothing to append whatever the length, and no storage is allocated
    // for it.
    EXPECT_TRUE(buffer.Append(nullptr, 5));
    EXPECT_TRUE(buffer.Append("x", 0));
    EXPECT_EQ(buffer.GetCapacity(), 0u);
    EXPECT_EQ(buffer.GetWritePosition(), 0u);
}

TEST(CdrBuffer, CommitWriteAfterReceivingIntoTheBuffer)
{
    CCdrBuffer buffer;
    // Room must be reserved before writing through the pointer; the octets become readable only
    // with CommitWrite.
    ASSERT_TRUE(buffer.Reserve(4));
    std::memcpy(buffer.GetWritePointer(), "wxyz", 4);
    EXPECT_TRUE(buffer.CommitWrite(4));
    EXPECT_EQ(buffer.GetUnreadSize(), 4u);
    // Position 4 plus the full capacity would end 4 octets past the storage.
    EXPECT_FALSE(buffer.CommitWrite(buffer.GetCapacity())) << "beyond the reserved room";
    EXPECT_EQ(std::memcmp(buffer.GetReadPointer(), "wxyz", 4), 0);
}

TEST(CdrBuffer, BorrowedMemoryIsReadNotFreedAndKeptByReset)
{
    std::array<quint8, 4> memory = {1, 2, 3, 4};
    CCdrBuffer buffer(memory.data(), quint32(memory.size()));
    EXPECT_TRUE(buffer.IsBorrowed());
    EXPECT_EQ(buffer.GetUnreadSize(), 4u);
    buffer.Skip(3);
    // Only the read position is rewound: the 4 octets remain readable and the requested 1000 is
    // ignored.
    buffer.Reset(1000);
    EXPECT_EQ(buffer.GetData(), memory.data());
    EXPECT_EQ(buffer.GetReadPosition(), 0u);
    EXPECT_EQ(buffer.GetWritePosition(), 4u);
    EXPECT_FALSE(buffer.Append("x", 1)) << "borrowed memory does not grow";
}
}

namespace
{
// A buffer that starts in its owner's storage: it writes there until it needs more, then
// moves what it holds to the heap; the owner's storage is never freed (the sanitizer build
// would report a free of this stack array).
TEST(CdrBuffer, StartStorageIsUsedFirstAndLeftWithItsContentWhenTheBufferGrows)
{
    std::array<quint8, 16> store{};
    {
        CCdrBuffer buffer(CCdrBuffer::StartIn, store.data(), quint32(store.size()));
        EXPECT_EQ(buffer.GetCapacity(), 16u);
        const char first[] = "0123456789";
        ASSERT_TRUE(buffer.Append(first, 10));
        EXPECT_EQ(buffer.GetData(), store.data());
        EXPECT_EQ(std::memcmp(store.data(), first, 10), 0);

        const char second[] = "abcdefghijklmnopqrst";
        // 10 + 20 = 30 octets do not fit in 16, which forces the move to the heap.
        ASSERT_TRUE(buffer.Append(second, 20));
        EXPECT_NE(buffer.GetData(), store.data());
        EXPECT_GE(buffer.GetCapacity(), 30u);
        ASSERT_EQ(buffer.GetUnreadSize(), 30u);
        EXPECT_EQ(std::memcmp(buffer.GetReadPointer(), first, 10), 0);
        EXPECT_EQ(std::memcmp(buffer.GetReadPointer() + 10, second, 20), 0);

        // A reset keeps heap storage of at least 128 octets and never returns to the store.
        buffer.Reset(0);
        EXPECT_GE(buffer.GetCapacity(), 128u);
        EXPECT_EQ(buffer.GetWritePosition(), 0u);
        EXPECT_NE(buffer.GetData(), store.data());
    }
    // The store still holds what was written into it before the move.
    EXPECT_EQ(std::memcmp(store.data(), "0123456789", 10), 0);
}

TEST(CdrBuffer, ResetKeepsAStartStorageThatIsLargeEnough)
{
    std::array<quint8, 256> store{};
    CCdrBuffer buffer(CCdrBuffer::StartIn, store.data(), quint32(store.size()));
    ASSERT_TRUE(buffer.Append("xyz", 3));
    // The minimum of 128 octets fits in the 256 of the store, so no heap storage is needed.
    buffer.Reset(0);
    EXPECT_EQ(buffer.GetData(), store.data());
    EXPECT_EQ(buffer.GetCapacity(), 256u);
    EXPECT_EQ(buffer.GetWritePosition(), 0u);
    std::vector<char> big(300, '\x5a');
    // 300 octets exceed the store even though the buffer was just emptied.
    ASSERT_TRUE(buffer.Append(big.data(), quint32(big.size())));
    EXPECT_NE(buffer.GetData(), store.data());
    EXPECT_EQ(std::memcmp(buffer.GetReadPointer(), big.data(), big.size()), 0);
}
}
