#pragma once

// The include path that forms made with Qt Designer name for the footer button.
#include "ZELGUIControls/CFooterButton.h"
