#pragma once

// Looks into written definition documents: element names and texts by path.

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

namespace DefinitionXml
{
// The element at the path below the root (the root for an empty path) of the
// parsed document, which must outlive the element; null when missing.
inline QDomElement Find(const QDomDocument& document, const QStringList& path)
{
    QDomElement element = document.documentElement();
    for (const QString& name : path)
        element = element.isNull() ? element : element.firstChildElement(name);
    return element;
}

// The names of the direct children of the element at the path, in order.
inline QStringList ChildNames(const QByteArray& xml, const QStringList& path = {})
{
    QDomDocument document;
    document.setContent(xml);
    QStringList names;
    for (QDomElement child = Find(document, path).firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// The text of the element at the path; a null text when it is missing.
inline QString Text(const QByteArray& xml, const QStringList& path)
{
    QDomDocument document;
    document.setContent(xml);
    const QDomElement element = Find(document, path);
    return element.isNull() ? QString() : element.text();
}

// One element of the form the storage writes.
inline QByteArray Element(const char* type, const char* name, const QByteArray& value)
{
    return QByteArray("<") + name + " Type=\"" + type + "\">" + value + "</" + name + ">\n";
}
inline QByteArray Object(const char* name, const char* className, const QByteArray& children = {})
{
    return QByteArray("<") + name + " Type=\"Object\" Class =\"" + className + "\">\n" + children + "</" + name + ">\n";
}
} // namespace DefinitionXml
