#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/BatchInformation.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// Images of the batch details button ("03-actions/", 30 x 56).
class KGUICONTROLS_EXPORT TAssayDetailsButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_Normal;
    TPaintInfo m_Error;
    TPaintInfo m_Selected;
    TPaintInfo m_EmptyDisabled;
    TPaintInfo m_LoadedDisabled;

private:
    static bool s_bLoaded;
};

// The "Details" button of a batch; its disabled look tells an empty batch
// from a loaded one, and SetError shows a steady error look.
class KGUICONTROLS_EXPORT CAssayDetailsButton : public CBitmappedButton
{
public:
    explicit CAssayDetailsButton(QWidget* parent = nullptr);
    explicit CAssayDetailsButton(const QString& text, QWidget* parent = nullptr);

    void Init();
    void SetState(BatchInformation::EBatchState state);
    BatchInformation::EBatchState GetState() const;
    // Blink state 1 (steady error look) or 0.
    void SetError(bool error);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TAssayDetailsButtonBitmapHolder m_Bitmaps;

private:
    BatchInformation::EBatchState m_State = BatchInformation::BatchStateEmpty;
};
