#pragma once

#include <QString>
#include <QStringList>

class IPlugin;

// Key of the log directory on the command line; also offered to plug-ins.
extern const QString kCommandLineLogDirKey;
// Key of the root directory of the local sites; read by the file transfer plug-in only.
extern const QString kCommandLineRootDirKey;

// The console's command-line items. Each word beginning with "-" starts an item (the dash
// removed); words that follow without a dash belong to the item before them, joined with one
// blank so that values with blanks survive. An item is normally key=value; its key is the text
// before the first "=", its value everything after it. Filled once by main, read afterwards.
class CCommandLine
{
public:
    CCommandLine() = default;

    // The process-wide list; never null.
    static CCommandLine* Instance();

    // Replaces the items by those formed from the argument list (its first element, the
    // program path, is skipped).
    void Parse(const QStringList& arguments);

    QStringList GetItems() const { return m_items; }

    // Hands the plug-in the items whose keys it names in GetCommandLineOptions, whole and in
    // the order of its keys; a plug-in naming no key is not called.
    void PassToPlugin(IPlugin* plugin) const;

    // The directory of the first "LogDir" item with a value, created when missing; empty
    // without one.
    QString GetLogDirectory() const;

    // The key of an item: its text before the first "=" (the whole item without one).
    static QString KeyOf(const QString& item);
    // The value of an item: its text after the first "="; null without one.
    static QString ValueOf(const QString& item);

private:
    QStringList m_items;
};
