#pragma once

// Registers the console's compiled-in images (":/Images/..."): the main window's and the tray
// icon's pictures, the disabled scroll-bar arrows the widget library's lists draw, the console
// style's arrows and the about box's interface image.
void RegisterConsoleResources();
