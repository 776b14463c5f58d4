#pragma once

#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"

#include "console/contract/IPluginManager.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QAbstractButton>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

// What the tests of the transfer configuration plug-in share: a stand-in instrument in the
// test's process, the console's options and plug-in manager, and a "person" answering boxes.
namespace PluginTestSupport
{
// The stand-in with the user "FileTransfer" (password "transfer") and LOG files to list.
inline std::unique_ptr<CInProcessStandin> StartStandin(QString& error)
{
    auto standin = std::make_unique<CInProcessStandin>();
    const QString configPath = standin->Dir().filePath(QStringLiteral("standin.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write the stand-in's configuration");
        return nullptr;
    }
    config.write(R"({ "users": [ { "name": "FileTransfer", "password": "transfer", "rights": ["FileTransfer"] } ],
                      "fileManager": { "root": "files", "types": { "LOG": ["download"] } } })");
    config.close();
    if (!standin->Config().Load(configPath, error))
        return nullptr;
    standin->Options().configPath = configPath;
    if (!standin->Start(error))
        return nullptr;
    std::unique_ptr<IImpl> fileManager = CreateStandinFileManager(standin->Context(), standin->Servants(), error);
    if (!fileManager)
        return nullptr;
    standin->Servants().push_back(std::move(fileManager));
    return standin;
}

// The operations the stand-in served, in order (type checks left out).
inline QStringList Requests(const CInProcessStandin& standin)
{
    QFile log(standin.LogPath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList operations;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() >= 3 && words[2] != "_is_a")
            operations << QString::fromLatin1(words[2]);
    }
    return operations;
}
}
