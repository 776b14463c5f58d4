#pragma once

#include "console/contract/IPlugin.h"

// The checksum validator plug-in's own interface: a console plug-in that lists
// a folder's XML, HTML and Lua files as signed or unsigned.
class IChecksumValidator : public IPlugin
{
public:
    ~IChecksumValidator() override = default;
};

#define KCHECKSUMVALIDATOR_INTERFACE_IID "com.Kelmora.DeskSuite.IChecksumValidator/1.0"
Q_DECLARE_INTERFACE(IChecksumValidator, KCHECKSUMVALIDATOR_INTERFACE_IID)
