// The explicit transfers of the editor's pipetting parameters.

#include "ScriptModelTesting.h"

#include "scriptmodel/parameters/CTransferList.h"

using namespace scriptmodeltest;

namespace TransfersTests
{
class Transfers : public ScriptModelTest
{};

// The destinations become repeated sibling elements without an enclosing list element, in the
// order given. The volume is passed as ready text, so an empty one leaves the element out
// altogether, which is a different document from one that holds a zero.
QString TransferElement(const QString& source, const QStringList& destinations, const QString& volume = QString())
{
    QString children = Str(QStringLiteral("SourceContainerAddr"), source);
    for (const QString& destination : destinations)
        children += Str(QStringLiteral("DestinationContainerAddr"), destination);
    if (!volume.isEmpty())
        children += Element("Double", QStringLiteral("Volume"), volume);
    return Obj(QStringLiteral("Transfer"), QStringLiteral("Transfer"), children);
}

// A container address of the first module that parses back to itself.
CContainerAddr Addr(int slot, int position)
{
    return CContainerAddr(1, slot, position);
}

// Texts keep the order and the number of the addresses, so one comparison of two lists covers
// both.
QStringList Texts(const std::vector<CContainerAddr>& addresses)
{
    QStringList texts;
    for (const CContainerAddr& address : addresses)
        texts << address.ToString();
    return texts;
}

TEST_F(Transfers, ATransferReadsEveryDestinationInDocumentOrder)
{
    const CContainerAddr source = Addr(1, 1);
    // The positions run 3, 1, 2 on purpose: a reader that sorted the destinations or kept only the
    // last one would not give this list back.
    const QStringList destinations{Addr(2, 3).ToString(), Addr(2, 1).ToString(), Addr(2, 2).ToString()};
    CTransferList list;
    ASSERT_TRUE(
        ReadChildren(TransferElement(source.ToString(), destinations, QStringLiteral("12.5")), "TransferList", list));
    ASSERT_EQ(list.m_transfers.size(), 1u);
    const CTransfer& transfer = list.m_transfers.front();
    EXPECT_EQ(transfer.m_source.ToString(), source.ToString());
    EXPECT_EQ(Texts(transfer.m_destinations), destinations);
    EXPECT_DOUBLE_EQ(transfer.m_dVolume, 12.5);

    // Written back the same, and read back equal.
    CTransferList again;
    ASSERT_TRUE(Read(Write(list, "TransferList"), "TransferList", again));
    ASSERT_EQ(again.m_transfers.size(), 1u);
    EXPECT_EQ(Texts(again.m_transfers.front().m_destinations), destinations);
    EXPECT_DOUBLE_EQ(again.m_transfers.front().m_dVolume, 12.5);
}

// Zero stands for "no volume given": the writer leaves the element out, and the reader leaves the
// member alone when the element is missing. A reused object therefore keeps its earlier volume,
// and only a new one ends up at 0.
TEST_F(Transfers, AVolumeOfZeroIsNotWritten)
{
    CTransfer transfer;
    transfer.m_source = Addr(1, 1);
    transfer.m_destinations.push_back(Addr(2, 1));
    const QString text = Write(transfer, "Transfer");
    EXPECT_EQ(ChildNames(text), Names("SourceContainerAddr DestinationContainerAddr"));
    CTransfer read;
    // Set to a value that is not the default, since a fresh object could not show whether the
    // reader skipped the member or stored a zero.
    read.m_dVolume = 3.0;
    ASSERT_TRUE(Read(text, "Transfer", read));
    EXPECT_DOUBLE_EQ(read.m_dVolume, 3.0); // nothing to read: the volume stays
    CTransfer fresh;
    ASSERT_TRUE(Read(text, "Transfer", fresh));
    EXPECT_DOUBLE_EQ(fresh.m_dVolume, 0.0);
}

TEST_F(Transfers, ReadingAListReplacesTheTransfersItHeld)
{
    CTransferList list;
    for (const int position : {1, 2}) {
        CTransfer transfer;
        // Slot 9 marks the old entries. If reading appended instead of replacing, the list would
        // hold three transfers with a slot 9 source in front.
        transfer.m_source = Addr(9, position);
        list.m_transfers.push_back(transfer);
    }
    const QString source = Addr(1, 1).ToString();
    ASSERT_TRUE(ReadChildren(TransferElement(source, {}), "TransferList", list));
    ASSERT_EQ(list.m_transfers.size(), 1u);
    EXPECT_EQ(list.m_transfers.front().m_source.ToString(), source);
}

TEST_F(Transfers, TransfersAreToldApartByTheirSourceOnly)
{
    CTransfer first;
    first.m_source = Addr(1, 1);
    first.m_destinations.push_back(Addr(2, 1));
    first.m_dVolume = 5.0;
    // The copy shares the source, then loses its destinations and gets another volume, and still
    // compares equal. Code that looks for changes cannot rely on this comparison.
    CTransfer second = first;
    second.m_destinations.clear();
    second.m_dVolume = 7.0;
    EXPECT_EQ(first, second);
    second.m_source = Addr(1, 2);
    EXPECT_NE(first, second);

    CTransferList one;
    one.m_transfers = {first};
    CTransferList two;
    // Lists compare by length as well as by their transfers: one entry against two equal ones
    // differs, and dropping the extra entry makes the lists equal again.
    two.m_transfers = {first, first};
    EXPECT_NE(one, two);
    two.m_transfers.pop_back();
    EXPECT_EQ(one, two);
}
} // namespace TransfersTests
