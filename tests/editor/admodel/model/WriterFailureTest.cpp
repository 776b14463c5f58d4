/*
 * Checks that a model built without an XML writer still offers an assay definition and its limits,
 * and reports the lack once in the log file.
 */
#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include "editor/managers/log/CEditorLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// This program's directory holds no storage library, so the model gets no XML writer.

namespace
{
class CTestModel : public AcsEditor::CAssayDefinitionManagerEDT
{};

TEST(AssayDefinitionManagerEDTWithoutWriter, LogsTheMissingWriterAndGoesOn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The log directory is set before the model is built, because construction is what writes the
    // line read back below.
    ASSERT_TRUE(CEditorLog::Instance().SetLogDirectory(folder.path()));

    CTestModel model;
    EXPECT_NE(model.GetAssayDefinition(), nullptr);
    EXPECT_EQ(model.GetLimits().m_nNameLengthMax, 57);

    QFile log(folder.filePath(QStringLiteral("ADEditor.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The assertion also guards lines[0] against an empty log.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ERROR ADEditor: StoragePlugIn can not create XMLWriter")))
        << lines[0].toStdString();
}
} // namespace
