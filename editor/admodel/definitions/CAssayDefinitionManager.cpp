/*
 * Manages the assay definitions on top of a generic file manager: it supplies the directories,
 * schema file, object name and file type, and adds the checks a definition has to pass. It also
 * compares two loaded definitions by name for labware category and cooling. The checks, the
 * comparisons and the schema 3 search hold m_mutex while they work on definitions. The manager
 * enters itself in the component registry for as long as it lives.
 */
#include "CAssayDefinitionManager.h"

#include "editor/model/common/DefinitionCodes.h"
#include "editor/model/dyes/CDyeListValidator.h"

#include "core/paths/CApplicationPath.h"
#include "core/procevent/ProcEventLog.h"
#include "services/filemanager/FileTypeNumbers.h"
#include "services/registry/CComponentService.h"

#include <QMutexLocker>

namespace AcsEditor
{
namespace
{
constexpr const char* kAssayDefinitionManagerCategory = "AssayDefinitionManager";

// The texts of the findings of a consistency check, joined with ", ": each the finding's code, ": "
// and its message text (no type letter in front of the code).
QString FindingsText(const QList<CProcEvent>& findings, int textMode)
{
    // Codes 12 and 15 with the messages "A" and "B" give "12: A, 15: B"; an empty list gives an
    // empty text.
    QStringList texts;
    texts.reserve(findings.size());
    for (const CProcEvent& finding : findings)
        texts << QString::number(finding.GetCode()) + QStringLiteral(": ") + finding.GetMessageText(textMode);
    return texts.join(QStringLiteral(", "));
}
} // namespace

CAssayDefinitionManager::CAssayDefinitionManager()
{
    // Taking the registry here also makes it outlive a manager that lives to the end of the process.
    CComponentService::Instance().SetAssayDefinitionManager(this);
}

CAssayDefinitionManager::~CAssayDefinitionManager()
{
    CComponentService& registry = CComponentService::Instance();
    IAssayDefinitionManager* self = this;
    // Another manager may have taken the slot since; its entry stays.
    if (registry.FindAssayDefinitionManager() == self)
        registry.SetAssayDefinitionManager(nullptr);
}

const char* CAssayDefinitionManager::GetTracerCategory() const
{
    return kAssayDefinitionManagerCategory;
}

bool CAssayDefinitionManager::Init()
{
    const QMutexLocker lock(&m_mutex);
    // The events collected while loading are dropped here; the caller learns only the result.
    // ReloadAssayDefinitions hands them out.
    std::list<CProcEvent> events;
    return CGenericFileManager<CAssayDefinition>::Init(events);
}

QString CAssayDefinitionManager::GetDirectory() const
{
    return GetApplicationPath(PATH_ASSAY_DEFINITIONS);
}

QString CAssayDefinitionManager::GetSchemaDirectory() const
{
    return GetApplicationPath(PATH_SCHEMA_SYSTEM);
}

bool CAssayDefinitionManager::CheckAssayDefinition(const CAssayDefinition& definition, IProcEvent& event)
{
    return CheckAssayDefinitionSteps(definition, event, 0);
}

// Runs the checks in a fixed order and stops at the first failure, so the event describes only
// that one. On success the event is left untouched. textMode affects only the message texts of the
// consistency findings.
bool CAssayDefinitionManager::CheckAssayDefinitionSteps(const CAssayDefinition& definition, IProcEvent& event,
                                                        int textMode)
{
    const QMutexLocker lock(&m_mutex);
    // Definitions with a master mix of schema 2 or 3 are accepted without any of the checks below.
    if (definition.IsMasterMixSchema2() || definition.IsMasterMixSchema3())
        return true;

    // Internal control and split volume pipetting must come together: both or neither passes, and
    // each one alone has its own error code.
    const bool internalControl = definition.UsesInternalControl();
    const bool splitVolume = definition.HasSplitVolumePipettingInfo();
    if (internalControl && !splitVolume) {
        event.Set(DefinitionCodes::INTERNAL_CONTROL_WITHOUT_SPLIT_VOLUME, ERROR);
        return false;
    }
    if (splitVolume && !internalControl) {
        event.Set(DefinitionCodes::SPLIT_VOLUME_WITHOUT_INTERNAL_CONTROL, ERROR);
        return false;
    }

    QList<CProcEvent> findings;
    if (!definition.Validate(findings)) {
        // All findings of the validation are packed into the text of one event, since the caller
        // receives a single event.
        event.Set(DefinitionCodes::ASSAY_DEFINITION_INCONSISTENT, ERROR, FindingsText(findings, textMode));
        return false;
    }

    // The dye check comes last and reports into a local event, which is copied to the caller's
    // only when the check fails.
    CProcEvent dyeFinding;
    if (CDyeListValidator().Validate(definition.GetMasterMix().m_dyeList, dyeFinding))
        return true;
    event.Assign(dyeFinding);
    return false;
}

// Looks up both definitions and lets compare decide. The lock is held until compare has returned,
// because the references passed to it point to the manager's own objects.
bool CAssayDefinitionManager::ComparePair(
    const QString& name1, const QString& name2,
    const std::function<bool(const CAssayDefinition&, const CAssayDefinition&)>& compare)
{
    const QMutexLocker lock(&m_mutex);
    const CAssayDefinition* first = nullptr;
    const CAssayDefinition* second = nullptr;
    try {
        first = &FindObject(name1);
        second = &FindObject(name2);
    } catch (const CProcEvent& caught) {
        // A failed lookup is not an error for the caller: the pair counts as incompatible and the
        // reason goes only to the debug trace.
        GetTracer().Debug("'%s' and '%s' are incompatible: error caught: %s", CKTracer::Printable(name1).constData(),
                          CKTracer::Printable(name2).constData(),
                          CKTracer::Printable(caught.GetFullText(0)).constData());
        return false;
    }
    // Equal names skip the comparison but not the lookup above, so a name that cannot be found is
    // not even compatible with itself.
    return name1 == name2 || compare(*first, *second);
}

bool CAssayDefinitionManager::AreAssayDefinitionsCompatible(const QString& name1, const QString& name2)
{
    return ComparePair(name1, name2, [&](const CAssayDefinition& first, const CAssayDefinition& second) {
        bool compatible = true;
        const QString& category1 = first.GetLabwareCategoryOutput();
        const QString& category2 = second.GetLabwareCategoryOutput();
        // An empty category matches any other: "" and "A" are compatible, "A" and "B" are not.
        if (!category1.isEmpty() && !category2.isEmpty() && category1 != category2) {
            GetTracer().Debug("'%s' and '%s' are incompatible: labware category differs",
                              CKTracer::Printable(name1).constData(), CKTracer::Printable(name2).constData());
            compatible = false;
        }
        // CoolingsMatch stands to the left of && so that it runs, and traces cooling differences,
        // even when the category has already failed.
        return CoolingsMatch(first, second, name1, name2) && compatible;
    });
}

bool CAssayDefinitionManager::IsCoolingCompatible(const QString& name1, const QString& name2)
{
    return ComparePair(name1, name2, [&](const CAssayDefinition& first, const CAssayDefinition& second) {
        return CoolingsMatch(first, second, name1, name2);
    });
}

bool CAssayDefinitionManager::CoolingsMatch(const CAssayDefinition& first, const CAssayDefinition& second,
                                            const QString& name1, const QString& name2) const
{
    const CCoolingList& cooling1 = first.GetCoolingList();
    const CCoolingList& cooling2 = second.GetCoolingList();
    // Gathers all differing positions before answering, so one trace names them together: with
    // input and reagent different it begins "(input, reagent) cooling of".
    QStringList differing;
    if (!(cooling1.InputCooling() == cooling2.InputCooling()))
        differing << QStringLiteral("input");
    if (!(cooling1.OutputCooling() == cooling2.OutputCooling()))
        differing << QStringLiteral("output");
    if (!(cooling1.ReagentCooling() == cooling2.ReagentCooling()))
        differing << QStringLiteral("reagent");
    if (differing.isEmpty())
        return true;
    GetTracer().Info("(%s) cooling of '%s' and '%s' differs",
                     CKTracer::Printable(differing.join(QStringLiteral(", "))).constData(),
                     CKTracer::Printable(name1).constData(), CKTracer::Printable(name2).constData());
    return false;
}

// Appends to names without clearing it first. The result is true whether or not something was
// found, so callers have to look at the list.
bool CAssayDefinitionManager::CheckForSchema3AssayDefinitions(QStringList& names)
{
    const QMutexLocker lock(&m_mutex);
    GetTracer().Info("Check for schema 3 AssayDefinitions");
    for (const auto& entry : m_objects) {
        // Entries marked as not valid are passed over, even if they use schema 3.
        if (!entry->m_valid || !entry->IsMasterMixSchema3())
            continue;
        const QString name = GetObjectName(*entry);
        names << name;
        GetTracer().Info("Found schema 3 AssayDefinition '%s'", CKTracer::Printable(name).constData());
    }
    return true;
}

bool CAssayDefinitionManager::GetAssayDefinitionByName(const QString& name, CAssayDefinition& definition)
{
    // The reason for a failed lookup stays in this local event; the caller sees only false.
    CProcEvent event;
    return GetObject(name, definition, event);
}

bool CAssayDefinitionManager::ReloadAssayDefinitions(std::list<CProcEvent>& events)
{
    return ReloadDirectory(events);
}

QString CAssayDefinitionManager::GetTypeName() const
{
    return QStringLiteral("assay definition");
}

QString CAssayDefinitionManager::GetSchemaFile() const
{
    return GetAbsoluteFilePath(GetSchemaDirectory(), QLatin1String(kSchemaFileName));
}

QString CAssayDefinitionManager::GetObjectName(const CAssayDefinition& definition) const
{
    // A definition is known by the script name in its header, not by its file name;
    // CheckForSchema3AssayDefinitions reports the same name.
    return definition.GetHeader().GetScriptName();
}

bool CAssayDefinitionManager::ValidateObject(CAssayDefinition& definition, IProcEvent& event)
{
    // Applies the same checks as the public call, so findings are worded with text mode 0.
    return CheckAssayDefinition(definition, event);
}

int CAssayDefinitionManager::GetFileType() const
{
    return FT_ASSAYDEFINITION_AS;
}
} // namespace AcsEditor

#include "moc_CAssayDefinitionManager.cpp"
