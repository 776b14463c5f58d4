#pragma once

#include "CInformationCtrl.h"
#include "instrumentwidgets/KGUIControlsExport.h"

// The information panels of the touch screens. Each shows its full list of
// rows from the start, with "n/a" until the application sets a value; the
// values arrive formatted and are translated where a translation exists.

class KGUICONTROLS_EXPORT CEluateInformationCtrl : public CInformationCtrl
{
    Q_OBJECT

public:
    explicit CEluateInformationCtrl(QWidget* parent = nullptr);

    void SetSampleID(const QString& id);
    void SetBatchIDAndState(const QString& batchId, const QString& state);
    void SetACSName(const QString& name);
    void SetSampleTypeStateAndVolume(const QString& type, const QString& state, const QString& volume);
};

class KGUICONTROLS_EXPORT CLabwareRacksInformationCtrl : public CInformationCtrl
{
public:
    explicit CLabwareRacksInformationCtrl(QWidget* parent = nullptr);

    // The name as given, untranslated.
    QString GetName() const;
    void SetName(const QString& name);
    void SetMaterial(const QString& material);
    void SetSupplier(const QString& supplier);
    void SetExampleCatNo(const QString& number);
    void SetAdapter(const QString& adapter);
    void SetPossibleSlots(const QString& possibleSlots);
    void SetAdditionalInfo(const QString& info);
    void SetAdapterCatalogNumber(const QString& number);

private:
    QString m_Name;
};

class KGUICONTROLS_EXPORT CLabwareTubeInformationCtrl : public CInformationCtrl
{
public:
    explicit CLabwareTubeInformationCtrl(QWidget* parent = nullptr);

    QString GetName() const;
    void SetName(const QString& name);
    void SetMaterial(const QString& material);
    void SetSupplier(const QString& supplier);
    void SetExampleCatNo(const QString& number);
    void SetAdditionalInfo(const QString& info);
    void SetInsertCatalogNumber(const QString& number);

private:
    QString m_Name;
};

class KGUICONTROLS_EXPORT CRackFileInformationCtrl : public CInformationCtrl
{
public:
    explicit CRackFileInformationCtrl(QWidget* parent = nullptr);

    void SetID(const QString& id);
    void SetRackType(const QString& type);
    void SetTime(const QString& time);
    void SetCountOfPositions(const QString& count);
    void SetCountOfSamples(const QString& count);
    // Shown as "first/second/third".
    void SetCountOfStandardsAndControls(const QString& first, const QString& second, const QString& third);
};

class KGUICONTROLS_EXPORT CRackFilePositionInformationCtrl : public CInformationCtrl
{
public:
    explicit CRackFilePositionInformationCtrl(QWidget* parent = nullptr);

    void SetID(const QString& id);
    void SetType(const QString& type);
    void SetState(const QString& state);
    void SetVolume(const QString& volume);
    // "n/a" for an empty name.
    void SetInternalControl(const QString& name);
    void SetConcentration(const QString& concentration);
};

// A rack on the deck. The labware category and the plasticware rows exclude
// each other.
class KGUICONTROLS_EXPORT CRackInformationCtrl : public CInformationCtrl
{
public:
    explicit CRackInformationCtrl(QWidget* parent = nullptr);

    void SetID(const QString& id);
    void SetID(const QPixmap& id);
    void SetRackType(const QString& type);
    void SetAdapter(const QString& adapter);
    void SetAdapterAvailable(const QString& available);
    void SetLabwareCategory(const QString& category);
    void SetSegments(const QString& count);
    void SetSegmentLabware(const QString& labware);
    void HideSegmentInformation();
    void HideLabwareCategory();
    void HideRackId();
    void ShowRackId();

protected:
    void RemoveSegmentInformation();
    void RemoveCategoryInformation();
};

class KGUICONTROLS_EXPORT CReagentInformationCtrl : public CInformationCtrl
{
public:
    explicit CReagentInformationCtrl(QWidget* parent = nullptr);

    // Shown with the volume stored before ("empty" names an empty tube).
    void SetReagent(const QString& reagent);
    void SetSlot(const QString& slot);
    void SetRackType(const QString& type);
    void SetAPS(const QString& assay);
    void SetTubeType(const QString& type);
    // Only stored: shown by the next SetReagent.
    void SetVolume(const QString& volume);
    void Clear();

private:
    QString m_Volume;
};

// A sample. Some setters rename a row in its place ("Assays" and "Assay",
// "Volume In" and "Volume Out").
class KGUICONTROLS_EXPORT CSampleInformationCtrl : public CInformationCtrl
{
    Q_OBJECT

public:
    explicit CSampleInformationCtrl(QWidget* parent = nullptr);

    void SetID(const QString& id);
    void SetType(const QString& type);
    void SetState(const QString& state);
    void SetAssays(const QString& assays);
    void SetAssay(const QString& assay);
    void SetAssayControlSet(const QString& name);
    void SetVolumeIn(const QString& volume);
    void SetVolumeOut(const QString& volume);
};
