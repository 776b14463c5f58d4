#pragma once

// Registers the console's compiled-in images (":/Images/..."): the main window's and the tray
// icon's pictures, and the disabled scroll-bar arrows the widget library's lists draw.
void RegisterConsoleResources();
