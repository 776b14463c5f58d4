#pragma once

#include "tests/editor/managers/aps/ApsTestSupport.h"

#include "core/procevent/CProcEvent.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"

#include <list>

// The assay definition model of the benchmarks over set folders: it knows the definitions "Def0"
// to "Def9" of the sets that WriteSignedSetFolder writes.
class CBenchDefinitionModel : public AcsEditor::IAssayDefinitionModel
{
public:
    CBenchDefinitionModel()
    {
        for (int i = 0; i < 10; ++i)
            m_definitions.Add(ApsTestSupport::Definition(QStringLiteral("Def%1").arg(i)));
    }
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
};
