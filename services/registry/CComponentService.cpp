/*
 * Keeps the published component pointers in atomic slots, which the getters and setters reach
 * through the Get and Set templates of the header. A setter stores the pointer and traces it; a
 * getter loads it and, on null, ends in ThrowInterfaceNotProvided. The Find methods read the same
 * slots but hand null to the caller. Since nothing is owned or counted, a pointer is good only
 * while its component lives, so a component must clear its slot before it dies.
 */
#include "CComponentService.h"

#include "CEmergencyException.h"

// Built at the first call, which the language makes safe even when several threads arrive
// together.
CComponentService& CComponentService::Instance()
{
    static CComponentService registry;
    return registry;
}

const char* CComponentService::GetTracerCategory() const
{
    return "Core.ComponentService";
}

// Get relies on this never returning, as it would otherwise answer null. The trace comes before
// the throw, so the gap is recorded even when the caller catches the exception. For "IFileManager"
// the text is "IFileManager interface is not (yet) provided."
void CComponentService::ThrowInterfaceNotProvided(const char* interfaceName) const
{
    const QString text = QString::fromLatin1(interfaceName) + QStringLiteral(" interface is not (yet) provided.");
    GetTracer().Fatal("%s", CKTracer::Printable(text).constData());
    throw CEmergencyException(text);
}

// Getter names are the interface names; setter names are those the
// components have always traced (some without the leading "I").

ISystemConfigurationManager* CComponentService::GetSystemConfigurationManager() const
{
    return Get(m_pSystemConfigurationManager, "ISystemConfigurationManager");
}

// The store replaces whatever the slot held, without a check for an earlier component. The name
// serves the trace only: null gives "Set SystemConfigurationManager component interface to NULL".
void CComponentService::SetSystemConfigurationManager(ISystemConfigurationManager* pComponent)
{
    Set(m_pSystemConfigurationManager, pComponent, "SystemConfigurationManager");
}

AcsEditor::IProcessConfigurationManager* CComponentService::GetProcessConfigurationManager() const
{
    return Get(m_pProcessConfigurationManager, "IProcessConfigurationManager");
}

void CComponentService::SetProcessConfigurationManager(AcsEditor::IProcessConfigurationManager* pComponent)
{
    Set(m_pProcessConfigurationManager, pComponent, "ProcessConfigurationManager");
}

AcsEditor::IAssayParameterSetManager* CComponentService::GetAssayParameterSetManager() const
{
    return Get(m_pAssayParameterSetManager, "IAssayParameterSetManager");
}

void CComponentService::SetAssayParameterSetManager(AcsEditor::IAssayParameterSetManager* pComponent)
{
    Set(m_pAssayParameterSetManager, pComponent, "AssayParameterSetManager");
}

AcsEditor::IAssayDefinitionManager* CComponentService::GetAssayDefinitionManager() const
{
    return Get(m_pAssayDefinitionManager, "IAssayDefinitionManager");
}

void CComponentService::SetAssayDefinitionManager(AcsEditor::IAssayDefinitionManager* pComponent)
{
    Set(m_pAssayDefinitionManager, pComponent, "AssayDefinitionManager");
}

AcsEditor::INormalizationDefinitionManager* CComponentService::GetNormalizationDefinitionManager() const
{
    return Get(m_pNormalizationDefinitionManager, "INormalizationDefinitionManager");
}

void CComponentService::SetNormalizationDefinitionManager(AcsEditor::INormalizationDefinitionManager* pComponent)
{
    Set(m_pNormalizationDefinitionManager, pComponent, "NormalizationDefinitionManager");
}

ICatalogManager* CComponentService::GetCatalogManager() const
{
    return Get(m_pCatalogManager, "ICatalogManager");
}

void CComponentService::SetCatalogManager(ICatalogManager* pComponent)
{
    Set(m_pCatalogManager, pComponent, "CatalogManager");
}

AcsEditor::ISampleTrackerManager* CComponentService::GetSampleTrackerManager() const
{
    return Get(m_pSampleTrackerManager, "ISampleTrackerManager");
}

void CComponentService::SetSampleTrackerManager(AcsEditor::ISampleTrackerManager* pComponent)
{
    Set(m_pSampleTrackerManager, pComponent, "SampleTrackerManager");
}

// The disk check and the remote servant catch the exception of an empty slot: the first goes on
// without a monitor, the second reports failure to its caller.
IResourcesMonitor* CComponentService::GetResourcesMonitor() const
{
    return Get(m_pResourcesMonitor, "IResourcesMonitor");
}

void CComponentService::SetResourcesMonitor(IResourcesMonitor* pComponent)
{
    Set(m_pResourcesMonitor, pComponent, "ResourcesMonitor");
}

// The acquire load pairs with the release store in Set: a thread that sees the pointer also sees
// what the publishing thread wrote before it, such as the component's fields.
IResourcesMonitor* CComponentService::FindResourcesMonitor() const
{
    return m_pResourcesMonitor.load(std::memory_order_acquire);
}

// The slot may be cleared between two calls, so test and use one returned pointer instead of
// calling twice.
AcsEditor::IAssayDefinitionManager* CComponentService::FindAssayDefinitionManager() const
{
    return m_pAssayDefinitionManager.load(std::memory_order_acquire);
}

AcsEditor::INormalizationDefinitionManager* CComponentService::FindNormalizationDefinitionManager() const
{
    return m_pNormalizationDefinitionManager.load(std::memory_order_acquire);
}

ICatalogManager* CComponentService::FindCatalogManager() const
{
    return m_pCatalogManager.load(std::memory_order_acquire);
}

AcsEditor::ISampleTrackerManager* CComponentService::FindSampleTrackerManager() const
{
    return m_pSampleTrackerManager.load(std::memory_order_acquire);
}

ISessionManager* CComponentService::GetSessionManager() const
{
    return Get(m_pSessionManager, "ISessionManager");
}

void CComponentService::SetSessionManager(ISessionManager* pComponent)
{
    Set(m_pSessionManager, pComponent, "SessionManager");
}

IFileManager* CComponentService::GetFileManager() const
{
    return Get(m_pFileManager, "IFileManager");
}

void CComponentService::SetFileManager(IFileManager* pComponent)
{
    Set(m_pFileManager, pComponent, "FileManager");
}

// A further interface needs a forward declaration, an atomic slot starting at null and a getter
// and setter like these.
ISystemConfigurationUpdater* CComponentService::GetSystemConfigurationUpdater() const
{
    return Get(m_pSystemConfigurationUpdater, "ISystemConfigurationUpdater");
}

void CComponentService::SetSystemConfigurationUpdater(ISystemConfigurationUpdater* pComponent)
{
    Set(m_pSystemConfigurationUpdater, pComponent, "ISystemConfigurationUpdater");
}

ICompressDecompressFilesFolders* CComponentService::GetCompressDecompressFilesFolders() const
{
    return Get(m_pCompressDecompressFilesFolders, "ICompressDecompressFilesFolders");
}

// The registry never calls into a component, so a declared but undefined type is enough here.
void CComponentService::SetCompressDecompressFilesFolders(ICompressDecompressFilesFolders* pComponent)
{
    Set(m_pCompressDecompressFilesFolders, pComponent, "ICompressDecompressFilesFolders");
}
