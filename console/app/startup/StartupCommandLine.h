#pragma once

#include <QString>
#include <QStringList>

class IMruManager;

// The switch that asks for the message log when the Shift key cannot be read at start.
extern const QString kCommandLineMessageLogKey;
// "RecentConnection=host:port[:user]": a connection the recent connections must offer (the run
// command names the stand-in instrument with it).
extern const QString kCommandLineRecentConnectionKey;

// Whether the program's raw arguments hold the switch "-MessageLog" (any letter case); read
// before the application object exists.
bool HasMessageLogSwitch(int argc, char** argv);

// Adds the connection of the first "RecentConnection" item to the recent connections when they
// hold no entry of that host and port. True when one was added; an item that is not
// host:port[:user] with a port of 1 to 65535 adds nothing.
bool SeedRecentConnection(IMruManager& connections, const QStringList& items);
