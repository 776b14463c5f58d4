#pragma once

#include "tools/standin-instrument/StandinServants.h"

#include <QString>

#include <functional>
#include <memory>

class IProcEvent;

// The file manager servant for the stand-in's configuration file (its "fileManager" section),
// checking sessions against the session manager among the servants. Null without such a
// section (error empty) or when the section or the servants are not usable (error set).
std::unique_ptr<IImpl> CreateStandinFileManager(CStandinContext& context, const StandinServantList& servants,
                                                QString& error);

// A check of a file before the file manager stores it (an upload or update): path holds the whole
// content, fileName is the name it is to have. False refuses the transfer; the event is the answer
// the client gets.
using StandinStoreCheck = std::function<bool(const QString& path, const QString& fileName, IProcEvent& event)>;

// Has the file manager (of CreateStandinFileManager) run the check for every upload and update into
// the folder, when the folder is that of a type it offers.
void SetStandinStoreCheck(IImpl& fileManager, const QString& folder, StandinStoreCheck check);
