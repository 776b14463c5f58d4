// The set-up of the labware catalog and of the assay definition model, the output rack formats
// and output formats of the selected definition, the cycler file formats and their checks, and
// the dye table of the output page.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFiles.h"
#include "CApsEditFormats.h"

#include "IAssayDefinitionModel.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/common/DefinitionCodes.h"

#include "core/procevent/ProcEventEnums.h"
#include "core/xmlbinding/CFileLoader.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace AcsEditor
{
namespace
{
// Ties the selected assay definition to the formats and dyes the edited set may use. The rack
// types of the labware catalog are filed as output formats by output category, and the output rack
// format list is read from the support folder, so the set-up methods have to run before the list
// is loaded. After that, the definition's output category is the key for both: it selects the
// output formats and the list entry whose cycler file formats are offered and checked. The lists
// and the dye table live in m_pFormats, while chosen values are written to the edited set.
const QString kSelect = QStringLiteral("Select");
const QString kNone = QStringLiteral("None");

// The context has to stay this class name, because Qt looks a translation up by context and source
// text together. Under another context the text would come back untranslated.
QString Translated(const char* text)
{
    return QCoreApplication::translate("CAssayParameterSetManagerEDT", text);
}

// How a cycler file format stands against the output category of the definition.
enum class ECyclerFormat
{
    Allowed,
    NotSelected,     // "Select"
    CategoryDiffers, // the category's entry does not list it
    NoSuchCategory   // no category, or no entry of that name
};

// The order of the tests decides the message. "Select" is caught first, so an open choice is
// reported as such even when the category is empty or has no entry. Only then is the entry looked
// up, and its list decides between Allowed and CategoryDiffers.
ECyclerFormat JudgeCyclerFileFormat(const QString& format, const QString& category,
                                    const COutPutRackFormatList& formats)
{
    if (format == kSelect)
        return ECyclerFormat::NotSelected;
    const COutputRackFormat* pEntry = category.isEmpty() ? nullptr : formats.FindOutputRackFormat(category);
    if (!pEntry)
        return ECyclerFormat::NoSuchCategory;
    return pEntry->GetCyclerFileFormatList().Contains(format) ? ECyclerFormat::Allowed : ECyclerFormat::CategoryDiffers;
}
} // namespace

// ---- Set-up ----

bool CAssayParameterSetManagerEDT::InitLabwareCatalog(const QString& labwareDirectory,
                                                      const QString& reagentDefinitionDirectory)
{
    m_labwareDirectory = labwareDirectory;
    m_reagentDefinitionDirectory = reagentDefinitionDirectory;
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    // The catalog is one shared instance, so what an earlier set-up left is dropped before the new
    // directories are read.
    catalog.Clear();
    catalog.InitializeCatalog(labwareDirectory, reagentDefinitionDirectory);
    const QStringList rackTypeIds = catalog.GetRackTypeIds();
    // On this exit the output formats collected earlier stay as they are; they are cleared only
    // once there are rack types to replace them.
    if (rackTypeIds.isEmpty())
        return false;
    m_pFormats->ClearOutputFormats();
    // The rack type id itself serves as the output format name, filed under the rack type's output
    // category. LoadOutputFormatsForAssayDefinition later fetches the ids by that category. An id
    // for which the catalog finds no rack type is skipped.
    for (const QString& id : rackTypeIds) {
        if (const CRackType* pRackType = catalog.FindRackType(id))
            m_pFormats->AddOutputFormat(pRackType->GetLabwareCategoryOutput(), id);
    }
    return true;
}

bool CAssayParameterSetManagerEDT::InitAssayDefinitionManager(const QString& supportDirectory,
                                                              const QString& schemaDirectory,
                                                              const QString& assayDefinitionDirectory,
                                                              FindingsList& findings)
{
    m_supportDirectory = supportDirectory;
    // The list's path is made by plain concatenation, so "C:/support" has to become "C:/support/".
    // An empty directory stays empty: with a slash added, the path would start at the root and
    // could pass as absolute, whereas now the loader refuses it as relative.
    if (!m_supportDirectory.isEmpty() && !m_supportDirectory.endsWith(QLatin1Char('/')))
        m_supportDirectory += QLatin1Char('/');
    // Both are always set.
    const bool schemaSet = SetModelSchemaDirectory(schemaDirectory);
    const bool definitionsSet = SetModelAssayDefinitionDirectory(assayDefinitionDirectory, findings);
    return schemaSet && definitionsSet;
}

// ---- The output rack format list ----

void CAssayParameterSetManagerEDT::LoadAssayParameterSupportFiles()
{
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::LoadAssayParameterSupportFiles");
    LoadOutPutRackFormatListFromSupportDirectory();
}

bool CAssayParameterSetManagerEDT::LoadOutPutRackFormatListFromSupportDirectory()
{
    return LoadOutPutRackFormatList(m_supportDirectory + QLatin1String(COutPutRackFormatList::FILE_NAME));
}

// Reads straight into the list the other methods use, so it is emptied before the read and again
// after a failure; entries of a half-read file can't remain. The loaded flag is set on either
// outcome, and a failure is also written to the editor log. A missing reader counts as a failure.
bool CAssayParameterSetManagerEDT::LoadOutPutRackFormatList(const QString& path)
{
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::LoadOutPutRackFormatList");
    COutPutRackFormatList& list = GetOutputRackFormatList();
    list.Clear();
    ILoader* pReader = m_pFiles->SupportLoader().GetLoader();
    CFileLoader loader(pReader);
    CProcEvent event;
    // A relative path (no support folder set) is not looked for in the working directory.
    const bool loaded = pReader && QDir::isAbsolutePath(path)
                        && loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "OutputRackFormatList", &list,
                                                    event);
    m_pFormats->SetOutputRackFormatListLoaded(loaded);
    if (!loaded) {
        list.Clear();
        CEditorLog::Instance().WriteApsError(QStringLiteral("Could not load file ") + CEditorLog::Printable(path));
    }
    return loaded;
}

bool CAssayParameterSetManagerEDT::IsOutputRackFormatListLoaded() const
{
    return m_pFormats->IsOutputRackFormatListLoaded();
}

// ---- Output rack formats and output formats ----

COutPutRackFormatList& CAssayParameterSetManagerEDT::GetOutputRackFormatList()
{
    return m_pFormats->GetOutputRackFormatList();
}

const COutputRackFormat* CAssayParameterSetManagerEDT::GetOutputRackFormatByName(const QString& name)
{
    return m_pFormats->GetOutputRackFormatByName(name);
}

// Null means either that no definition is selected or that no entry was found for its category, so
// callers have to test the result.
const COutputRackFormat* CAssayParameterSetManagerEDT::GetOutputRackFormatForAssayDefinition()
{
    if (!KSOFT_CHECK(m_assayDefinition))
        return nullptr;
    return GetOutputRackFormatByName(m_assayDefinition->GetLabwareCategoryOutput());
}

// Without a selected definition the list of the previous one is left untouched.
void CAssayParameterSetManagerEDT::LoadOutputFormatsForAssayDefinition()
{
    if (!m_assayDefinition)
        return;
    m_pFormats->SetDefinitionOutputFormats(
        m_pFormats->GetOutputFormatsOfCategory(m_assayDefinition->GetLabwareCategoryOutput()));
}

const QStringList& CAssayParameterSetManagerEDT::GetDefinitionOutputFormats() const
{
    return m_pFormats->GetDefinitionOutputFormats();
}

// Only a set that is not stored takes the definition's output plate; a stored one keeps the format
// it came with.
void CAssayParameterSetManagerEDT::ApplyDefinitionOutputFormat()
{
    if (!m_assayDefinition)
        return;
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    if (!pSet->IsStored())
        pSet->SetOutputFormat(m_assayDefinition->GetLabwareOutputPlate());
}

// An empty format and an unknown one get different messages. With no definition selected the list
// can't be filled here, so if it is empty, every format is refused as unknown.
bool CAssayParameterSetManagerEDT::ValidateOutputFormat(QString& message)
{
    const QString format = GetEditedAssayParameterSet()->GetOutputFormat();
    if (format.isEmpty()) {
        message = Translated("No output format defined.");
        return false;
    }
    // Filled on first need only; a list that already has entries is used as it stands.
    if (GetDefinitionOutputFormats().isEmpty())
        LoadOutputFormatsForAssayDefinition();
    if (GetDefinitionOutputFormats().contains(format))
        return true;
    message = Translated("Unknown output format %1").arg(format);
    return false;
}

// ---- Cycler file formats ----

QStringList CAssayParameterSetManagerEDT::GetCyclerFileFormats()
{
    // The size of the result carries meaning for the callers. No entry gives "None" alone, one
    // format X gives "None", X, and two formats X and Y give "Select", "None", X, Y. A size above
    // 2 therefore means that the user has a choice to make.
    QStringList formats{kNone};
    if (!KSOFT_CHECK(m_assayDefinition))
        return formats;
    if (const COutputRackFormat* pEntry = GetOutputRackFormatForAssayDefinition())
        formats << pEntry->GetCyclerFileFormatList().GetStrings();
    if (formats.size() > 2)
        formats.prepend(kSelect);
    return formats;
}

// Follows the sizes GetCyclerFileFormats returns: 1 leaves just "None", 2 has the single real
// format at index 1 behind "None", and anything longer starts as "Select", which
// ValidateCyclerFileFormat refuses until a choice is made.
void CAssayParameterSetManagerEDT::ApplyDefaultCyclerFileFormat()
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    if (pSet->IsStored())
        return;
    const QStringList formats = GetCyclerFileFormats();
    if (formats.size() == 1)
        pSet->SetCyclerFileFormat(kNone);
    else if (formats.size() == 2)
        pSet->SetCyclerFileFormat(formats.at(1));
    else
        pSet->SetCyclerFileFormat(kSelect);
}

// An empty format passes, as does any format while no definition is selected, since there is no
// category to judge it by.
bool CAssayParameterSetManagerEDT::ValidateCyclerFileFormat(const CAssayParameterSet& set, QString& message)
{
    const QString format = set.GetCyclerFileFormat();
    if (!m_assayDefinition || format.isEmpty())
        return true;
    // "None" exists only as a choice on the page; the set holds it as an empty text. Accepting it
    // therefore changes the edited set, so this check is not free of side effects.
    if (format == kNone) {
        GetEditedAssayParameterSet()->SetCyclerFileFormat(QString());
        return true;
    }
    const QString category = m_assayDefinition->GetLabwareCategoryOutput();
    switch (JudgeCyclerFileFormat(format, category, GetOutputRackFormatList())) {
    case ECyclerFormat::Allowed: return true;
    case ECyclerFormat::NotSelected: message = Translated("Select a Cycler File Format"); break;
    case ECyclerFormat::CategoryDiffers:
        message = Translated("Output Category of Cycler File format: %1 differs from the Output Category: %2 selected")
                      .arg(format, category);
        break;
    case ECyclerFormat::NoSuchCategory: message = Translated("Invalid CyclerFileFormat: %1").arg(format); break;
    }
    return false;
}

bool CAssayParameterSetManagerEDT::ValidateCyclerFileFormatOfEditedSet(QString& message)
{
    return ValidateCyclerFileFormat(*GetEditedAssayParameterSet(), message);
}

// Catches what the check of the set lets through. After OverWriteAssayParameterSet the format of a
// new set is empty, which counts as valid, yet with two formats on offer the user still has to
// pick; the flag remembers that.
bool CAssayParameterSetManagerEDT::ValidateCyclerFileFormatChosen(QString& message) const
{
    if (!m_cyclerFileFormatToChoose)
        return true;
    message = Translated("Select a Cycler File Format");
    return false;
}

bool CAssayParameterSetManagerEDT::ValidateCyclerFileFormatOfEditedSetAndChoice(QString& message)
{
    // The set's own format is judged first, and its message stands if it fails, because the second
    // check is then not run.
    return ValidateCyclerFileFormatOfEditedSet(message) && ValidateCyclerFileFormatChosen(message);
}

// Shares its judgement with ValidateCyclerFileFormat, but changes no set and reports a finding
// with untranslated text instead of a message for the page.
bool CAssayParameterSetManagerEDT::CheckCyclerFileFormat(const CAssayParameterSet& set, FindingsList& findings)
{
    const QString format = set.GetCyclerFileFormat();
    if (!m_assayDefinition || format.isEmpty())
        return true;
    const QString category = m_assayDefinition->GetLabwareCategoryOutput();
    QString text;
    switch (JudgeCyclerFileFormat(format, category, GetOutputRackFormatList())) {
    case ECyclerFormat::Allowed: return true;
    case ECyclerFormat::NotSelected: text = QStringLiteral("Select a Cycler File Format"); break;
    case ECyclerFormat::CategoryDiffers:
        text = QStringLiteral("Output Category of Cycler File format: ") + format
               + QStringLiteral(" differs from the Output Category: ") + category + QStringLiteral(" selected");
        break;
    case ECyclerFormat::NoSuchCategory: text = QStringLiteral("Invalid CyclerFileFormat: ") + format; break;
    }
    findings.emplace_back(DefinitionCodes::PARAMETER_SET_INVALID, ERROR, text);
    return false;
}

// An empty result means there is nothing to note. The name has to match exactly, including case.
QString IApsFormats::GetCyclixQDyeNote(const QString& cyclerFileFormat)
{
    if (cyclerFileFormat != QLatin1String("Cyclix Q"))
        return QString();
    return Translated(
        "Dye information is not included in Cyclix Q cycler files. This information is only for documentation.");
}

bool CAssayParameterSetManagerEDT::IsCyclixDiscAssayDefinition() const
{
    return m_assayDefinition && m_assayDefinition->GetLabwareCategoryOutput() == QLatin1String("CyclixDisc");
}

// ---- Dyes ----

CDyeList& CAssayParameterSetManagerEDT::GetDyeList()
{
    return m_pFormats->GetDyeList();
}

void CAssayParameterSetManagerEDT::SetDyeList(const CDyeList& dyes)
{
    GetDyeList().SetDyes(dyes.GetDyes());
}

void CAssayParameterSetManagerEDT::ClearDyeTable()
{
    m_pFormats->ClearDyeTable();
}

CAssayParameterSetManagerEDT::SDyeTable& CAssayParameterSetManagerEDT::GetDyeTable()
{
    return m_pFormats->GetDyeTable();
}

void CAssayParameterSetManagerEDT::AddDyesToDyeTable(const CDyeList& dyes, bool flag)
{
    m_pFormats->AddDyesToDyeTable(dyes, flag);
}

// Exactly one source is flagged: the set's dyes when a definition is selected, dyes can be
// overridden and the definition is not IvD, otherwise the definition's master mix dyes. The
// general dye list follows unflagged. Nothing is cleared here, so rows already in the table remain
// unless ClearDyeTable ran before.
void CAssayParameterSetManagerEDT::RefreshDyeTable(const CAssayParameterSet* pSet, const CAssayDefinition* pDefinition)
{
    const bool setDyesChecked = m_assayDefinition && CanOverrideDyes() && !IsAssayDefinitionIvD();
    if (pSet)
        AddDyesToDyeTable(pSet->GetDyeList(), setDyesChecked);
    if (pDefinition)
        AddDyesToDyeTable(pDefinition->GetMasterMix().m_dyeList, !setDyesChecked);
    AddDyesToDyeTable(GetDyeList(), false);
}

// When the set may not override the dyes, an empty list is written, which also removes dyes it
// held before.
void CAssayParameterSetManagerEDT::TakeDyesFromDyeTable()
{
    const CDyeList dyes = CanOverrideDyes() && !IsAssayDefinitionIvD() ? m_pFormats->GetCheckedDyes() : CDyeList();
    GetEditedAssayParameterSet()->SetDyeList(dyes);
}
} // namespace AcsEditor
