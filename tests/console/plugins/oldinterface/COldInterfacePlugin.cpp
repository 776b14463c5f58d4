#include "COldInterfacePlugin.h"
