// The published identifiers of the suite's plug-ins. An identifier names the plug-in's settings
// group in every user's settings and is what the plug-ins send each other: this table holds the
// values as the installed suite knows them, so that a change of the published header is a
// deliberate one.
#include "console/contract/PluginIds.h"

#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

namespace PluginIdsTests
{
TEST(PluginIds, EachPluginKeepsItsIdentifier)
{
    const struct
    {
        const char* published;
        const char* kept;
    } ids[] = {
        {PluginIds::kFileTransfer, "{bd07b7e9-9c82-4ec9-a1d8-b6d6b8cb8ee0}"},
        {PluginIds::kFileTransferConfiguration, "{8a5de1b0-3ea4-11dd-ae16-0800200c9a66}"},
        {PluginIds::kChecksumValidator, "{f1e14979-72ba-4540-beae-ddd8f52d584f}"},
        {PluginIds::kCsvConverter, "{951354db-c443-4b30-a05e-fbfc8fdbf2dd}"},
        {PluginIds::kIcCalculator, "{fd4c9991-ebb1-4293-9719-3faec9030d7f}"},
        {PluginIds::kAcsEditor, "{03326f74-ea55-41cc-89f9-7aef7881b039}"},
    };
    QSet<QUuid> distinct;
    for (const auto& id : ids) {
        const QUuid published(id.published);
        EXPECT_FALSE(published.isNull()) << id.published;
        // The settings group is the identifier's text form.
        EXPECT_EQ(published.toString(), QLatin1String(id.kept)) << id.published;
        distinct.insert(published);
    }
    EXPECT_EQ(distinct.size(), qsizetype(std::size(ids)));
}
} // namespace PluginIdsTests
