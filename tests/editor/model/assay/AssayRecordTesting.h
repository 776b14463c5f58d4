#pragma once

// Helpers of the tests of the assay definition's records: documents written
// through the real storage library and read through the real loader.

#include "tests/csvconverter/XmlLint.h"
#include "tests/scriptmodel/ScriptModelTesting.h"

#include "core/procevent/CProcEvent.h"

#include <QFile>
#include <QTemporaryDir>

namespace assayrecordtest
{
using namespace scriptmodeltest;

class AssayRecordTest : public ScriptModelTest
{
protected:
    // Reads the children as the root element of the object's class; the
    // loader's event is kept in m_event.
    bool ReadRecord(const QString& children, const char* root, ISerializedClass& object)
    {
        m_event = CProcEvent();
        return m_io.Read(Document(QLatin1String(root), QLatin1String(object.GetClassName()), children), root, &object,
                         m_event);
    }

    // The complaints of xmllint --noout about the text: empty when it is well-formed.
    static QString Lint(const QString& text)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("document.xml")));
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the document");
        file.write(text.toUtf8());
        file.close();
        return XmlLintComplaints(file.fileName());
    }

    CProcEvent m_event;
};
} // namespace assayrecordtest
