/*
 * Splits the program's arguments into items and answers queries on them. Parse has to run before
 * CPluginManager scans, since both the log directory and the plug-ins' arguments come from here;
 * until then the list is empty.
 */
#include "CCommandLine.h"

#include "console/contract/IPlugin.h"

#include <QDir>

const QString kCommandLineLogDirKey = QStringLiteral("LogDir");
const QString kCommandLineRootDirKey = QStringLiteral("RootDir");

CCommandLine* CCommandLine::Instance()
{
    static CCommandLine s_commandLine;
    return &s_commandLine;
}

void CCommandLine::Parse(const QStringList& arguments)
{
    m_items.clear();
    // Collects the item being built: "-LogDir=/tmp/my", "logs", "-x" become "LogDir=/tmp/my logs"
    // and "x".
    QString current;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString word = arguments.at(i);
        if (word.startsWith(QLatin1Char('-'))) {
            word.remove(0, 1);
            if (!current.isEmpty())
                m_items.append(current);
            current = word;
        } else if (current.isEmpty()) {
            // Words ahead of the first dash form an item of their own.
            current = word;
        } else {
            current += QLatin1Char(' ') + word;
        }
    }
    // No further dash follows the last item, so it is added here.
    if (!current.isEmpty())
        m_items.append(current);
}

QString CCommandLine::KeyOf(const QString& item)
{
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    return equals < 0 ? item : item.left(equals);
}

QString CCommandLine::ValueOf(const QString& item)
{
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    // Only the first "=" splits: "a=b=c" has the value "b=c".
    return equals < 0 ? QString() : item.mid(equals + 1);
}

void CCommandLine::PassToPlugin(IPlugin* plugin) const
{
    if (!plugin)
        return;
    const QString options = plugin->GetCommandLineOptions();
    if (options.isEmpty())
        return;

    QStringList result;
    const QStringList names = options.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        for (const QString& item : m_items) {
            // The comparison is case-sensitive, and repeated items with one key are all passed.
            if (KeyOf(item) == name)
                result.append(item);
        }
    }
    // Called with an empty list too when no item matches.
    plugin->SetCommandLineArguments(result);
}

QString CCommandLine::GetLogDirectory() const
{
    for (const QString& item : m_items) {
        if (KeyOf(item) != kCommandLineLogDirKey)
            continue;
        const QString value = ValueOf(item);
        if (value.isEmpty())
            continue; // "LogDir" without a value counts as absent
        QDir dir(value);
        // Creates missing parent directories as well.
        if (!dir.exists())
            dir.mkpath(QStringLiteral("."));
        return dir.path();
    }
    return QString();
}
