#pragma once

#include "tools/standin-instrument/StandinServants.h"

#include <QString>

#include <memory>

// The file manager servant for the stand-in's configuration file (its "fileManager" section),
// checking sessions against the session manager among the servants. Null without such a
// section (error empty) or when the section or the servants are not usable (error set).
std::unique_ptr<IImpl> CreateStandinFileManager(CStandinContext& context, const StandinServantList& servants,
                                                QString& error);
