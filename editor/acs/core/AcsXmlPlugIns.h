#pragma once

#include "CAssayControlSetManager.h"

#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"

namespace AcsEditor
{
// The assay control set manager's reader and writer, kept out of its header.
struct CAssayControlSetManager::SXmlPlugIns
{
    CLoaderPlugIn loader;
    CStoragePlugIn storage;
};
} // namespace AcsEditor
