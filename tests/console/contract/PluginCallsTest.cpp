// The published calls between plug-ins. The methods travel between separately built plug-ins:
// this table holds the texts and file types as the installed plug-ins know them, so that a change
// of the published header is a deliberate one.
#include "console/contract/PluginCalls.h"

#include <QString>

#include <gtest/gtest.h>

namespace PluginCallsTests
{
TEST(PluginCalls, EachCallKeepsItsMethodAndFileType)
{
    const struct
    {
        PluginCalls::SCall published;
        const char* method;
        int fileType;
    } calls[] = {
        {PluginCalls::kOpenAssayControlSet, "Open", 3},
        {PluginCalls::kOpenProtocol, "OpenProto", 2},
        {PluginCalls::kOpenAssayParameterSet, "OpenAPS", 34},
        {PluginCalls::kOpenAssayDefinition, "OpenAD", 13},
        {PluginCalls::kOpenNormalizationDefinition, "OpenND", 17},
    };
    ASSERT_EQ(std::size(PluginCalls::kFileCalls), std::size(calls));
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(QLatin1String(calls[i].published.method), QLatin1String(calls[i].method));
        EXPECT_EQ(int(calls[i].published.fileType), calls[i].fileType) << calls[i].method;
        EXPECT_EQ(QLatin1String(PluginCalls::kFileCalls[i].method), QLatin1String(calls[i].method));
        // The call of its file type is the call itself.
        EXPECT_EQ(PluginCalls::FileCallOf(calls[i].published.fileType), &PluginCalls::kFileCalls[i]) << calls[i].method;
    }
}

TEST(PluginCalls, FilesOfOtherTypesAreNotHandedOver)
{
    int handedOver = 0;
    for (int type = 0; type < FILE_TYPE_COUNT; ++type)
        handedOver += PluginCalls::FileCallOf(EFileType(type)) != nullptr;
    EXPECT_EQ(handedOver, int(std::size(PluginCalls::kFileCalls)));
    EXPECT_EQ(PluginCalls::FileCallOf(FT_PROTOCOL_NOT_FINISHED), nullptr);
    EXPECT_EQ(PluginCalls::FileCallOf(FT_LOG), nullptr);
}
} // namespace PluginCallsTests
