#pragma once

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

// A folder of definition files written by a test, removed with the object. Documents are
// written in the reader's form (objects are elements with Type="Object") and signed like the
// instrument's definition files unless asked otherwise.
class CDefinitionFolder
{
public:
    bool IsValid() const { return m_dir.isValid(); }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    // The document of a root element with the given children, padded with blanks before the
    // root so that the file (signature included) is at least minimumBytes long.
    static QString Document(const QString& root, const QString& children, qint64 minimumBytes = 0)
    {
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        const QString element = QStringLiteral("<%1 Type=\"Object\">%2</%1>\n").arg(root, children);
        const qint64 padding = minimumBytes - text.size() - element.size();
        if (padding > 0)
            text += QString(padding, QLatin1Char(' '));
        return text + element;
    }
    static QString Item(const QString& name, const QString& value)
    {
        return QStringLiteral("<%1>%2</%1>").arg(name, value.toHtmlEscaped());
    }
    static QString Object(const QString& name, const QString& children)
    {
        return QStringLiteral("<%1 Type=\"Object\">%2</%1>").arg(name, children);
    }

    bool WriteSigned(const QString& name, QString text) const
    {
        CXMLChecksumSignature tool;
        CProcEvent event;
        return tool.Sign(event, text) && WriteText(name, text);
    }
    bool WriteText(const QString& name, const QString& text) const { return WriteBytes(name, text.toUtf8()); }
    bool WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(FilePath(name)).absolutePath());
        QSaveFile file(FilePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        return file.commit();
    }
    QByteArray Content(const QString& name) const
    {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
