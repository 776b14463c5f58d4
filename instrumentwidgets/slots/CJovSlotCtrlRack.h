#pragma once

#include "CJovSlotCtrl.h"
#include "SlotFormats.h"
#include "instrumentwidgets/KGUIControlsExport.h"

// The looks of a rack slot in one state (S = "enabled" or "selected"):
// "slot_S.png" when the rack is complete, "slot_incomplete-S.png" otherwise.
class KGUICONTROLS_EXPORT TJovSlotRackStateBitmapHolder : public TButtonBitmapHolder
{
public:
    explicit TJovSlotRackStateBitmapHolder(const QString& name);
    void Load() override;

    QString m_Name;
    TPaintInfo m_Valid;
    TPaintInfo m_Incomplete;
};

// The looks of a rack slot and the prompt arrow ("31-jov-slot/").
class KGUICONTROLS_EXPORT TJovSlotRackBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    TJovSlotRackBitmapHolder();
    void Load() override;

    TJovSlotRackStateBitmapHolder m_Enabled;
    TJovSlotRackStateBitmapHolder m_Selected;
    QPixmap* m_pPrompt = nullptr;

private:
    static bool s_bLoaded;
};

// The rack format icons ("21-input_format/").
class KGUICONTROLS_EXPORT TJovSlotRackFormatBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;
    // Null for a format outside 0 to 2.
    const QPixmap* GetIcon(int format) const;

    QPixmap* m_pUndefined = nullptr;
    QPixmap* m_p24Well = nullptr;
    QPixmap* m_p96Well = nullptr;

private:
    static bool s_bLoaded;
};

// A slot holding a rack: its ID and type (with prompts while either is
// missing), its format icon, and a look by state and completeness.
class KGUICONTROLS_EXPORT CJovSlotCtrlRack : public CJovSlotCtrl
{
    Q_OBJECT

public:
    explicit CJovSlotCtrlRack(QWidget* parent = nullptr);

    void SetPassive(bool passive);
    bool IsPassive() const;
    void SetValid(bool valid);
    bool IsValid() const;
    void SetRackID(const QString& id);
    const QString& GetRackID() const;
    void SetRackType(const QString& type);
    const QString& GetRackType() const;
    void SetRackIDMissing(bool missing);
    // Missing also shows the undefined-format icon.
    void SetRackTypeMissing(bool missing);
    // A format outside 0 to 2 hides the icon.
    void SetRackFormat(GUIControls::Slots::ERackFormat format);

    const TPaintInfo& GetPaintInfo() const override;

protected:
    static TJovSlotRackBitmapHolder Images;
    static TJovSlotRackFormatBitmapHolder RackFormats;

private:
    bool m_bPassive = false;
    bool m_bValid = true;
    bool m_bRackIDMissing = false;
    bool m_bRackTypeMissing = false;
    QString m_RackID;
    QString m_RackType;
};

// A rack slot whose lower line lists the rack's batches.
class KGUICONTROLS_EXPORT CJovSlotCtrlRackWithBatches : public CJovSlotCtrlRack
{
    Q_OBJECT

public:
    explicit CJovSlotCtrlRackWithBatches(QWidget* parent = nullptr);

    void ClearBatches();
    void AddBatch(int batch, bool displayed);
};

// A rack slot whose lower line shows the number of samples on the rack.
class KGUICONTROLS_EXPORT CJovSlotCtrlRackWithNoOfSamples : public CJovSlotCtrlRack
{
    Q_OBJECT

public:
    explicit CJovSlotCtrlRackWithNoOfSamples(QWidget* parent = nullptr);

    // 0 shows nothing.
    virtual void SetNoOfSamples(int count);
    int GetNoOfSamples() const;

private:
    int m_NoOfSamples = 0;
};

// A sample slot: enabled and selectable from the start.
class KGUICONTROLS_EXPORT CJovSampleSlotCtrl : public CJovSlotCtrlRackWithBatches
{
    Q_OBJECT

public:
    explicit CJovSampleSlotCtrl(QWidget* parent = nullptr);
};

// A sample slot of an order for all samples: never selectable by touch; it is
// passive without samples and selected with them.
class KGUICONTROLS_EXPORT CJovSampleSlotCtrlOrderAll : public CJovSlotCtrlRackWithNoOfSamples
{
    Q_OBJECT

public:
    explicit CJovSampleSlotCtrlOrderAll(QWidget* parent = nullptr);

    void SetNoOfSamples(int count) override;
};
