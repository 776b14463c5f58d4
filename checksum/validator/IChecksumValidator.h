#pragma once

#include "console/contract/IPlugin.h"

// The plug-in's classes live in namespace ChecksumValidator. This interface stays in the global
// namespace, as IPlugin does: callers ask the plug-in object for it by its Qt name and id (the
// object answers qt_metacast with the name its Q_INTERFACES spells), so its name is part of the
// plug-in's published face.

// The checksum validator plug-in's own interface: a console plug-in that lists
// a folder's XML, HTML and Lua files as signed or unsigned.
class IChecksumValidator : public IPlugin
{
public:
    ~IChecksumValidator() override = default;
};

#define KCHECKSUMVALIDATOR_INTERFACE_IID "com.Kelmora.DeskSuite.IChecksumValidator/1.0"
Q_DECLARE_INTERFACE(IChecksumValidator, KCHECKSUMVALIDATOR_INTERFACE_IID)
