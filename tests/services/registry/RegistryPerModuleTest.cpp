// Every deliverable keeps its own registry, even when a program loads several modules that
// carry the same static services code: the modules export only their marked C functions.

#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include "tests/support/CLoadedModule.h"

#include <gtest/gtest.h>

namespace
{
using PFN_Probe = void* (*)();
using PFN_Publish = void (*)(void*);

class CProbeModule : public CLoadedModule
{
public:
    using CLoadedModule::CLoadedModule;

    void* Registry() const { return Function<PFN_Probe>("ProbeRegistry")(); }
    void Publish(void* pComponent) const { Function<PFN_Publish>("ProbePublishFileManager")(pComponent); }
};
} // namespace

TEST(RegistryPerModule, EachModuleAndTheProgramHaveTheirOwnRegistry)
{
    CProbeModule first("registry_probe_a");
    CProbeModule second("registry_probe_b");
    ASSERT_TRUE(first.IsLoaded()) << ::dlerror();
    ASSERT_TRUE(second.IsLoaded()) << ::dlerror();
    ASSERT_NE(first.Symbol("ProbeRegistry"), nullptr);
    ASSERT_NE(first.Symbol("ProbePublishFileManager"), nullptr);

    void* const pProgram = &CComponentService::Instance();
    EXPECT_NE(first.Registry(), pProgram);
    EXPECT_NE(second.Registry(), pProgram);
    EXPECT_NE(first.Registry(), second.Registry());

    // A component published in one module's registry is not seen by the program's.
    int component = 0;
    first.Publish(&component);
    EXPECT_THROW(CComponentService::Instance().GetFileManager(), CEmergencyException);
    first.Publish(nullptr);
}

TEST(RegistryPerModule, ModulesExportNoneOfTheStaticCode)
{
    CProbeModule module("registry_probe_a");
    ASSERT_TRUE(module.IsLoaded()) << ::dlerror();
    for (const char* name : {"_ZN17CComponentService8InstanceEv", "_ZN17CComponentService11GetInstanceEv",
                             "_ZNK17CComponentService14GetFileManagerEv"})
        EXPECT_EQ(module.Symbol(name), nullptr) << name;
}
