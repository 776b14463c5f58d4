/*
 * These tests compare the marshalled octets of batch records with dumps assembled by hand in
 * CDump, so the order and alignment of the fields are fixed independently of the encoder.
 * Marshalled and Unmarshalled carry records to octets and back through a CCdrBuffer. The same
 * dumps are then read back, whole or cut short. The last test checks name trimming, event codes
 * and resets without any marshalling.
 */
#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "editor/model/batch/CAssayInfoShared.h"
#include "editor/model/common/DefinitionCodes.h"

#include <QtEndian>

#include <cstring>

#include <gtest/gtest.h>

namespace BatchRecordTests
{
// A little-endian CDR dump written by hand: values aligned to their size from
// the start, texts as length + 1, UTF-16 units and a closing zero octet.
class CDump
{
public:
    // Pads with zero octets up to the next multiple of size, counted from the start of the dump: 5
    // octets become 8 for size 4. A dump therefore has to be built from the first field on, since
    // a part built separately would be padded differently.
    CDump& Align(int size)
    {
        while (m_bytes.size() % size)
            m_bytes.append('\0');
        return *this;
    }
    CDump& ULong(quint32 value)
    {
        Align(4);
        char raw[4];
        qToLittleEndian(value, raw);
        m_bytes.append(raw, 4);
        return *this;
    }
    // The bit pattern is copied into an integer so that its octets can be put in little-endian
    // order without converting the number.
    CDump& Double(double value)
    {
        Align(8);
        char raw[8];
        quint64 bits;
        std::memcpy(&bits, &value, 8);
        qToLittleEndian(bits, raw);
        m_bytes.append(raw, 8);
        return *this;
    }
    CDump& Bool(bool value)
    {
        m_bytes.append(value ? '\1' : '\0');
        return *this;
    }
    // "PC" gives the length 3, then four octets for the two units, then one zero octet. The end
    // can fall on an odd offset, so the next number adds its own padding.
    CDump& Text(const QString& text)
    {
        ULong(quint32(text.size() + 1));
        Align(2);
        for (QChar unit : text) {
            char raw[2];
            qToLittleEndian(unit.unicode(), raw);
            m_bytes.append(raw, 2);
        }
        m_bytes.append('\0');
        return *this;
    }
    CDump& Count(quint32 value) { return ULong(3).ULong(value); } // a variant holding an unsigned int
    CDump& Info(const QString& name, double concentration, bool a, bool b, bool c, bool d, bool e)
    {
        return Text(name).Double(concentration).Bool(a).Bool(b).Bool(c).Bool(d).Bool(e);
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Returns a copy of the octets up to the write position, so the result outlives the local buffer.
// An encoder failure is recorded, but the function still returns what was written.
template<typename Record>
QByteArray Marshalled(const Record& record)
{
    CCdrBuffer buffer;
    CCdrEncoder encoder(&buffer, false, CCdrEncoder::LittleEndian);
    record.Marshal(&encoder);
    EXPECT_FALSE(encoder.HasFailed());
    return QByteArray(reinterpret_cast<const char*>(buffer.GetData()), int(buffer.GetWritePosition()));
}

// The octets are placed in the buffer through an encoder, which moves the write position along,
// and the decoder then works on that buffer. The result reports only whether decoding failed; the
// record may have been changed in either case.
template<typename Record>
bool Unmarshalled(const QByteArray& bytes, Record& record)
{
    CCdrBuffer buffer;
    CCdrEncoder filler(&buffer, false, CCdrEncoder::LittleEndian);
    filler.WriteRaw(bytes.constData(), quint32(bytes.size()));
    CCdrDecoder decoder(&buffer, false, CCdrDecoder::LittleEndian);
    record.Unmarshal(&decoder);
    return !decoder.HasFailed();
}

CControlsAndStandardsInfo Info(const QString& name, double concentration)
{
    CControlsAndStandardsInfo info;
    info.SetName(name);
    info.SetConcentration(concentration);
    return info;
}

TEST(BatchRecords, ADefaultEntryAndAListMarshalInTheirFieldOrder)
{
    // A default entry has the name "not set", and its first two flags are true.
    EXPECT_EQ(Marshalled(CControlsAndStandardsInfo()),
              CDump().Info(QStringLiteral("not set"), 0.0, true, true, false, false, false).Bytes());

    CControlsAndStandardsInfoList list;
    CProcEvent event;
    ASSERT_TRUE(list.AddInfo(Info(QStringLiteral("PC"), 2.5), event));
    CControlsAndStandardsInfo second = Info(QStringLiteral("NC"), 0.0);
    second.SetUsed(true);
    second.SetFifthFlag(true);
    ASSERT_TRUE(list.AddInfo(second, event));
    // The unit is trimmed when it is set, so the dump expects "cp/ml" without the blanks.
    list.SetProperties(QStringLiteral(" cp/ml "), true, false, true);
    const QByteArray expected = CDump()
                                    .Text(QStringLiteral("cp/ml"))
                                    .Bool(true)
                                    .Bool(false)
                                    .Bool(true)
                                    .Count(2)
                                    .Info(QStringLiteral("PC"), 2.5, true, true, false, false, false)
                                    .Info(QStringLiteral("NC"), 0.0, true, true, true, false, true)
                                    .Bytes();
    EXPECT_EQ(Marshalled(list), expected);

    // The list is filled with five entries first, to prove that unmarshalling replaces the old
    // content and does not add to it: two entries remain.
    CControlsAndStandardsInfoList read;
    for (int i = 0; i < 5; ++i)
        read.AddInfo(Info(QStringLiteral("old %1").arg(i), 1.0), event);
    ASSERT_TRUE(Unmarshalled(expected, read));
    EXPECT_TRUE(read == list);
    EXPECT_EQ(read.GetEntries().size(), 2);
}

TEST(BatchRecords, TheSharedRecordRoundTripsAndACutShortRecordFailsCleanly)
{
    CAssayInfoShared record;
    record.SetAssayName(QStringLiteral(" HIV "));
    record.SetInitialised(true);
    record.SetIvD(true);
    record.SetSampleReplicates(3);
    record.SetNTCReplicatesWithoutIC(2);
    record.SetFurtherText(QStringLiteral("x"));
    record.SetStandardsSeriesUsed(true);
    CProcEvent event;
    ASSERT_TRUE(record.Controls().AddInfo(Info(QStringLiteral("PC"), 1.0), event));
    ASSERT_TRUE(record.Standards().AddInfo(Info(QStringLiteral("QS"), 1e3), event));

    // The expected octets of everything in front of the two lists. Counts that were not set appear
    // as 1; only the 3 and the 2 come from the setters above.
    CDump head;
    head.Bool(true).Bool(false).Bool(false).Bool(true).Text(QStringLiteral("HIV"));
    for (quint32 count : {3u, 1u, 1u, 1u, 1u, 1u, 2u})
        head.Count(count);
    head.Bool(false).Bool(false).Text(QStringLiteral("x")).Bool(false).Bool(false).Bool(true);
    const QByteArray bytes = Marshalled(record);
    ASSERT_TRUE(bytes.startsWith(head.Bytes()));

    CAssayInfoShared read;
    ASSERT_TRUE(Unmarshalled(bytes, read));
    EXPECT_TRUE(read == record);
    EXPECT_EQ(read.GetStandards().GetEntries().size(), 1);

    // Cut short anywhere: the decoder fails and no half-read entry is kept.
    for (qsizetype cut : {qsizetype(0), qsizetype(3), head.Bytes().size(), bytes.size() - 1}) {
        // The cuts leave nothing, stop within the four leading flags, stop right after the head,
        // and drop only the final octet. Even in the last case the standards list must stay empty.
        CAssayInfoShared shortRead;
        EXPECT_FALSE(Unmarshalled(bytes.left(cut), shortRead)) << cut;
        EXPECT_LE(shortRead.GetStandards().GetEntries().size(), 0) << cut;
    }
}

TEST(BatchRecords, NamesAreTrimmedAndLookUpsReportTheirCodes)
{
    CControlsAndStandardsInfoList list;
    CProcEvent event;
    ASSERT_TRUE(list.AddInfo(Info(QStringLiteral("PC"), 1.0), event));
    // The name is trimmed before the comparison, so "  PC " collides with PC, and the event
    // reports the trimmed name. A name of blanks only counts as empty and has a different event
    // type.
    EXPECT_FALSE(list.AddInfo(Info(QStringLiteral("  PC "), 2.0), event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::INFO_NAME_PRESENT);
    EXPECT_EQ(event.GetType(), 0);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("PC"));
    EXPECT_FALSE(list.AddInfo(Info(QStringLiteral("  "), 2.0), event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::INFO_NAME_EMPTY);
    EXPECT_EQ(event.GetType(), 1);

    // An update never adds: the unknown name is reported and the list keeps its single entry.
    EXPECT_FALSE(list.UpdateInfo(Info(QStringLiteral("NC"), 3.0), event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::INFO_NOT_FOUND);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("NC"));
    EXPECT_EQ(list.GetEntries().size(), 1);
    CControlsAndStandardsInfo found;
    // An empty name gets its own code and is not reported as not found.
    EXPECT_FALSE(list.GetInfo(QString(), found, event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::INFO_NAME_EMPTY);
    ASSERT_TRUE(list.UpdateInfo(Info(QStringLiteral("PC"), 7.0), event));
    ASSERT_TRUE(list.GetInfo(QStringLiteral(" PC"), found, event));
    EXPECT_EQ(found.GetConcentration(), 7.0);
    // Concentrations are compared with a tolerance: a difference of 0.00005 is ignored, one of
    // 0.001 is not.
    EXPECT_TRUE(Info(QStringLiteral("a"), 1.0) == Info(QStringLiteral("a"), 1.00005));
    EXPECT_FALSE(Info(QStringLiteral("a"), 1.0) == Info(QStringLiteral("a"), 1.001));

    // Changing the name has side effects on the other fields, so the name has to be set before the
    // counts. A rename leaves the sample count at 0, whereas untouched counts of a new record are
    // marshalled as 1 in the test above.
    CAssayInfoShared record;
    record.SetAssayName(QStringLiteral("A"));
    record.SetSampleReplicates(4);
    record.SetAssayName(QStringLiteral(" A "));
    EXPECT_EQ(record.GetSampleReplicates(), 4u); // the same name keeps everything
    record.SetAssayName(QStringLiteral("B"));
    EXPECT_EQ(record.GetSampleReplicates(), 0u); // another name resets the counts to 0
    EXPECT_EQ(record.GetAssayName(), QStringLiteral("B"));
}
}
