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
// Beyond the bounds, a text that is not well-formed on a line before the refusal gets the
// parser's own error, as it would within them; elsewhere the bound is the answer.
TEST_F(KlibxmlBounds, AnEarlierErrorOfTheParserGoesBeforeTheBound)
{
    QByteArray attributes;
    for (int i = 0; i < 130; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    const QByteArray equalSigns(300, '=');
    const struct
    {
        const char* name;
        QByteArray text;
        std::string error;
    } cases[] = {
        {"text before the root", "TF-8\"?>\n<r " + equalSigns + ">", "1: Start tag expected, '<' not found"},
        {"a twin attribute lines before", "<r>\n<s x='1' x='1'/>\n<t" + attributes + "/></r>",
         "2: Attribute x redefined"},
        {"a broken comment before", "<r>\n<!-- x -- y -->\n<s" + attributes + "/></r>",
         "2: Double hyphen within comment: <!-- x "},
        {"well-formed up to the bound", "<?xml version='1.0'?>\n<r" + attributes + "/>",
         "2: document out of bounds: an element with more than 128 attributes"},
        {"the error on the line of the bound", "<r x='1' x='1'" + attributes + "/>",
         "1: document out of bounds: an element with more than 128 attributes"},
        {"the error after the bound", "<r" + attributes + "/>\n<oops",
         "1: document out of bounds: an element with more than 128 attributes"},
    };
    for (const auto& c : cases) {
        std::string errors[2];
        EXPECT_FALSE(Reads(c.text, errors)) << c.name;
        EXPECT_EQ(errors[0], c.error) << c.name;
        EXPECT_EQ(errors[1], c.error) << c.name << " (file)";
    }
}
} // namespace KlibxmlBoundsTests
