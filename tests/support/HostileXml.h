#pragma once

#include <QByteArray>

// Documents whose reading costs more than their size suggests, made at run time: one element with
// very many attributes, or very many sibling elements.
namespace HostileXml
{
// A document under the root element whose one element, at depth 3, carries the attributes
// (about ten bytes each).
inline QByteArray WideElement(const QByteArray& root, int attributes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Type=\"Object\">\n <Header><Wide";
    xml.reserve(xml.size() + qsizetype(attributes) * 12 + 64);
    for (int i = 0; i < attributes; ++i)
        xml += " a" + QByteArray::number(i) + "=\"1\"";
    return xml + "/></Header>\n</" + root + ">\n";
}

// A document of the empty sibling elements under the root element (four bytes each).
inline QByteArray Siblings(const QByteArray& root, int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Type=\"Object\">";
    xml.reserve(xml.size() + qsizetype(count) * 4 + 64);
    for (int i = 0; i < count; ++i)
        xml += "<a/>";
    return xml + "</" + root + ">\n";
}
} // namespace HostileXml
