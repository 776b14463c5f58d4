#pragma once

// Helpers of the protocol script model tests. The tests are compiled once per
// build of the model; kEditorBuild tells them apart where the builds differ.

#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"

#include <QDomDocument>
#include <QDomElement>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace scriptmodeltest
{
using namespace SCRIPTMODEL_NS;

// Pieces of a document in the element form the storage writes.
inline QString Element(const char* type, const QString& name, const QString& value)
{
    return QStringLiteral("<%1 Type=\"%2\">%3</%1>\n").arg(name, QLatin1String(type), value);
}
inline QString Str(const QString& name, const QString& value)
{
    return Element("String", name, value.toHtmlEscaped());
}
inline QString Int(const QString& name, long long value)
{
    return Element("Int", name, QString::number(value));
}
inline QString UInt(const QString& name, unsigned long long value)
{
    return Element("UInt", name, QString::number(value));
}
inline QString Dbl(const QString& name, double value)
{
    return Element("Double", name, QString::number(value, 'g', 15));
}
inline QString Bool(const QString& name, bool value)
{
    return Element("Bool", name, value ? QStringLiteral("1") : QStringLiteral("0"));
}
inline QString Obj(const QString& name, const QString& className, const QString& children = QString())
{
    return QStringLiteral("<%1 Type=\"Object\" Class =\"%2\">\n%3</%1>\n").arg(name, className, children);
}
inline QString Document(const QString& root, const QString& className, const QString& children)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + Obj(root, className, children);
}

// The element at the path below the root of a document (the root for an
// empty path); a null element when there is none.
inline QDomElement FindElement(const QDomDocument& document, const QStringList& path)
{
    QDomElement element = document.documentElement();
    for (const QString& name : path)
        element = element.isNull() ? element : element.firstChildElement(name);
    return element;
}

inline QDomDocument Parse(const QString& xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document;
}

// The names of the direct children of the element at the path, in order.
inline QStringList ChildNames(const QString& xml, const QStringList& path = {})
{
    QStringList names;
    const QDomDocument document = Parse(xml);
    for (QDomElement child = FindElement(document, path).firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// The text of the element at the path (null when it is missing), and its Type attribute.
inline QString ElementText(const QString& xml, const QStringList& path, QString* type = nullptr)
{
    const QDomDocument document = Parse(xml);
    const QDomElement element = FindElement(document, path);
    if (element.isNull())
        return QString();
    if (type)
        *type = element.attribute(QStringLiteral("Type"));
    const QString text = element.text();
    return text.isNull() ? QStringLiteral("") : text;
}

// A list of element names written as one text separated by blanks.
inline QStringList Names(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The names without those given.
inline QStringList Without(QStringList names, const char* removed)
{
    for (const QString& name : Names(removed))
        names.removeAll(name);
    return names;
}

// Writes objects through the real storage library and reads documents through
// the real loader library.
class ScriptModelTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_io.IsReady()); }

    QString Write(ISerializedClass& object, const char* root)
    {
        const QString text = m_io.Write(&object, root);
        EXPECT_TRUE(m_io.LastWriteOk()) << root;
        return text;
    }
    bool Read(const QString& text, const char* root, ISerializedClass& object)
    {
        return m_io.Read(text, root, &object);
    }
    // A document of one root object with the given children.
    bool ReadChildren(const QString& children, const char* root, ISerializedClass& object)
    {
        return Read(Document(QLatin1String(root), QLatin1String(object.GetClassName()), children), root, object);
    }

    CPersistenceLibraries m_io;
};
} // namespace scriptmodeltest
