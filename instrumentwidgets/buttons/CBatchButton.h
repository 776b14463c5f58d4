#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/BatchInformation.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// What a batch button shows: plain batch images, carrier images or plate images.
enum EBatchMode : int
{
    BatchModePlain = 0,
    BatchModeCarrier = 1,
    BatchModePlate = 2
};

// Images of the batch button ("04-batches/"); the carrier and plate images
// come in pairs, one pair per state look.
class KGUICONTROLS_EXPORT TBatchButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    // Indices of the state looks of a carrier or a plate.
    enum ELook : int
    {
        LookRTO = 0,
        LookV,
        LookRTR,
        LookR,
        LookC,
        LookLWE,
        LookP,
        LookS,
        LookCount
    };

    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_Selected;
    TPaintInfo m_Active;
    TPaintInfo m_RTL;
    TPaintInfo m_CarrierSelected;
    TPaintInfo m_PlateSelected;
    TPaintInfo m_CarrierActive;
    TPaintInfo m_PlateActive;
    TPaintInfo m_Carrier[LookCount];
    TPaintInfo m_Plate[LookCount];
    TPaintInfo m_PlateStartWorkflow;

private:
    static bool s_bLoaded;
};

// A batch of the run as a button: its look follows the batch state, in plain,
// carrier or plate images.
class KGUICONTROLS_EXPORT CBatchButton : public CBitmappedButton
{
public:
    explicit CBatchButton(QWidget* parent = nullptr);
    explicit CBatchButton(const QString& text, QWidget* parent = nullptr);

    void SetInputMode(EBatchMode mode);
    // flag set: the batch shows its "loaded with errors" look whatever its state.
    void SetState(BatchInformation::EBatchState state, bool flag);
    BatchInformation::EBatchState GetState() const;
    void SetSampleError(bool error);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TBatchButtonBitmapHolder m_Bitmaps;

private:
    EBatchMode m_InputMode = BatchModePlain;
    BatchInformation::EBatchState m_State = BatchInformation::BatchStateEmpty;
    bool m_bStateFlag = false;
    bool m_bSampleError = false;
};
