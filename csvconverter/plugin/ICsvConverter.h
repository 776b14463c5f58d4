#pragma once

#include "console/contract/IPlugin.h"

// The plug-in's classes live in namespace CsvConverter. This interface stays in the global
// namespace, as IPlugin does: callers ask the plug-in object for it by its Qt name and id (the
// object answers qt_metacast with the name its Q_INTERFACES spells), so its name is part of the
// plug-in's published face.

// The CSV converter plug-in's own interface: a console plug-in that converts
// CSV rack files, work lists and concentration data into the instrument's XML.
class ICsvConverter : public IPlugin
{
public:
    ~ICsvConverter() override = default;
};

#define KCSVCONVERTER_INTERFACE_IID "com.Kelmora.DeskSuite.ICsvConverter/1.0"
Q_DECLARE_INTERFACE(ICsvConverter, KCSVCONVERTER_INTERFACE_IID)
