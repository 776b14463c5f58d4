#include "TransferConfigurationFile.h"

#include "CFileTransferAgentConfiguration.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace TransferConfigurationFile
{
namespace
{
// Where the reader's event says the reading stopped. Its text is "<line>: <message>" for a
// document it refused; the message may quote a value, so only the line is taken, and the name
// of the element a schema message begins with ("Element 'Port': "). A refusal by the bounds of
// outside documents (an encoding that is not read, bytes that are not of the encoding, a bound
// passed) quotes nothing of the document but an encoding's name: it is taken whole, in the words
// every reader of outside documents gives it.
SUnreadNode StoppedAt(const CProcEvent& event)
{
    static const QRegularExpression where(QStringLiteral(R"(^(\d{1,9}): (?:Element '([^']{1,200})')?)"));
    static const QRegularExpression refused(
        QStringLiteral(R"(^\d{1,9}: (?:document out of bounds: (.{1,300})|(bytes that are not .{1,200}))\s*$)"));
    const QString text = event.GetParameter(0).toString();
    const QRegularExpressionMatch match = where.match(text);
    SUnreadNode node{QString(), match.hasMatch() ? match.captured(1).toInt() : 0};
    if (match.hasMatch())
        node.name = match.captured(2);
    if (const QRegularExpressionMatch bound = refused.match(text); bound.hasMatch())
        node.reason = (bound.captured(1).isEmpty() ? bound.captured(2) : bound.captured(1)).trimmed();
    if (node.name.isEmpty() && node.line == 0)
        node.name = QLatin1String(ROOT_ELEMENT);
    return node;
}
} // namespace

namespace
{
// The reading of the loader's call load (the file by its path, or as opened).
SReading ReadWith(CFileTransferAgentConfiguration& configuration,
                  const std::function<bool(CFileLoader&, CFileTransferAgentConfiguration&, CProcEvent&)>& load,
                  ILoader* loader)
{
    SReading reading;
    CFileTransferAgentConfiguration read;
    CProcEvent event;
    CFileLoader fileLoader(loader);
    if (!load(fileLoader, read, event)) {
        const bool opened = event.GetCode() != XmlBindingCode::CannotOpenFile;
        reading.how = opened ? EReading::NotRead : EReading::NotOpened;
        reading.unread.push_back(opened ? StoppedAt(event) : SUnreadNode{QLatin1String(ROOT_ELEMENT), 0});
        return reading;
    }
    reading.unread = read.TakeUnreadNodes();
    std::stable_sort(reading.unread.begin(), reading.unread.end(),
                     [](const SUnreadNode& a, const SUnreadNode& b) { return a.line < b.line; });
    reading.how = reading.unread.empty() ? EReading::Whole : EReading::Partly;
    configuration = read;
    return reading;
}
} // namespace

SReading Read(ILoader* loader, const QString& path, CFileTransferAgentConfiguration& configuration)
{
    return ReadWith(
        configuration,
        [&path](CFileLoader& fileLoader, CFileTransferAgentConfiguration& read, CProcEvent& event) {
            return fileLoader.LoadFileWithEvent(QFile::encodeName(path).constData(), ROOT_ELEMENT, &read, event);
        },
        loader);
}

SReading Read(ILoader* loader, QIODevice& file, const QString& path, CFileTransferAgentConfiguration& configuration)
{
    return ReadWith(
        configuration,
        [&file, &path](CFileLoader& fileLoader, CFileTransferAgentConfiguration& read, CProcEvent& event) {
            return fileLoader.LoadOpenFileWithEvent(file, QFile::encodeName(path).constData(), ROOT_ELEMENT, &read,
                                                    event);
        },
        loader);
}

QString Describe(const std::vector<SUnreadNode>& nodes)
{
    QStringList texts;
    for (const SUnreadNode& node : nodes) {
        if (texts.size() == DESCRIBED_NODES) {
            texts << QStringLiteral("...");
            break;
        }
        const QString name = node.name.isEmpty() ? QString() : QLatin1Char('\'') + node.name + QLatin1Char('\'');
        const QString line = node.line > 0
                                 ? QCoreApplication::translate("TransferConfigurationFile", "line %1").arg(node.line)
                                 : QString();
        QString text = name.isEmpty() ? line : line.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, line);
        if (!node.reason.isEmpty())
            text = text.isEmpty() ? node.reason : QStringLiteral("%1: %2").arg(text, node.reason);
        texts << text;
    }
    return texts.join(QStringLiteral(", "));
}
} // namespace TransferConfigurationFile
