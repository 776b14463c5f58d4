#pragma once

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/ISerializedClass.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

// Builds the XML of labware files in the form the reader expects: objects
// are elements with the attribute Type="Object", items plain elements.
namespace LabwareXml
{
// A plain item.
inline QString Item(const QString& name, const QString& value)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, value.toHtmlEscaped());
}
inline QString Item(const QString& name, int value)
{
    return Item(name, QString::number(value));
}
// A nested object holding the given children.
inline QString Object(const QString& name, const QString& children = QString())
{
    return QStringLiteral("<%1 Type=\"Object\">%2</%1>").arg(name, children);
}
inline QString Object(const QString& name, const QStringList& children)
{
    return Object(name, children.join(QString()));
}
// Items from pairs of name and value.
inline QString Items(std::initializer_list<std::pair<const char*, QString>> items)
{
    QString text;
    for (const auto& [name, value] : items)
        text += Item(QLatin1String(name), value);
    return text;
}
inline QString Document(const QString& root)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + root + QLatin1Char('\n');
}

inline bool WriteText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}
// The document with its checksum signature appended.
inline bool WriteSigned(const QString& path, const QString& rootElement)
{
    QString text = Document(rootElement);
    CXMLChecksumSignature tool;
    CProcEvent event;
    return tool.Sign(event, text) && WriteText(path, text);
}
inline bool WriteUnsigned(const QString& path, const QString& rootElement)
{
    return WriteText(path, Document(rootElement));
}

// Reads a file through the reader library, verifying signatures of objects that ask for one.
inline bool Load(const QString& path, const char* root, ISerializedClass* object)
{
    CLoaderPlugIn plugIn;
    if (!plugIn.CreateLoader(false))
        return false;
    CXMLChecksumSignature signature;
    plugIn.SetSignatureTool(&signature);
    CFileLoader loader(plugIn.GetLoader());
    return loader.LoadFile(QFile::encodeName(path).constData(), root, object);
}
} // namespace LabwareXml
