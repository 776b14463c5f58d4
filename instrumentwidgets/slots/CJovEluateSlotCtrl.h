#pragma once

#include "CJovSlotCtrlRack.h"
#include "instrumentwidgets/KGUIControlsExport.h"

class CCoolingButton;

// The processing-state icons of an eluate slot ("31-jov-slot/").
class KGUICONTROLS_EXPORT TJovEluateSlotCtrlForEditingBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    QPixmap* m_pRemovable = nullptr;
    QPixmap* m_pLocked = nullptr;

private:
    static bool s_bLoaded;
};

// An eluate slot: enabled from the start, not selectable.
class KGUICONTROLS_EXPORT CJovEluateSlotCtrl : public CJovSlotCtrlRackWithBatches
{
    Q_OBJECT

public:
    explicit CJovEluateSlotCtrl(QWidget* parent = nullptr);
};

// An eluate slot that shows whether its plate is locked or may be removed.
class KGUICONTROLS_EXPORT CJovEluateSlotCtrlForEditing : public CJovEluateSlotCtrl
{
    Q_OBJECT

public:
    enum EProcessingState : int
    {
        ProcessingStateLocked = 1,
        ProcessingStateRemovable = 2
    };

    explicit CJovEluateSlotCtrlForEditing(QWidget* parent = nullptr);

    // Any other value hides the icon.
    void SetProcessingState(EProcessingState state);

protected:
    static TJovEluateSlotCtrlForEditingBitmapHolder Images;
};

// An eluate slot with a cooling toggle in its upper icon place.
class KGUICONTROLS_EXPORT CJovCoolableEluateSlotCtrl : public CJovEluateSlotCtrlForEditing
{
    Q_OBJECT

public:
    explicit CJovCoolableEluateSlotCtrl(QWidget* parent = nullptr);
    ~CJovCoolableEluateSlotCtrl() override;

    // Reports a change by CoolingToggled, as a touch on the toggle does.
    void SetCooled(bool cooled);
    bool IsCooled() const;
    CCoolingButton* GetCoolingButton() const;

signals:
    void CoolingToggled(bool cooled);

private:
    CCoolingButton* m_pCoolingButton = nullptr;
};
