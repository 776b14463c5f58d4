#pragma once

#include "console/contract/IPlugin.h"

// The plug-in's classes live in namespace CsvConverter. These stay in the global namespace:
// - this interface: callers ask the plug-in object for it by its Qt name and id (the object
//   answers qt_metacast with the name its Q_INTERFACES spells), as for IPlugin itself;
// - CPluginImpl, the plug-in object, for now (cmake/GlobalNames.cmake lists its name).

// The CSV converter plug-in's own interface: a console plug-in that converts
// CSV rack files, work lists and concentration data into the instrument's XML.
class ICsvConverter : public IPlugin
{
public:
    ~ICsvConverter() override = default;
};

#define KCSVCONVERTER_INTERFACE_IID "com.Kelmora.DeskSuite.ICsvConverter/1.0"
Q_DECLARE_INTERFACE(ICsvConverter, KCSVCONVERTER_INTERFACE_IID)
