/*
 * Reads and writes master mix formulas in three nested levels: a list of formulas, each with its
 * reagents. The two outer levels act as factories for their entries, while a reagent reads its own
 * two fields. Only the list sets itself as error handler here, and it is more lenient than the
 * base class.
 */
#include "editor/model/assay/CMMXFormula.h"

#include "editor/model/assay/EntryLists.h"

#include "scriptmodel/BlankText.h"

#include "core/xmlbinding/ISerializer.h"

#include <cstring>

bool CReagentSchema2::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("Name", &m_strName);
    // A local takes the value, so a volume that does not read leaves the member as it was.
    double volume = serializer->IsLoading() ? 0.0 : m_dVolume;
    if (serializer->SerializeDouble("Volume", &volume))
        m_dVolume = volume;
    return true;
}

bool CMMXFormula::Serialize(ISerializer* serializer)
{
    serializer->SerializeInt("NumberOfAssayPoints", &m_nNumberOfAssayPoints);
    serializer->SerializeList("Reagent", this);
    return true;
}

bool CMMXFormula::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, "Reagent", m_reagents);
}

bool CMMXFormula::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "Reagent", m_reagents);
}

bool CMMXFormulaList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // A list without formulas is written as an empty element.
    SCRIPTMODEL_NS::ClaimBlankText(serializer);
    serializer->SerializeList("MMXFormula", this);
    return true;
}

bool CMMXFormulaList::HandleNode(const char* name, const char* value)
{
    // The base is called for its trace; its refusal is dropped on purpose, since the next line
    // decides.
    CAssayRecord::HandleNode(name, value); // traced
    // False fails the load: "MMXFormula" gives false, while "Volume" or a null name gives true and
    // is passed over.
    return !name || std::strcmp(name, "MMXFormula") != 0;
}

bool CMMXFormulaList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, "MMXFormula", m_formulas);
}

bool CMMXFormulaList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "MMXFormula", m_formulas);
}
