/*
 * Answers file type names with directories below a root taken from the command line, and leaves
 * other options to the base plug-in. SetCommandLineArguments has to run before GetOption can give
 * a directory. The directories are created on request, so no setup is needed beyond choosing the
 * root.
 */
#include "CTestStartPlugin.h"

#include <QDir>

namespace
{
// Only these exact, case-sensitive names are treated as file types by GetOption. A name missing
// here is looked up among the ordinary options instead.
const QStringList kFileTypes = {QStringLiteral("LOG"),
                                QStringLiteral("LABWARE"),
                                QStringLiteral("SCRIPT"),
                                QStringLiteral("ASSAYSET"),
                                QStringLiteral("WORKTABLE"),
                                QStringLiteral("CONFIG"),
                                QStringLiteral("SERVICESCRIPT_SERVICE"),
                                QStringLiteral("SERVICESCRIPT_OPERATOR"),
                                QStringLiteral("SERVICESCRIPT_DEVELOP"),
                                QStringLiteral("SERVICESCRIPT_MAINTENANCE"),
                                QStringLiteral("REAGENTDEFINITION"),
                                QStringLiteral("ASSAYDEFINITION_AS"),
                                QStringLiteral("ASSAYPARAMETERSET_AS"),
                                QStringLiteral("LABWARE_AS"),
                                QStringLiteral("SERVICESCRIPT_DEVELOP_AS"),
                                QStringLiteral("SERVICESCRIPT_OPERATOR_AS"),
                                QStringLiteral("SERVICESCRIPT_SERVICE_AS"),
                                QStringLiteral("WORKLIST"),
                                QStringLiteral("PLATEFILE"),
                                QStringLiteral("CYCLER_AS"),
                                QStringLiteral("LOADING_INFORMATION_AS"),
                                QStringLiteral("USERMANAGEMENT"),
                                QStringLiteral("NORMALIZATIONDEFINITION_AS")};
}

CTestStartPlugin::CTestStartPlugin()
    : CTestPluginBase("FileTransferPlugin", QUuid(QStringLiteral("{BD07B7E9-9C82-4ec9-A1D8-B6D6B8CB8EE0}")),
                      QStringLiteral("Transfer"), true)
{}

QVariant CTestStartPlugin::GetOption(const QString& name) const
{
    // File types are decided here before the base class is asked, so a value stored under such a
    // name with SetOption is not returned. Without a root the answer is an invalid QVariant, which
    // a caller can tell from a path.
    if (kFileTypes.contains(name)) {
        if (m_rootDirectory.isEmpty())
            return QVariant();
        const QString directory = m_rootDirectory + QLatin1Char('/') + name;
        // With the root "/tmp/t", "LOG" gives "/tmp/t/LOG". mkpath also creates missing parents
        // and accepts a directory that already exists, so asking repeatedly does no harm.
        QDir().mkpath(directory);
        return directory;
    }
    return CTestPluginBase::GetOption(name);
}

QString CTestStartPlugin::GetCommandLineOptions() const
{
    Log(QStringLiteral("GetCommandLineOptions"));
    // The option names are separated by a space; of the two, only "RootDir" is evaluated in this
    // class.
    return QStringLiteral("RootDir LogDir");
}

void CTestStartPlugin::SetCommandLineArguments(const QStringList& items)
{
    // The base call writes the arguments to the call log.
    CTestPluginBase::SetCommandLineArguments(items);
    for (const QString& item : items) {
        // 8 is the length of "RootDir=". If the item occurs more than once, the last one wins.
        if (item.startsWith(QLatin1String("RootDir=")))
            m_rootDirectory = item.mid(8);
    }
}

#include "moc_CTestStartPlugin.cpp"
