// Pairing of the local and remote entries of one file type.

#include "filetransfer/plugin/lists/CItemInfoHandler.h"

#include <gtest/gtest.h>

using FileTransfer::CItemInfoHandler;

namespace PairingTests
{
// A fixed time on a whole second. This matters for the case with 900 ms: the sum stays within the
// same second, whatever the clock says.
const QDateTime kTime = QDateTime::fromSecsSinceEpoch(1700000000);

struct SEntry
{
    const char* name;
    int site;
    int msLater; // modification time after kTime, in milliseconds
};

// Only the modification time varies; the other two times are equal for each entry and cannot
// decide a comparison. The state starts as ITEM_SINGLE, so pairing has to replace it wherever a
// partner is found.
ItemInfo Entry(const SEntry& entry)
{
    FileInfo info(QLatin1String(entry.name), 1, kTime, kTime.addMSecs(entry.msLater), kTime, false);
    return ItemInfo(info, 2, entry.site, ITEM_SINGLE);
}

// Each side's rows after pairing: "name:state" ("-" for an empty counterpart).
QStringList Side(const QList<ItemInfo>& entries, int site)
{
    QStringList rows;
    for (const ItemInfo& entry : entries) {
        // Keeps the order of the list, so the same index on both sides means the same row of the
        // two tables.
        if (entry.m_nSite == site)
            rows << (entry.IsEmpty() ? QStringLiteral("-")
                                     : entry.m_sName + QLatin1Char(':') + QString::number(entry.m_nState));
    }
    return rows;
}

TEST(PairingTest, EntriesPairByNameAndCompareByModificationTime)
{
    const int L = SITE_LOCAL, R = SITE_REMOTE;
    // The digit after the name is the state: 0 for equal times, 1 for the later entry, 2 for the
    // earlier one, 3 for an entry without partner. A difference of 900 ms gives 0 on both sides,
    // one of 1000 ms gives 1 and 2.
    const struct
    {
        const char* name;
        std::vector<SEntry> entries;
        QStringList local;
        QStringList remote;
    } cases[] = {
        {"equal times", {{"a.xml", L, 0}, {"a.xml", R, 0}}, {"a.xml:0"}, {"a.xml:0"}},
        {"the same second", {{"a.xml", L, 0}, {"a.xml", R, 900}}, {"a.xml:0"}, {"a.xml:0"}},
        {"local newer by a second", {{"a.xml", L, 1000}, {"a.xml", R, 0}}, {"a.xml:1"}, {"a.xml:2"}},
        {"local older", {{"a.xml", L, 0}, {"a.xml", R, 60000}}, {"a.xml:2"}, {"a.xml:1"}},
        {"only local", {{"a.xml", L, 0}}, {"a.xml:3"}, {"-"}},
        {"only remote", {{"a.xml", R, 0}}, {"-"}, {"a.xml:3"}},
        {"names differing in case pair",
         {{"Report.xml", L, 0}, {"report.XML", R, 0}},
         {"Report.xml:0"},
         {"report.XML:0"}},
        {"an exact partner comes first",
         {{"a.txt", L, 0}, {"A.txt", R, 5000}, {"a.txt", R, 0}},
         {"a.txt:0", "-"},
         {"a.txt:0", "A.txt:3"}},
        {"two case variants, one each side",
         {{"A.txt", L, 0}, {"a.txt", L, 0}, {"a.txt", R, 9000}, {"A.txt", R, 0}},
         {"A.txt:0", "a.txt:2"},
         {"A.txt:0", "a.txt:1"}},
        {"case variants on one side never share a partner",
         {{"A.txt", R, 0}, {"a.txt", R, 0}},
         {"-", "-"},
         {"A.txt:3", "a.txt:3"}},
        {"rows by name without regard to case",
         {{"cherry", L, 0}, {"Banana", R, 0}, {"apple", L, 0}, {"apple", R, 0}, {"banana", L, 0}},
         {"apple:0", "banana:0", "cherry:3"},
         {"apple:0", "Banana:0", "-"}},
    };
    for (const auto& c : cases) {
        QList<ItemInfo> entries;
        for (const SEntry& entry : c.entries)
            entries << Entry(entry);
        // Both steps change the list in place. The cases give their entries unsorted, and
        // EnsureParity fills the gaps with empty entries: cherry, only local, ends in row 2
        // opposite a "-", so both sides have three rows.
        CItemInfoHandler::Sort(entries);
        CItemInfoHandler::EnsureParity(entries);
        EXPECT_EQ(Side(entries, SITE_LOCAL), c.local) << c.name;
        EXPECT_EQ(Side(entries, SITE_REMOTE), c.remote) << c.name;
    }
}

TEST(PairingTest, AnInvalidTimeCountsAsTheLatest)
{
    QList<ItemInfo> entries{Entry({"a.xml", SITE_LOCAL, 0}), Entry({"a.xml", SITE_REMOTE, 0})};
    // Both entries start with the same time. Taking it from the remote one makes that the newer
    // (1) and the local one the older (2). No sorting is needed, since there is just one pair.
    entries[1].m_modified = QDateTime();
    CItemInfoHandler::EnsureParity(entries);
    EXPECT_EQ(Side(entries, SITE_LOCAL), QStringList{"a.xml:2"});
    EXPECT_EQ(Side(entries, SITE_REMOTE), QStringList{"a.xml:1"});
}
}
