#pragma once

#include "CStandinServant.h"

#include <memory>
#include <vector>

class IImpl;

using StandinServantList = std::vector<std::unique_ptr<IImpl>>;

// Every servant the stand-in serves. Each registers with the program's broker under its
// interface's object key when it is made; destroying the list unregisters them. A new servant
// is one more line here: a class on CStandinServant<I> that implements I and Serve.
StandinServantList CreateStandinServants(CStandinContext& context);
