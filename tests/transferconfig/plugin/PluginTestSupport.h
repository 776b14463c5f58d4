#pragma once

#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"

#include "console/contract/IPluginManager.h"
#include "tests/support/COptionMap.h"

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

// The console's plug-in manager with the options of other plug-ins.
class CPluginManager : public IPluginManager
{
public:
    bool IsEventAccepted(QEvent*) override { return false; }
    bool ActivatePlugin(const QUuid&) override { return false; }
    void PostEvent(QEvent*) override {}
    QVariant GetPluginOption(const QUuid& id, const QString& name) override
    {
        return m_options.value(id.toString() + name);
    }
    void SetPluginOption(const QUuid& id, const QString& name, const QVariant& value)
    {
        m_options.insert(id.toString() + name, value);
    }

private:
    QMap<QString, QVariant> m_options;
};

// A box the page showed.
struct SBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Answers every box of the console's message box in place of a person: by its title, and
// with Ok when no answer was given for that title. Keeps what was shown.
class CBoxAnswers
{
public:
    CBoxAnswers()
    {
        m_previous = CZELMessageBox::SetAnswerHook([this](CZELMessageBox& box) {
            m_shown.push_back({box.icon(), box.windowTitle(), box.text()});
            return m_answers.value(box.windowTitle(), QMessageBox::Ok);
        });
    }
    ~CBoxAnswers() { CZELMessageBox::SetAnswerHook(m_previous); }

    void Answer(const QString& title, QMessageBox::StandardButton answer) { m_answers.insert(title, answer); }
    const std::vector<SBox>& Shown() const { return m_shown; }
    void Clear() { m_shown.clear(); }
    // The boxes of that title.
    std::vector<SBox> Titled(const QString& title) const
    {
        std::vector<SBox> boxes;
        for (const SBox& box : m_shown) {
            if (box.title == title)
                boxes.push_back(box);
        }
        return boxes;
    }

private:
    QMap<QString, QMessageBox::StandardButton> m_answers;
    std::vector<SBox> m_shown;
    CZELMessageBox::AnswerHook m_previous;
};
}
