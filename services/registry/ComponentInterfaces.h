#pragma once

// The component interfaces that the registry holds. The registry only stores
// pointers to them; each is defined by the part that implements it.
class ISystemConfigurationManager;
class ICatalogManager;
class IResourcesMonitor;
class ISessionManager;
class IFileManager;
class ISystemConfigurationUpdater;
class ICompressDecompressFilesFolders;

// The editor's components, in the editor's namespace.
namespace AcsEditor
{
class IProcessConfigurationManager;
class IAssayDefinitionManager;
class IAssayParameterSetManager;
class INormalizationDefinitionManager;
class ISampleTrackerManager;
}
