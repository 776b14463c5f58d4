/*
 * Builds the sample assay-setup documents in memory and puts them on disk below two separate
 * roots. The small builders fill model objects, StoredXml turns each object into signed XML, and
 * WriteOnce stores the bytes unless the path is taken; labware texts skip the model and go through
 * SignedText alone. The documents refer to each other by plain text, such as definition, plate and
 * rack format names, so a name changed in one builder has to be changed in the others. Failure
 * travels back as false, with the reason in the caller's error string.
 */
#include "RunData.h"

#include "LabwareFiles.h"
#include "SampleDocuments.h"

#include "editor/model/acs/CHistoryItem.h"
#include "editor/model/aps/AssayControls.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/dyes/CDye.h"
#include "editor/model/normalization/CNormalizationDefinition.h"
#include "filetransfer/shared/filetypes/FileTypes.h"
#include "filetransfer/shared/filetypes/SubDir.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace StandinSamples
{
namespace
{
// kDate is the same day that HbvSet passes as a QDate, spelled day first; the two are kept equal
// by hand.
const QString kAuthor = QStringLiteral("admin");
const QString kDate = QStringLiteral("04.03.2024");

CHistoryItem History(int version, const QString& comment)
{
    CHistoryItem item;
    item.SetVersion(version);
    item.SetAuthor(kAuthor);
    item.SetModificationDate(kDate);
    item.SetComment(comment);
    return item;
}

// The local folder of a file transfer type below the root.
QString TypeFolder(const QString& root, const char* type)
{
    // FT_BACKUP only initialises the variable: FindSubDir runs solely after the text was
    // recognised, so an unknown type name does not end up in the backup folder. Unknown text and a
    // type without a folder both give an empty string, which WriteAssaySetupData turns into its
    // error.
    EFileType fileType = FT_BACKUP;
    const SubDir* pSubDir = FileTypeFromText(QLatin1String(type), fileType) ? FindSubDir(fileType) : nullptr;
    return pSubDir ? QDir(root).filePath(pSubDir->GetPath()) : QString();
}

// Writes the file unless it is there; true when it is there afterwards.
bool WriteOnce(const QString& path, const QByteArray& content, QString& error)
{
    // Only the path is checked, not the content, so a value changed in a builder reaches an
    // existing sample folder only after the old file is removed.
    if (QFileInfo::exists(path))
        return true;
    // QSaveFile does not create missing folders. The result is not looked at here, as a folder
    // that could not be made shows up when open fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Empty content is how StoredXml and SignedText report failure, so it is tested before a file
    // is opened. QSaveFile writes to a temporary file that replaces the target in commit, and
    // leaving early drops it. A half-written file at the path would pass the exists check of the
    // next run and stay.
    if (content.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        // StoredXml has already put the cause of empty content into error, and the file's own
        // message would say nothing about it.
        if (error.isEmpty())
            error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// A standard is a default one exactly when it is not optional: "HBV High", passed with false,
// becomes default, and "HBV Low", passed with true, does not.
CStandard Standard(const QString& name, double concentration, bool optional)
{
    CStandard standard;
    standard.m_strName = name;
    standard.m_dConcentration = concentration;
    standard.m_bIsOptional = optional;
    standard.m_bIsDefault = !optional;
    return standard;
}

// A positive control gets 5.0, the value HbvSet repeats for "HBV PC"; a negative one gets 0.0.
CExternalControl Control(const QString& name, bool positive)
{
    CExternalControl control;
    control.m_strName = name;
    control.m_bIsPositive = positive;
    control.m_dConcentration = positive ? 5.0 : 0.0;
    return control;
}

CReagent Reagent(const QString& name, bool internalControl)
{
    CReagent reagent;
    reagent.m_strName = name;
    reagent.m_bIsInternalControl = internalControl;
    return reagent;
}

// A definition of the package with its master mix (made on the instrument or ready to use), output
// plates of the category and the dyes a set may override.
CAssayDefinition Definition(const QString& name, const QString& package, bool mixOnInstrument,
                            const QString& outputCategory, const QString& outputPlate)
{
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(name);
    definition.GetHeader().SetApplication(package);
    definition.SetLabwareOutputPlate(outputPlate);
    definition.SetLabwareCategoryOutput(outputCategory);
    // A reference into the definition, so the settings below land in the returned object.
    CMasterMix& mix = definition.GetMasterMix();
    mix.m_destinationInfo.m_nType = CMasterMixDestinationInfo::Schema1;
    mix.m_bDoCreate = mixOnInstrument;
    // "Mix A" is entered even when the mix is ready to use. HbvQuant appends "IC" behind it, which
    // gives the order Mix A, IC.
    mix.m_reagentList.m_reagents.append(Reagent(QStringLiteral("Mix A"), false));
    mix.m_bCanOverrideDyes = true;
    mix.m_dyeList.SetDyes({CDye(QStringLiteral("FAM")), CDye(QStringLiteral("HEX"))});
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(1);
    definition.AddHistoryItem(History(1, QStringLiteral("Released")));
    return definition;
}

// "HBV Quant": the master mix made on the instrument with an internal control, the mandatory
// standard "HBV High" and the optional "HBV Low", an optional dilution series, the controls
// "HBV PC" and "HBV NTC"; its coolings are those of the normalization definitions.
CAssayDefinition HbvQuant()
{
    CAssayDefinition definition = Definition(QStringLiteral("HBV Quant"), QStringLiteral("Viral Load"), true,
                                             QStringLiteral("PCR"), QStringLiteral("Rack96"));
    definition.GetMasterMix().m_reagentList.m_reagents.append(Reagent(QStringLiteral("IC"), true));
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("IU/ml"));
    CStandardList& standards = definition.GetStandardList();
    // HbvSet repeats the name and concentration of "HBV High" for its quantification standard, so
    // a change here has to be made there too.
    standards.m_standards << Standard(QStringLiteral("HBV High"), 1000.0, false)
                          << Standard(QStringLiteral("HBV Low"), 10.0, true);
    // Equals the standard replicate count of 2 in HbvSet.
    standards.m_nDefaultNumberOfReplicates = 2;
    standards.m_bDistributionSchemeChangeable = true;
    CDilutionParameters series;
    series.m_strNameOfStandardSeries = QStringLiteral("HBV Std");
    series.m_bIsOptional = true;
    standards.SetDilutionParameters(series);
    CExternalControlList& controls = definition.GetExternalControlList();
    controls.m_controls << Control(QStringLiteral("HBV PC"), true) << Control(QStringLiteral("HBV NTC"), false);
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
    controls.m_nDefaultNumberOfReplicatesNegativeWithoutIC = 1;
    controls.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true;
    return definition;
}

// "CMV Quant": a ready-to-use master mix and a mandatory dilution series "CMV Std" of standards
// pipetted twice.
CAssayDefinition CmvQuant()
{
    // No single standards or external controls are added for this sample, so the dilution series
    // is its only source of standards.
    CAssayDefinition definition = Definition(QStringLiteral("CMV Quant"), QStringLiteral("Viral Load"), false,
                                             QStringLiteral("PCR"), QStringLiteral("Rack96"));
    CDilutionParameters series;
    series.m_strNameOfStandardSeries = QStringLiteral("CMV Std");
    series.m_bIsOptional = false;
    // The standards of the series are pipetted twice each, as those of "HBV Quant".
    definition.GetStandardList().m_nDefaultNumberOfReplicates = 2;
    definition.GetStandardList().SetDilutionParameters(series);
    return definition;
}

// "Disc Screen": on the cycler disc "Disc72" (output category "CyclixDisc"), without standards.
CAssayDefinition DiscScreen()
{
    return Definition(QStringLiteral("Disc Screen"), QStringLiteral("Cycler Disc"), false, QStringLiteral("CyclixDisc"),
                      QStringLiteral("Disc72"));
}

// Serves both normalization samples: DNA and RNA differ only in name and application, while unit,
// buffer and the one history entry are alike.
CNormalizationDefinition Normalization(const QString& name, const QString& application, const QString& unit)
{
    CNormalizationDefinition definition;
    definition.GetHeader().SetScriptName(name);
    definition.GetHeader().SetApplication(application);
    definition.SetConcentrationUnit(unit);
    definition.SetDilutionBufferName(QStringLiteral("Buffer"));
    definition.AddHistoryItem(History(1, QStringLiteral("Released")));
    return definition;
}

// A set of "HBV Quant" on the sample protocol's assay control set, written to the PCR rack "Rack96" for the
// cycler format "Cycler A".
CAssayParameterSet HbvSet()
{
    CAssayParameterSet set;
    // The work list sample names the set by this text, and WriteAssaySetupData spells it again in
    // the file name.
    set.SetAssayParameterSetName(QStringLiteral("HBV_Routine"));
    // The link to HbvQuant is this text alone, so it must equal the script name given there. The
    // control set "Influenza" below is linked by name in the same way.
    set.SetAssayDefinitionName(QStringLiteral("HBV Quant"));
    set.SetGUICategory(QStringLiteral("Viral Load"));
    set.SetUID(QStringLiteral("HBV-R1"));
    set.SetAuthor(kAuthor);
    set.SetVersion(QStringLiteral("1"));
    set.SetChangeDate(QDateTime(QDate(2024, 3, 4), QTime(9, 0)));
    set.SetAssayControlSetName(QStringLiteral("Influenza"));
    // "Rack96" is the output plate of HbvQuant, and "Cycler A" is one of the two formats that
    // OutputRackFormats lists under "PCR", the output category of that definition.
    set.SetOutputFormat(QStringLiteral("Rack96"));
    set.SetCyclerFileFormat(QStringLiteral("Cycler A"));
    set.SetSampleReplicateCount(1);
    set.SetStandardReplicateCount(2);
    set.SetACReplicateCount(1);
    set.SetPosECReplicateCount(1);
    set.SetNegECReplicateCount(1);
    set.SetNTCReplicateCountWithIC(1);
    set.SetNTCReplicateCountWithoutIC(1);
    set.SetSamplesContainIC(false);
    // Only the mandatory standard is taken over; the optional "HBV Low" stays out, so the set
    // holds one standard where the definition offers two.
    set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("HBV High"), 1000.0, true));
    set.InsertAssayControl(CAssayControl(QStringLiteral("HBV PC"), 5.0, true), -1);
    set.SetHistoryItems({History(1, QStringLiteral("Created"))});
    return set;
}

// The output rack formats: "PCR" for two cycler file formats, "CyclixDisc" for the disc.
COutPutRackFormatList OutputRackFormats()
{
    // The format names equal the output categories passed to Definition: "PCR" for the HBV and CMV
    // samples, "CyclixDisc" for the disc. A category without an entry here has no cycler formats
    // in the list.
    COutputRackFormat pcr;
    pcr.SetOutputRackFormatName(QStringLiteral("PCR"));
    pcr.SetCyclerFileFormats({QStringLiteral("Cycler A"), QStringLiteral("Cycler B")});
    COutputRackFormat disc;
    disc.SetOutputRackFormatName(QStringLiteral("CyclixDisc"));
    disc.SetCyclerFileFormats({QStringLiteral("Cycler Disc")});
    COutPutRackFormatList list;
    list.Append(pcr);
    list.Append(disc);
    return list;
}
} // namespace

bool WriteAssaySetupData(const QString& localRoot, QString& error)
{
    // The three folders are resolved before the first write, so an unknown type leaves the disk
    // untouched.
    const QString definitions = TypeFolder(localRoot, "ASSAYDEFINITION_AS");
    const QString normalizations = TypeFolder(localRoot, "NORMALIZATIONDEFINITION_AS");
    const QString sets = TypeFolder(localRoot, "ASSAYPARAMETERSET_AS");
    if (definitions.isEmpty() || normalizations.isEmpty() || sets.isEmpty()) {
        error = QStringLiteral("the assay-setup folders of the file transfer types are unknown");
        return false;
    }
    // The labware lies beside the set folder, as the editor looks for it.
    const QString parent = QFileInfo(sets).absolutePath();
    // With the sets in root/A/B, parent is root/A and a labware file goes to root/A/Labware/AS/.
    // The first file that fails ends the whole run.
    for (const SLabwareFile& file : LabwareFolderFiles()) {
        if (!WriteOnce(parent + QStringLiteral("/Labware/AS/") + QLatin1String(file.name), SignedText(file.text),
                       error))
            return false;
    }
    if (!WriteOnce(parent + QStringLiteral("/ReagentDefinitions/LabwareVersionTable.xml"),
                   SignedText(LabwareVersionTable()), error))
        return false;

    // Named variables, because StoredXml takes a non-const pointer and the object has to live
    // until it returns.
    CAssayDefinition hbv = HbvQuant();
    CAssayDefinition cmv = CmvQuant();
    CAssayDefinition disc = DiscScreen();
    CNormalizationDefinition dna = Normalization(QStringLiteral("Norm DNA"), QStringLiteral("DNA"),
                                                 QStringLiteral("ng/\u00b5l"));
    CNormalizationDefinition rna = Normalization(QStringLiteral("Norm RNA"), QStringLiteral("RNA"),
                                                 QStringLiteral("ng/\u00b5l"));
    CAssayParameterSet set = HbvSet();
    const QDir definitionFolder(definitions);
    const QDir normalizationFolder(normalizations);
    // The chain stops at the first failure: later documents are neither turned into XML nor
    // written, and files already stored remain. A second run keeps those and adds the rest.
    // StoredXml runs even for a file that exists, as its result is an argument of WriteOnce.
    return WriteOnce(definitionFolder.filePath(QStringLiteral("AD_HBV_Quant.xml")),
                     StoredXml(&hbv, "AssayDefinition", true, error), error)
           && WriteOnce(definitionFolder.filePath(QStringLiteral("AD_CMV_Quant.xml")),
                        StoredXml(&cmv, "AssayDefinition", true, error), error)
           && WriteOnce(definitionFolder.filePath(QStringLiteral("AD_Disc_Screen.xml")),
                        StoredXml(&disc, "AssayDefinition", true, error), error)
           && WriteOnce(normalizationFolder.filePath(QStringLiteral("ND_Norm_DNA.xml")),
                        StoredXml(&dna, "NormalizationDefinition", true, error), error)
           && WriteOnce(normalizationFolder.filePath(QStringLiteral("ND_Norm_RNA.xml")),
                        StoredXml(&rna, "NormalizationDefinition", true, error), error)
           && WriteOnce(QDir(sets).filePath(QStringLiteral("APS_HBV_Routine.xml")),
                        StoredXml(&set, "AssayParameterSet", true, error), error);
}

bool WriteInstallationData(const QString& applicationRoot, QString& error)
{
    // The installation's normalization definition folder, which the editor reads before it turns
    // to the folder of the file transfer.
    const QString normalizations = QDir(applicationRoot).filePath(QStringLiteral("data/NormalizationDefinitions"));
    // mkpath also succeeds when the folder is already there, so repeated runs pass. No definitions
    // are put into it here.
    if (!QDir().mkpath(normalizations)) {
        error = QStringLiteral("%1 could not be made").arg(normalizations);
        return false;
    }
    COutPutRackFormatList formats = OutputRackFormats();
    const QString path = QDir(applicationRoot).filePath(QStringLiteral("data/AssayParameterSupport/"))
                         + QLatin1String(COutPutRackFormatList::FILE_NAME);
    // The check comes before WriteOnce, although that makes it again, because the arguments of
    // WriteOnce are evaluated first. With the list in place, StoredXml is not called and the XML
    // writer library is not needed.
    return QFileInfo::exists(path) || WriteOnce(path, StoredXml(&formats, "OutputRackFormatList", true, error), error);
}
} // namespace StandinSamples
