#pragma once

// The component interfaces that the registry holds. The registry only stores
// pointers to them; each is defined by the part that implements it.
class ISystemConfigurationManager;
class IProcessConfigurationManager;
class IAssayParameterSetManager;
class IAssayDefinitionManager;
class INormalizationDefinitionManager;
class ICatalogManager;
class ISampleTrackerManager;
class IResourcesMonitor;
class ISessionManager;
class IFileManager;
class ISystemConfigurationUpdater;
class ICompressDecompressFilesFolders;
