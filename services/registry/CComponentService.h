#pragma once

#include "ComponentInterfaces.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"

#include <atomic>

// The component registry of the program: one slot per component interface.
// A component publishes itself with the setter of its slot when it is built
// and clears the slot (setter with null) before it dies; the registry owns
// nothing. A getter answers the published component or, for an empty slot,
// writes a Fatal trace and throws CEmergencyException with the interface
// name followed by " interface is not (yet) provided." - never null.
// Slots are set on one thread and may be read from any.
class CComponentService : public CKTracerSupport
{
public:
    static CComponentService& Instance();
    static CComponentService& GetInstance() { return Instance(); }

    ISystemConfigurationManager* GetSystemConfigurationManager() const;
    void SetSystemConfigurationManager(ISystemConfigurationManager* pComponent);
    AcsEditor::IProcessConfigurationManager* GetProcessConfigurationManager() const;
    void SetProcessConfigurationManager(AcsEditor::IProcessConfigurationManager* pComponent);
    AcsEditor::IAssayParameterSetManager* GetAssayParameterSetManager() const;
    void SetAssayParameterSetManager(AcsEditor::IAssayParameterSetManager* pComponent);
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() const;
    void SetAssayDefinitionManager(AcsEditor::IAssayDefinitionManager* pComponent);
    AcsEditor::INormalizationDefinitionManager* GetNormalizationDefinitionManager() const;
    void SetNormalizationDefinitionManager(AcsEditor::INormalizationDefinitionManager* pComponent);
    ICatalogManager* GetCatalogManager() const;
    void SetCatalogManager(ICatalogManager* pComponent);
    AcsEditor::ISampleTrackerManager* GetSampleTrackerManager() const;
    void SetSampleTrackerManager(AcsEditor::ISampleTrackerManager* pComponent);
    IResourcesMonitor* GetResourcesMonitor() const;
    void SetResourcesMonitor(IResourcesMonitor* pComponent);
    // The published resources monitor or null, without a trace: for components that do
    // without one (the memory check of the definition managers is skipped then).
    IResourcesMonitor* FindResourcesMonitor() const;
    // The same for the editor's partners that the assay parameter set checks do without.
    AcsEditor::IAssayDefinitionManager* FindAssayDefinitionManager() const;
    AcsEditor::INormalizationDefinitionManager* FindNormalizationDefinitionManager() const;
    ICatalogManager* FindCatalogManager() const;
    AcsEditor::ISampleTrackerManager* FindSampleTrackerManager() const;
    ISessionManager* GetSessionManager() const;
    void SetSessionManager(ISessionManager* pComponent);
    IFileManager* GetFileManager() const;
    void SetFileManager(IFileManager* pComponent);
    ISystemConfigurationUpdater* GetSystemConfigurationUpdater() const;
    void SetSystemConfigurationUpdater(ISystemConfigurationUpdater* pComponent);
    ICompressDecompressFilesFolders* GetCompressDecompressFilesFolders() const;
    void SetCompressDecompressFilesFolders(ICompressDecompressFilesFolders* pComponent);

    // Fatal trace and CEmergencyException for the interface of that name.
    [[noreturn]] void ThrowInterfaceNotProvided(const char* interfaceName) const;

    const char* GetTracerCategory() const override;

private:
    CComponentService() = default;
    ~CComponentService() override = default;
    CComponentService(const CComponentService&) = delete;
    CComponentService& operator=(const CComponentService&) = delete;

    template<typename T>
    T* Get(const std::atomic<T*>& slot, const char* getterName) const
    {
        T* pComponent = slot.load(std::memory_order_acquire);
        if (!pComponent)
            ThrowInterfaceNotProvided(getterName);
        return pComponent;
    }

    template<typename T>
    void Set(std::atomic<T*>& slot, T* pComponent, const char* setterName)
    {
        slot.store(pComponent, std::memory_order_release);
        GetTracer().Debug("Set %s component interface%s", setterName, pComponent ? "" : " to NULL");
    }

    std::atomic<ISystemConfigurationManager*> m_pSystemConfigurationManager{nullptr};
    std::atomic<AcsEditor::IProcessConfigurationManager*> m_pProcessConfigurationManager{nullptr};
    std::atomic<AcsEditor::IAssayParameterSetManager*> m_pAssayParameterSetManager{nullptr};
    std::atomic<AcsEditor::IAssayDefinitionManager*> m_pAssayDefinitionManager{nullptr};
    std::atomic<AcsEditor::INormalizationDefinitionManager*> m_pNormalizationDefinitionManager{nullptr};
    std::atomic<ICatalogManager*> m_pCatalogManager{nullptr};
    std::atomic<AcsEditor::ISampleTrackerManager*> m_pSampleTrackerManager{nullptr};
    std::atomic<IResourcesMonitor*> m_pResourcesMonitor{nullptr};
    std::atomic<ISessionManager*> m_pSessionManager{nullptr};
    std::atomic<IFileManager*> m_pFileManager{nullptr};
    std::atomic<ISystemConfigurationUpdater*> m_pSystemConfigurationUpdater{nullptr};
    std::atomic<ICompressDecompressFilesFolders*> m_pCompressDecompressFilesFolders{nullptr};
};
