/*
 * Checks the XML wrapper against the real library and against substitutes that have the wrong
 * version, are incomplete or count their calls. A wrapper loads nothing until Bind succeeds; after
 * that it holds at most one document, which the next parse, FreeDocument or the destructor frees.
 * Read parses a string and returns the root node, or null on failure. The last two tests cover the
 * lock that all wrappers share, which a thread holds while it parses and reads nodes.
 */
#include "xml/common/CXMLWrapper.h"
#include "platform/sys/SharedLibrary.h"
#include "xml/common/CCriticalSectionLocker.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The entity in the value and the blanks around the Name element are there on purpose: reading has
// to decode the one and skip the others.
const std::string DOCUMENT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<Root Type=\"Object\" Class =\"RootClass\">\n"
                             " <Name Type=\"String\">a &amp; b</Name>\n"
                             "</Root>\n";

HKXMLNODE Read(CXMLWrapper& wrapper, const std::string& text)
{
    return wrapper.ReadMemory(text.data(), static_cast<int>(text.size()), nullptr, false);
}

TEST(CXMLWrapperTest, BindsKlibxmlByNameOnFirstUse)
{
    CXMLWrapper wrapper;
    EXPECT_FALSE(wrapper.IsBound());
    EXPECT_FALSE(wrapper.IsLoaded());
    ASSERT_TRUE(wrapper.Bind()) << qPrintable(wrapper.GetErrorString());
    EXPECT_TRUE(wrapper.IsBound());
    // Binding again is harmless and reports success.
    EXPECT_TRUE(wrapper.Bind());
}

TEST(CXMLWrapperTest, RefusesOtherVersionsIncompleteAndMissingLibraries)
{
    for (const char* name : {"klibxml_v1000.dll", "klibxml_incomplete.dll", "klibxml_missing.dll"}) {
        CXMLWrapper wrapper(name);
        EXPECT_FALSE(wrapper.Bind()) << name;
        EXPECT_FALSE(wrapper.IsBound()) << name;
        // A failed attempt leaves it unbound: the next one fails the same way.
        EXPECT_FALSE(wrapper.Bind()) << name;
        EXPECT_EQ(Read(wrapper, DOCUMENT), nullptr) << name;
        EXPECT_EQ(wrapper.GetDocument(), nullptr) << name;
        // The made-up handle is not null, so an unbound wrapper has to return before it uses the
        // handle.
        EXPECT_EQ(wrapper.GetNodeName(reinterpret_cast<HKXMLNODE>(1)), nullptr) << name;
        EXPECT_EQ(wrapper.SelectSection(""), nullptr) << name;
        EXPECT_EQ(wrapper.GetBufferUse(reinterpret_cast<HKXMLBUFFER>(1)), 0) << name;
    }
    // The refused library was loaded and answers 1000.
    platform::CSharedLibrary fake(QStringLiteral("klibxml_v1000.dll"));
    // Shows that the first library can be loaded, so its refusal above was due to the version and
    // not to a missing file.
    ASSERT_TRUE(fake.IsLoaded());
    EXPECT_EQ(fake.ResolveFunction<PFN_GetDLLVersion>("GetDLLVersion")(), 1000);
}

TEST(CXMLWrapperTest, ParsingAgainFreesThePreviousDocument)
{
    // This handle keeps the library loaded, so the counters can still be read after the wrapper is
    // gone.
    platform::CSharedLibrary counters(QStringLiteral("klibxml_counting.dll"));
    ASSERT_TRUE(counters.IsLoaded());
    auto parsed = counters.ResolveFunction<int (*)()>("FakeParsedDocuments");
    auto freed = counters.ResolveFunction<int (*)()>("FakeFreedDocuments");
    ASSERT_TRUE(parsed && freed);
    // The counters belong to the library and not to a wrapper, so the test compares differences
    // and not totals.
    const int parsedBefore = parsed();
    const int freedBefore = freed();
    {
        CXMLWrapper wrapper("klibxml_counting.dll");
        ASSERT_TRUE(wrapper.Bind());
        ASSERT_NE(Read(wrapper, "<a/>"), nullptr);
        EXPECT_EQ(parsed() - parsedBefore, 1);
        EXPECT_EQ(freed() - freedBefore, 0);
        // The second parse frees the document of the first: two parsed, one freed.
        ASSERT_NE(Read(wrapper, "<b/>"), nullptr);
        EXPECT_EQ(parsed() - parsedBefore, 2);
        EXPECT_EQ(freed() - freedBefore, 1);
        wrapper.FreeDocument();
        EXPECT_EQ(freed() - freedBefore, 2);
        EXPECT_EQ(wrapper.GetDocument(), nullptr);
        // With no document left, freeing again does nothing and the count stays at 2.
        wrapper.FreeDocument();
        EXPECT_EQ(freed() - freedBefore, 2);
        // This document is left in place for the destructor, which brings the count to 3.
        ASSERT_NE(Read(wrapper, "<c/>"), nullptr);
    }
    // The destructor frees the last document.
    EXPECT_EQ(freed() - freedBefore, 3);
}

TEST(CXMLWrapperTest, ReadsThroughKlibxml)
{
    CXMLWrapper wrapper;
    ASSERT_TRUE(wrapper.Bind());
    EXPECT_EQ(wrapper.SelectSection(""), nullptr); // no document yet
    HKXMLNODE root = Read(wrapper, DOCUMENT);
    ASSERT_NE(root, nullptr) << wrapper.GetErrorText();
    EXPECT_STREQ(wrapper.GetNodeName(root), "Root");
    // An empty or null path selects the root itself.
    EXPECT_EQ(wrapper.SelectSection(""), root);
    EXPECT_EQ(wrapper.SelectSection(nullptr), root);
    char type[64];
    ASSERT_TRUE(wrapper.GetAttribute("Type", type, sizeof(type), root));
    EXPECT_STREQ(type, "Object");
    // The blank before the Name element does not count as a node: Name is the first child, and
    // nothing follows it.
    HKXMLNODE name = wrapper.GetChildNode(root);
    EXPECT_STREQ(wrapper.GetNodeName(name), "Name");
    EXPECT_STREQ(wrapper.GetNodeValue(name), "a & b");
    EXPECT_EQ(wrapper.GetNextNode(name), nullptr);
    // Null nodes are accepted, so the result of a failed lookup can be passed on without a check.
    EXPECT_EQ(wrapper.GetNodeName(nullptr), nullptr);
    EXPECT_EQ(wrapper.GetNodeValue(nullptr), nullptr);
}

TEST(CXMLWrapperTest, ErrorTextIsKeptUntilTheNextParse)
{
    CXMLWrapper wrapper;
    ASSERT_TRUE(wrapper.Bind());
    EXPECT_STREQ(wrapper.GetErrorText(), "");
    EXPECT_EQ(Read(wrapper, "<Root>\n<A></Root>"), nullptr);
    EXPECT_EQ(wrapper.GetDocument(), nullptr);
    const std::string error = wrapper.GetErrorText();
    EXPECT_EQ(error.substr(0, 2), "2:") << error;
    EXPECT_LE(error.size(), 256u);
    // A successful parse clears the text of the failed one before it.
    ASSERT_NE(Read(wrapper, "<Root/>"), nullptr);
    EXPECT_STREQ(wrapper.GetErrorText(), "");
    EXPECT_EQ(Read(wrapper, "<"), nullptr);
    EXPECT_STRNE(wrapper.GetErrorText(), "");
    wrapper.ClearErrorText();
    EXPECT_STREQ(wrapper.GetErrorText(), "");
}

TEST(CXMLWrapperTest, AppliesStylesheets)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("name.xsl"));
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
               "<xsl:output method=\"text\"/><xsl:template match=\"/\">[<xsl:value-of select=\"Root/Name\"/>]"
               "</xsl:template></xsl:stylesheet>");
    // Closing writes out the buffered text, which has to be on disk before the wrapper reads the
    // sheet by its path.
    file.close();

    CXMLWrapper wrapper;
    ASSERT_TRUE(wrapper.Bind());
    EXPECT_EQ(wrapper.ApplyStylesheet(sheet.toUtf8().constData()), nullptr); // no document
    ASSERT_NE(Read(wrapper, DOCUMENT), nullptr);
    HKXMLBUFFER buffer = wrapper.ApplyStylesheet(sheet.toUtf8().constData());
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(wrapper.GetBufferContent(buffer), "[a & b]");
    // The use counts the bytes of the text without a terminator: 5 for the value and 2 for the
    // brackets. The text output method leaves the ampersand unescaped.
    EXPECT_EQ(wrapper.GetBufferUse(buffer), 7);
    // The buffer belongs to the caller and is given back while the wrapper still exists.
    wrapper.FreeBuffer(buffer);
}

TEST(CXMLWrapperTest, TheLibraryLockIsRecursiveAndSharedByAllWrappers)
{
    CXMLWrapper first;
    CXMLWrapper second;
    // Starts as true, so a false afterwards can only come from the thread's attempt.
    std::atomic<bool> otherThreadGotIt{true};
    {
        CCriticalSectionLocker outer(&first);
        CCriticalSectionLocker inner(&second); // the same lock, taken again
        // The attempt needs another thread, since this one could take the recursive lock again. It
        // uses try_lock because a waiting lock would never return: this thread holds the lock
        // until join is over.
        std::thread([&] {
            otherThreadGotIt = CXMLWrapper::LibraryLock().try_lock();
            if (otherThreadGotIt)
                CXMLWrapper::LibraryLock().unlock();
        }).join();
    }
    EXPECT_FALSE(otherThreadGotIt);
    // Both lockers are gone now, so the lock has been released as often as it was taken and
    // another thread can get it.
    std::thread([&] {
        otherThreadGotIt = CXMLWrapper::LibraryLock().try_lock();
        if (otherThreadGotIt)
            CXMLWrapper::LibraryLock().unlock();
    }).join();
    EXPECT_TRUE(otherThreadGotIt);
}

TEST(CXMLWrapperTest, WrappersParseOnSeveralThreads)
{
    // The threads only count failures; the one expectation runs on the main thread after all have
    // been joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&failures, t] {
            CXMLWrapper wrapper;
            for (int i = 0; i < 50; ++i) {
                // The values do not overlap, from 0 to 49 in the first thread up to 3000 to 3049
                // in the last, so a value read from another thread's document would be noticed.
                const std::string text = "<R><V>" + std::to_string(t * 1000 + i) + "</V></R>";
                // Held until the end of the pass, so binding, parsing and reading the value form
                // one step for the other threads.
                CCriticalSectionLocker lock(&wrapper);
                HKXMLNODE root = wrapper.Bind() ? Read(wrapper, text) : nullptr;
                if (!root || std::to_string(t * 1000 + i) != wrapper.GetNodeValue(wrapper.GetChildNode(root)))
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}
}
