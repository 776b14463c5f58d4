#include "core/xmlbinding/CFileLoader.h"
#include "NameItem.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/ISerializer.h"
#include "tests/support/TraceCapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CFileLoaderTests
{
class CFileLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_binder.CreateLoader(false)); }

    QString Write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("item.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;
    CLoaderPlugIn m_binder;
};

TEST_F(CFileLoaderTest, ReadsAUtf8FileWithByteOrderMark)
{
    CTraceCapture traces;
    const QString path = Write("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Item Type=\"Object\" Class =\"Item\">\n <Name Type=\"String\">Gr\xC3\xBC\xC3\x9F"
                               "e</Name>\n"
                               "</Item>\n");
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    CProcEvent event;
    ASSERT_TRUE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "Item", &item, event));
    EXPECT_EQ(item.m_name, QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                             "e"));
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"), QStringLiteral("Reading file %1 -> ok").arg(path)));
}

TEST_F(CFileLoaderTest, AMissingFileGivesCode240000WithThePath)
{
    CTraceCapture traces;
    const QString path = m_dir.filePath(QStringLiteral("missing.xml"));
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    CProcEvent event;
    EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "Item", &item, event));
    EXPECT_EQ(event.GetCode(), 240000);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetParameter(0).toString(), path);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Cannot open file %1").arg(path)));
}

TEST_F(CFileLoaderTest, NullPathOrRootNameAnswersFalseAndLeavesTheEvent)
{
    const QString path = Write("<Item Type=\"Object\" Class =\"Item\"/>");
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    CProcEvent event(4711, WARNING);
    EXPECT_FALSE(loader.LoadFileWithEvent(nullptr, "Item", &item, event));
    EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), nullptr, &item, event));
    EXPECT_EQ(event.GetCode(), 4711);
    EXPECT_EQ(event.GetType(), WARNING);
}

TEST_F(CFileLoaderTest, AFailedReadIsTracedAsFailed)
{
    CTraceCapture traces;
    const QString path = Write("<?xml version=\"1.0\"?>\n<Other Type=\"Object\" Class =\"Other\"/>\n");
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    EXPECT_FALSE(loader.LoadFile(QFile::encodeName(path).constData(), "Item", &item));
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Reading file %1 -> failed").arg(path)));
}
}
