/*
 * Specialises the row panel for eluates, labware, racks, reagents and samples: setters format
 * their arguments and hand them to SetValue under a fixed row name. That name is the key by which
 * later calls find the row, so its spelling must agree wherever it is used. Constructors run the
 * setters once with placeholders, which creates the rows in display order. Beyond that, the rack
 * panel adds and removes rows, the reagent panel merges a stored volume into a row and the sample
 * panel renames rows in place.
 */
#include "InformationPanels.h"

#include <QCoreApplication>

namespace
{

const QString NotAvailable = QStringLiteral("n/a");

} // namespace

// ---- eluate

CEluateInformationCtrl::CEluateInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    // These calls create the rows from top to bottom in this order, and the first becomes the
    // taller header row. The constructors below rely on the same effect.
    SetSampleID(NoValue);
    SetBatchIDAndState(NoValue, NoValue);
    SetACSName(NoValue);
    SetSampleTypeStateAndVolume(NoValue, NoValue, NoValue);
}

void CEluateInformationCtrl::SetSampleID(const QString& id)
{
    SetValue(QStringLiteral("Sample ID"), Translated(id));
}

// The parts are translated one by one and then joined, so the state needs a translation of its own
// but not one for each batch: "B1" and "open" give "B1, open".
void CEluateInformationCtrl::SetBatchIDAndState(const QString& batchId, const QString& state)
{
    SetValue(QStringLiteral("Batch ID, State"), Translated(batchId) + QStringLiteral(", ") + Translated(state));
}

void CEluateInformationCtrl::SetACSName(const QString& name)
{
    SetValue(QStringLiteral("Assay Control Set"), Translated(name));
}

void CEluateInformationCtrl::SetSampleTypeStateAndVolume(const QString& type, const QString& state,
                                                         const QString& volume)
{
    SetValue(QStringLiteral("Type, State, Volume"),
             Translated(type) + QStringLiteral(", ") + Translated(state) + QStringLiteral(", ") + Translated(volume));
}

// ---- labware rack

CLabwareRacksInformationCtrl::CLabwareRacksInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    SetName(NoValue);
    SetMaterial(NoValue);
    SetSupplier(NoValue);
    SetExampleCatNo(NoValue);
    SetAdapter(NoValue);
    SetPossibleSlots(NoValue);
    SetAdditionalInfo(NoValue);
    SetAdapterCatalogNumber(NoValue);
}

// Returns the text as it was passed to SetName, untranslated, while the row shows the translation.
// It is "n/a" until a name is set after construction.
QString CLabwareRacksInformationCtrl::GetName() const
{
    return m_Name;
}

void CLabwareRacksInformationCtrl::SetName(const QString& name)
{
    m_Name = name;
    SetValue(QStringLiteral("Name"), Translated(name));
}

void CLabwareRacksInformationCtrl::SetMaterial(const QString& material)
{
    SetValue(QStringLiteral("Material"), Translated(material));
}

void CLabwareRacksInformationCtrl::SetSupplier(const QString& supplier)
{
    SetValue(QStringLiteral("Supplier"), Translated(supplier));
}

void CLabwareRacksInformationCtrl::SetExampleCatNo(const QString& number)
{
    SetValue(QStringLiteral("Example cat. no."), Translated(number));
}

void CLabwareRacksInformationCtrl::SetAdapter(const QString& adapter)
{
    SetValue(QStringLiteral("Adapter"), Translated(adapter));
}

void CLabwareRacksInformationCtrl::SetPossibleSlots(const QString& possibleSlots)
{
    SetValue(QStringLiteral("Possible slots on drawer"), Translated(possibleSlots));
}

void CLabwareRacksInformationCtrl::SetAdditionalInfo(const QString& info)
{
    SetValue(QStringLiteral("Additional info"), Translated(info));
}

void CLabwareRacksInformationCtrl::SetAdapterCatalogNumber(const QString& number)
{
    SetValue(QStringLiteral("Adapter catalog number"), Translated(number));
}

// ---- labware tube

CLabwareTubeInformationCtrl::CLabwareTubeInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    SetName(NoValue);
    SetMaterial(NoValue);
    SetSupplier(NoValue);
    SetExampleCatNo(NoValue);
    SetAdditionalInfo(NoValue);
    SetInsertCatalogNumber(NoValue);
}

QString CLabwareTubeInformationCtrl::GetName() const
{
    return m_Name;
}

void CLabwareTubeInformationCtrl::SetName(const QString& name)
{
    // The untranslated text is kept for GetName, so its result does not depend on the language.
    m_Name = name;
    SetValue(QStringLiteral("Name"), Translated(name));
}

void CLabwareTubeInformationCtrl::SetMaterial(const QString& material)
{
    SetValue(QStringLiteral("Material"), Translated(material));
}

void CLabwareTubeInformationCtrl::SetSupplier(const QString& supplier)
{
    SetValue(QStringLiteral("Supplier"), Translated(supplier));
}

void CLabwareTubeInformationCtrl::SetExampleCatNo(const QString& number)
{
    SetValue(QStringLiteral("Example cat. no."), Translated(number));
}

void CLabwareTubeInformationCtrl::SetAdditionalInfo(const QString& info)
{
    SetValue(QStringLiteral("Additional info"), Translated(info));
}

void CLabwareTubeInformationCtrl::SetInsertCatalogNumber(const QString& number)
{
    SetValue(QStringLiteral("Insert catalog number"), Translated(number));
}

// ---- rack file

CRackFileInformationCtrl::CRackFileInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    SetID(NoValue);
    SetRackType(NoValue);
    SetTime(NoValue);
    SetCountOfPositions(NoValue);
    SetCountOfSamples(NoValue);
    SetCountOfStandardsAndControls(QStringLiteral("n"), QStringLiteral("a"), QString());
}

void CRackFileInformationCtrl::SetID(const QString& id)
{
    SetValue(QStringLiteral("Rack ID"), Translated(id));
}

void CRackFileInformationCtrl::SetRackType(const QString& type)
{
    SetValue(QStringLiteral("Rack type"), Translated(type));
}

void CRackFileInformationCtrl::SetTime(const QString& time)
{
    SetValue(QStringLiteral("Last modified"), Translated(time));
}

void CRackFileInformationCtrl::SetCountOfPositions(const QString& count)
{
    SetValue(QStringLiteral("Positions with liquid"), Translated(count));
}

void CRackFileInformationCtrl::SetCountOfSamples(const QString& count)
{
    SetValue(QStringLiteral("Samples"), Translated(count));
}

// The three texts are joined without translation: "2", "3" and "1" give "2/3/1".
void CRackFileInformationCtrl::SetCountOfStandardsAndControls(const QString& first, const QString& second,
                                                              const QString& third)
{
    SetValue(QStringLiteral("Std/Cont/EC"), first + QLatin1Char('/') + second + QLatin1Char('/') + third);
}

// ---- rack file position

CRackFilePositionInformationCtrl::CRackFilePositionInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    SetID(NotAvailable);
    SetType(NotAvailable);
    SetState(NotAvailable);
    SetVolume(NotAvailable);
    SetInternalControl(NotAvailable);
    SetConcentration(NotAvailable);
}

void CRackFilePositionInformationCtrl::SetID(const QString& id)
{
    SetValue(QStringLiteral("Sample ID"), Translated(id));
}

void CRackFilePositionInformationCtrl::SetType(const QString& type)
{
    SetValue(QStringLiteral("Sample type"), Translated(type));
}

void CRackFilePositionInformationCtrl::SetState(const QString& state)
{
    SetValue(QStringLiteral("Sample state"), Translated(state));
}

void CRackFilePositionInformationCtrl::SetVolume(const QString& volume)
{
    SetValue(QStringLiteral("Volume"), Translated(volume));
}

// An empty name is shown as "n/a". The replacement comes before the translation so that the
// placeholder is translated as well; the other setters of this panel pass their text on without
// such a check.
void CRackFilePositionInformationCtrl::SetInternalControl(const QString& name)
{
    SetValue(QStringLiteral("Internal Control"), Translated(name.isEmpty() ? NotAvailable : name));
}

void CRackFilePositionInformationCtrl::SetConcentration(const QString& concentration)
{
    SetValue(QStringLiteral("Concentration"), Translated(concentration));
}

// ---- rack

namespace
{
// These row names are used by more than one method: setting, removing and hiding must agree on the
// key.
const QString LabwareCategory = QStringLiteral("Labware category");
const QString NumberOfPlasticware = QStringLiteral("Number of plasticware");
const QString Plasticware = QStringLiteral("Plasticware");
const QString RackId = QStringLiteral("Rack ID");
} // namespace

CRackInformationCtrl::CRackInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    // Creates rows 0 to 3. The category or plasticware rows follow on demand, from row 4 on.
    SetID(NoValue);
    SetRackType(NoValue);
    SetAdapter(NoValue);
    SetAdapterAvailable(NoValue);
}

// The values of this panel are looked up by their UTF-8 bytes, where the other panels use Latin-1.
void CRackInformationCtrl::SetID(const QString& id)
{
    SetValue(RackId, TranslatedUtf8(id));
}

// Shares its row with the text overload; the later call decides whether a picture or a text is
// shown.
void CRackInformationCtrl::SetID(const QPixmap& id)
{
    SetValue(RackId, id);
}

void CRackInformationCtrl::SetRackType(const QString& type)
{
    SetValue(QStringLiteral("Rack type"), TranslatedUtf8(type));
}

void CRackInformationCtrl::SetAdapter(const QString& adapter)
{
    SetValue(QStringLiteral("Adapter type"), TranslatedUtf8(adapter));
}

void CRackInformationCtrl::SetAdapterAvailable(const QString& available)
{
    SetValue(QStringLiteral("Adapter available"), TranslatedUtf8(available));
}

// The panel shows either the category or the plasticware rows, so the opposite ones go first. The
// order matters because a new row is numbered by the current row count: with both plasticware rows
// removed the category gets row 4, otherwise it would get row 6.
void CRackInformationCtrl::SetLabwareCategory(const QString& category)
{
    RemoveSegmentInformation();
    SetValue(LabwareCategory, TranslatedUtf8(category));
}

// Removes the category row but not the one filled by SetSegmentLabware, so count and labware can
// stand together. The one set first comes first.
void CRackInformationCtrl::SetSegments(const QString& count)
{
    RemoveCategoryInformation();
    SetValue(NumberOfPlasticware, TranslatedUtf8(count));
}

void CRackInformationCtrl::SetSegmentLabware(const QString& labware)
{
    RemoveCategoryInformation();
    SetValue(Plasticware, TranslatedUtf8(labware));
}

void CRackInformationCtrl::HideSegmentInformation()
{
    RemoveSegmentInformation();
}

void CRackInformationCtrl::HideLabwareCategory()
{
    RemoveCategoryInformation();
}

// Hides the row where removal would shrink the row count that numbers new rows. Its value is kept,
// and passing true makes "Rack type" the header meanwhile.
void CRackInformationCtrl::HideRackId()
{
    HideName(RackId, true);
}

// Brings the row back as header, and "Rack type" returns to normal line height.
void CRackInformationCtrl::ShowRackId()
{
    ShowName(RackId);
}

// RemoveName ignores names without a row, so this may be called whether or not the rows exist.
void CRackInformationCtrl::RemoveSegmentInformation()
{
    RemoveName(NumberOfPlasticware);
    RemoveName(Plasticware);
}

void CRackInformationCtrl::RemoveCategoryInformation()
{
    RemoveName(LabwareCategory);
}

// ---- reagent

CReagentInformationCtrl::CReagentInformationCtrl(QWidget* parent) : CInformationCtrl(parent), m_Volume(NoValue)
{
    // m_Volume is set in the initialiser list before this call reads it, so the header row starts
    // as "n/a n/a".
    SetReagent(NoValue);
    SetSlot(NoValue);
    SetRackType(NoValue);
    SetAPS(NoValue);
    SetTubeType(NoValue);
}

// Puts the stored volume in front of the reagent, which is not translated: "50 ul" and "Buffer"
// give "50 ul Buffer". The untranslated word "empty" as volume selects a sentence of its own,
// "Empty tube (Buffer, prepared by system)", whose template is translated before the name is
// filled in.
void CReagentInformationCtrl::SetReagent(const QString& reagent)
{
    const QString text =
        m_Volume == QLatin1String("empty")
            ? QCoreApplication::translate("QObject", "Empty tube (%1, prepared by system)").arg(reagent)
            : Translated(m_Volume) + QLatin1Char(' ') + reagent;
    SetValue(QStringLiteral("Reagent"), text);
}

void CReagentInformationCtrl::SetSlot(const QString& slot)
{
    SetValue(QStringLiteral("Slot"), Translated(slot));
}

void CReagentInformationCtrl::SetRackType(const QString& type)
{
    SetValue(QStringLiteral("Adapter"), Translated(type));
}

void CReagentInformationCtrl::SetAPS(const QString& assay)
{
    SetValue(QStringLiteral("Assay"), Translated(assay));
}

void CReagentInformationCtrl::SetTubeType(const QString& type)
{
    SetValue(QStringLiteral("Tube Type"), Translated(type));
}

// Stores the value without touching the row. It shows with the next SetReagent, so call this one
// first.
void CReagentInformationCtrl::SetVolume(const QString& volume)
{
    m_Volume = volume;
}

// Resets the shown values but not m_Volume, so the next SetReagent still uses the last volume.
void CReagentInformationCtrl::Clear()
{
    ResetValues();
}

// ---- sample

CSampleInformationCtrl::CSampleInformationCtrl(QWidget* parent) : CInformationCtrl(parent)
{
    SetID(NoValue);
    SetType(NoValue);
    SetState(NoValue);
    SetAssays(NoValue);
    SetVolumeIn(NoValue);
}

void CSampleInformationCtrl::SetID(const QString& id)
{
    SetValue(QStringLiteral("Sample ID"), Translated(id));
}

void CSampleInformationCtrl::SetType(const QString& type)
{
    SetValue(QStringLiteral("Type"), Translated(type));
}

void CSampleInformationCtrl::SetState(const QString& state)
{
    SetValue(QStringLiteral("State"), Translated(state));
}

// If the row is called "Assay" it is renamed in place; otherwise ReplaceName does nothing.
// SetValue then fills the row or, as in the constructor, creates it.
void CSampleInformationCtrl::SetAssays(const QString& assays)
{
    ReplaceName(QStringLiteral("Assay"), QStringLiteral("Assays"));
    SetValue(QStringLiteral("Assays"), Translated(assays));
}

void CSampleInformationCtrl::SetAssay(const QString& assay)
{
    // Renaming has to come first: SetValue alone would append a second row and leave "Assays"
    // standing with its old value.
    ReplaceName(QStringLiteral("Assays"), QStringLiteral("Assay"));
    SetValue(QStringLiteral("Assay"), Translated(assay));
}

void CSampleInformationCtrl::SetAssayControlSet(const QString& name)
{
    // Turns the "Assays" row that the constructor made into the control set row, at the same place
    // in the grid.
    ReplaceName(QStringLiteral("Assays"), QStringLiteral("Assay Control Set"));
    SetValue(QStringLiteral("Assay Control Set"), Translated(name));
}

// In and out are two captions for one row, so the panel shows one volume at a time. After
// SetVolumeIn with "50" and SetVolumeOut with "20" the row reads "Volume Out" and 20.
void CSampleInformationCtrl::SetVolumeIn(const QString& volume)
{
    ReplaceName(QStringLiteral("Volume Out"), QStringLiteral("Volume In"));
    SetValue(QStringLiteral("Volume In"), Translated(volume));
}

void CSampleInformationCtrl::SetVolumeOut(const QString& volume)
{
    ReplaceName(QStringLiteral("Volume In"), QStringLiteral("Volume Out"));
    SetValue(QStringLiteral("Volume Out"), Translated(volume));
}

#include "moc_InformationPanels.cpp"
