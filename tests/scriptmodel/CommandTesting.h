#pragma once

// Helpers of the command tests: reading and writing one command as the root of
// a document, the traces of its reading, and list entries holding a command.

#include "ScriptModelTesting.h"

#include "scriptmodel/commands/CScriptItem.h"

#include <memory>

namespace scriptmodeltest
{
class CommandTest : public ScriptModelTest
{
public:
    template<typename C>
    bool ReadCommand(const QString& children, C& command)
    {
        return Read(Document(QLatin1String(C::kElementName), QLatin1String(C::kElementName), children), C::kElementName,
                    command);
    }
    template<typename C>
    QString WriteCommand(C& command)
    {
        return Write(command, C::kElementName);
    }
    // The warnings and errors the command tracer writes while the command is
    // read, as "LEVEL|text".
    template<typename C>
    QStringList ReadTraces(const QString& children, C& command, bool loads = true)
    {
        CTraceCapture traces;
        EXPECT_EQ(ReadCommand(children, command), loads) << qPrintable(children);
        QStringList found;
        for (const QString& line : traces.Lines())
            if (line.contains(QLatin1String("|BioScriptItem|")) && !line.startsWith(QLatin1String("INFO|")))
                found << line.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + line.section(QLatin1Char('|'), 2);
        return found;
    }
};

// A list entry holding a copy of the command.
template<typename C>
std::unique_ptr<CScriptItem> Entry(const C& command)
{
    auto entry = std::make_unique<CScriptItem>();
    entry->SetCommand(new C(command));
    return entry;
}

// Warning lines as ReadTraces gives them.
inline QStringList Warnings(std::initializer_list<QString> texts)
{
    QStringList lines;
    for (const QString& text : texts)
        lines << QStringLiteral("WARN|") + text;
    return lines;
}
} // namespace scriptmodeltest
