// Both plug-ins load their own build of the protocol script model into one
// console process: each module keeps its own classes, tables and factory, and
// exports none of them.

#include "scriptmodel/parameters/CPipetParameters.h"

#include "tests/support/CLoadedModule.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <typeinfo>

namespace TwoBuildsTests
{
class CProbeModule : public CLoadedModule
{
public:
    using CLoadedModule::CLoadedModule;

    std::string WasteDispenseModeText(int value) const
    {
        char buffer[64] = {};
        Function<void (*)(int, char*, int)>("ProbeWasteDispenseModeText")(value, buffer, sizeof buffer);
        return buffer;
    }
    std::string PipetParametersType() const { return Function<const char* (*)()>("ProbePipetParametersType")(); }
    const void* WasteDispenseModeTable() const { return Function<const void* (*)()>("ProbeWasteDispenseModeTable")(); }
};

TEST(TwoBuilds, EachModuleKeepsItsOwnBuildOfTheModel)
{
    CProbeModule calculator("scriptmodel_probe_calc");
    CProbeModule editor("scriptmodel_probe_editor");
    ASSERT_TRUE(calculator.IsLoaded()) << ::dlerror();
    ASSERT_TRUE(editor.IsLoaded()) << ::dlerror();

    // The builds number the waste modes differently: 1 has a text in the
    // editor's build only, the calculator's falls back to the liquid waste.
    EXPECT_EQ(calculator.WasteDispenseModeText(1), "WasteToLiquidWaste");
    EXPECT_EQ(editor.WasteDispenseModeText(1), "WasteDiscardWithTip");
    EXPECT_EQ(calculator.WasteDispenseModeText(2), "WasteToLiquidWaste");
    EXPECT_EQ(editor.WasteDispenseModeText(2), "KeepWasteInTipUntilTipDiscard");

    // The same class name lives in two namespaces.
    EXPECT_NE(calculator.PipetParametersType(), editor.PipetParametersType());
    EXPECT_NE(calculator.PipetParametersType().find("scriptmodel_calc"), std::string::npos);
    EXPECT_NE(editor.PipetParametersType().find("scriptmodel_editor"), std::string::npos);

    // Each module, and the program, has its own tables.
    EXPECT_NE(calculator.WasteDispenseModeTable(), editor.WasteDispenseModeTable());
    EXPECT_NE(calculator.WasteDispenseModeTable(),
              static_cast<const void*>(&SCRIPTMODEL_NS::abstractcommands::WasteDispenseModeTexts()));
}

TEST(TwoBuilds, ModulesExportNoneOfTheModel)
{
    for (const char* name : {"scriptmodel_probe_calc", "scriptmodel_probe_editor"}) {
        CProbeModule module(name);
        ASSERT_TRUE(module.IsLoaded()) << ::dlerror();
        const std::string space = std::strstr(name, "calc") ? "16scriptmodel_calc" : "18scriptmodel_editor";
        for (const std::string& symbol :
             {"_ZN" + space + "16abstractcommands22WasteDispenseModeTextsEv", "_ZN" + space + "16CPipetParametersC1Ev",
              "_ZTIN" + space + "16CPipetParametersE"})
            EXPECT_EQ(module.Symbol(symbol.c_str()), nullptr) << symbol;
    }
}
} // namespace TwoBuildsTests
