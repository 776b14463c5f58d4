#include "COldInterfacePlugin.h"

#include "moc_COldInterfacePlugin.cpp"
