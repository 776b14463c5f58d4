#pragma once

#include "tests/editor/admodel/definitions/DefinitionFixtures.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"
#include "editor/managers/log/CEditorLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The editor model on folders of signed definitions written by a test, with the editor's error
// log in a folder of the test's own.
namespace ModelFixtures
{
// A model of its own for each test, with the members that its checks read at hand.
class CEditorModel : public AcsEditor::CAssayDefinitionManagerEDT
{
public:
    using CAssayDefinitionManagerEDT::m_existingInfos;
    using CAssayDefinitionManagerEDT::m_packageNames;
    using CAssayDefinitionManagerEDT::m_strEditedFileName;
    using CAssayDefinitionManagerEDT::m_strEditedFilePath;
};

// A definition of a package.
inline CAssayDefinition Packaged(const QString& name, const QString& package)
{
    CAssayDefinition definition = DefinitionFixtures::CleanDefinition(name);
    definition.GetHeader().SetApplication(package);
    return definition;
}

// The definition folder, its schema and the error log of the editor.
class CModelFolder
{
public:
    CModelFolder()
    {
        m_ready = m_files.IsReady() && m_log.isValid() && CEditorLog::Instance().SetLogDirectory(m_log.path());
    }

    bool IsReady() const { return m_ready; }
    DefinitionFixtures::CDefinitionFiles& Files() { return m_files; }
    QString Directory() const { return m_files.Directory(); }
    QString SchemaDirectory() const { return m_files.SchemaDirectory(); }

    // The lines of the editor's error log so far.
    QStringList LogLines() const
    {
        QFile log(QDir(m_log.path()).filePath(QStringLiteral("ADEditor.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A folder beside the definition folder with copies of its files.
    QString CopyTo(const QString& name) const
    {
        const QString target = QDir(Directory() + QStringLiteral("/..")).absoluteFilePath(name);
        QDir().mkpath(target);
        const QDir source(Directory());
        for (const QString& file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), QDir(target).filePath(file));
        return target;
    }

    // A plain file of the definition folder.
    void WritePlain(const QString& fileName, const QByteArray& content) const
    {
        QFile file(QDir(Directory()).filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    DefinitionFixtures::CDefinitionFiles m_files;
    QTemporaryDir m_log;
    bool m_ready = false;
};
} // namespace ModelFixtures
