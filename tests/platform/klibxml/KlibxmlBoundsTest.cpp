// klibxml refuses documents beyond the bounds of outside documents before libxml2 reads them: its
// time grows with the square of the attributes of one element.

#include "platform/klibxml/klibxml.h"
#include "platform/sys/SharedLibrary.h"
#include "tests/support/HostileXml.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace KlibxmlBoundsTests
{
class KlibxmlBounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(QStringLiteral("klibxml.dll"))) << qPrintable(m_library.ErrorString());
        m_read = m_library.ResolveFunction<PFN_ReadXMLMemory>("ReadXMLMemory");
        m_parseFile = m_library.ResolveFunction<PFN_ParseXMLFile>("ParseXMLFile");
        m_free = m_library.ResolveFunction<PFN_FreeXMLDocument>("FreeXMLDocument");
        ASSERT_TRUE(m_read && m_parseFile && m_free);
        ASSERT_TRUE(m_dir.isValid());
    }

    // Whether the text reads, from memory and from a file; the error of each in errors.
    bool Reads(const QByteArray& text, std::string errors[2])
    {
        bool read = true;
        const QString path = m_dir.filePath(QStringLiteral("d.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        for (int way = 0; way < 2; ++way) {
            HKXMLDOC doc = nullptr;
            char error[256] = {};
            const HKXMLNODE root = way == 0 ? m_read(text.constData(), int(text.size()), &doc, nullptr, 0, error,
                                                     int(sizeof(error)))
                                            : m_parseFile(QFile::encodeName(path).constData(), &doc, nullptr, 0, error,
                                                          int(sizeof(error)));
            read = read && root != nullptr;
            EXPECT_EQ(root != nullptr, doc != nullptr);
            m_free(doc);
            errors[way] = error;
        }
        return read;
    }

    platform::CSharedLibrary m_library;
    PFN_ReadXMLMemory m_read = nullptr;
    PFN_ParseXMLFile m_parseFile = nullptr;
    PFN_FreeXMLDocument m_free = nullptr;
    QTemporaryDir m_dir;
};

TEST_F(KlibxmlBounds, DocumentsBeyondTheBoundsAreRefusedWithTheBoundTheyPass)
{
    std::string errors[2];
    for (const int attributes : {40000, 200000}) {
        EXPECT_FALSE(Reads(HostileXml::WideElement("R", attributes), errors)) << attributes;
        for (const std::string& error : errors)
            EXPECT_EQ(error, "3: document out of bounds: an element with more than 128 attributes");
    }
    EXPECT_FALSE(Reads(HostileXml::Siblings("R", 3000000), errors));
    for (const std::string& error : errors)
        EXPECT_EQ(error, "2: document out of bounds: more than 1000000 elements");

    EXPECT_TRUE(Reads(HostileXml::WideElement("R", 127), errors)) << errors[0] << errors[1];
    EXPECT_TRUE(Reads(HostileXml::Siblings("R", 999998), errors)) << errors[0] << errors[1];
}
} // namespace KlibxmlBoundsTests
