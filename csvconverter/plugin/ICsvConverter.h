#pragma once

#include "console/contract/IPlugin.h"

// The CSV converter plug-in's own interface: a console plug-in that converts
// CSV rack files, work lists and concentration data into the instrument's XML.
class ICsvConverter : public IPlugin
{
public:
    ~ICsvConverter() override = default;
};

#define KCSVCONVERTER_INTERFACE_IID "com.Kelmora.DeskSuite.ICsvConverter/1.0"
Q_DECLARE_INTERFACE(ICsvConverter, KCSVCONVERTER_INTERFACE_IID)
