/*
 * Checks that the step queries take their answers from the control set manager they are given.
 * Each test builds a CAcsStepQueries object and asks it for the internal control and the number of
 * elution volumes. One passes no manager; the other writes two protocol files into a temporary
 * folder, points the manager at it and changes the protocol between the questions.
 */
#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/frame/CAcsStepQueries.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace AcsStepQueriesTests
{
using namespace AcsEditor;

// A protocol of the catalogue with the given elution volumes, with or without an internal-control
// step.
bool WriteProtocol(const QTemporaryDir& dir, const QString& name, const QList<int>& volumes, bool withIC)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n <Header><ScriptVersion>1"
                     "</ScriptVersion></Header>\n <ScriptVersion>2</ScriptVersion>\n"
                     " <DisplayEluateVolumeOnScreen>EluateVolume</DisplayEluateVolumeOnScreen>\n";
    for (const int volume : volumes)
        xml += " <Step><EluateVolume>" + QByteArray::number(volume) + "</EluateVolume></Step>\n";
    if (withIC)
        xml += " <Step><AddIC/></Step>\n";
    QFile file(dir.filePath(name + QStringLiteral(".xml")));
    // A failed open skips the write. The QFile closes on return, which flushes its buffer, so the
    // caller finds the whole document on disk.
    return file.open(QIODevice::WriteOnly) && file.write(xml + "</BioScript>\n") > 0;
}

TEST(AcsStepQueries, NoManagerAnswersNoInternalControlAndNoVolume)
{
    const CAcsStepQueries queries(nullptr);
    EXPECT_FALSE(queries.ProtocolHasInternalControl());
    EXPECT_EQ(queries.GetElutionVolumeCount(), 0);
}

TEST(AcsStepQueries, AnswersForTheEditedSetsProtocol)
{
    QTemporaryDir scripts;
    ASSERT_TRUE(scripts.isValid());
    ASSERT_TRUE(WriteProtocol(scripts, QStringLiteral("Viral_Protocol"), {50, 100, 200}, true));
    ASSERT_TRUE(WriteProtocol(scripts, QStringLiteral("Plain_Protocol"), {60}, false));
    CAssayControlSetManager* pManager = CAssayControlSetManager::GetInstance();
    ASSERT_TRUE(pManager->SetScriptDirectory(scripts.path()));
    pManager->NewAssayControlSet();
    // Built before a protocol is chosen, so the answers below must come from the manager's state
    // at the time of each call.
    const CAcsStepQueries queries(pManager);

    pManager->SetProtocol(QStringLiteral("Viral_Protocol"));
    EXPECT_TRUE(queries.ProtocolHasInternalControl());
    EXPECT_EQ(queries.GetElutionVolumeCount(), 3);

    // The same object must now drop from three volumes to one and lose the internal control.
    pManager->SetProtocol(QStringLiteral("Plain_Protocol"));
    EXPECT_FALSE(queries.ProtocolHasInternalControl());
    EXPECT_EQ(queries.GetElutionVolumeCount(), 1);
}
} // namespace AcsStepQueriesTests
