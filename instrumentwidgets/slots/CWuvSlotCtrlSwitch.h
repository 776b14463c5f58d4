#pragma once

#include "CWuvSlotCtrl.h"
#include "SlotFormats.h"
#include "instrumentwidgets/KGUIControlsExport.h"

class CClickableLabel;

// A reaction slot with a choice between two touchable icons: checked (upper)
// or unchecked (lower). A checkable switch shows both, any other only the
// current one.
class KGUICONTROLS_EXPORT CWuvSlotCtrlSwitch : public CWuvSlotCtrl
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlSwitch(QWidget* parent = nullptr);
    ~CWuvSlotCtrlSwitch() override;

    void SetCheckable(bool checkable);
    bool IsCheckable() const;
    // A change repaints and emits Toggled.
    void SetChecked(bool checked);
    virtual bool IsChecked() const;
    CClickableLabel* GetCheckedLabel() const;
    CClickableLabel* GetUncheckedLabel() const;

signals:
    void Toggled(bool checked);

protected:
    // The icons of the two choices; active tells whether the choice is the
    // current one. Null keeps the label's picture.
    virtual const QPixmap* GetCheckedPixmap(bool active) const;
    virtual const QPixmap* GetUncheckedPixmap(bool active) const;
    void UpdateView() override;

private slots:
    void LabelClicked();

private:
    CClickableLabel* m_pChecked = nullptr;
    CClickableLabel* m_pUnchecked = nullptr;
    bool m_bCheckable = false;
    bool m_bChecked = false;
};

// A reaction slot holding a rack or plate: rack ID and rack type, each of which
// can be made editable (a missing editable value prompts for it and marks the
// slot incomplete), and the format icon.
class KGUICONTROLS_EXPORT CWuvSlotCtrlRack : public CWuvSlotCtrlSwitch
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlRack(QWidget* parent = nullptr);

    void SetRackId(const QString& id);
    QString GetRackId() const;
    void SetId(const QString& id);
    QString GetId() const;
    // The format only chooses the icon; it is not kept.
    void SetRackType(const QString& type, GUIControls::Slots::ERackFormat format);
    QString GetRackType() const;
    void SetRackIdEditable(bool editable);
    void SetRackTypeEditable(bool editable);
    bool IsErroneous() const override;

protected:
    const TPaintInfo& GetNormalPaintInfo() const override;
    const TPaintInfo& GetSpindiscPaintInfo() const override;

    static TPaintInfo SlotNormalDeselected;
    static TPaintInfo SlotNormalSelected;
    static TPaintInfo SlotErrorDeselected;
    static TPaintInfo SlotErrorSelected;
    static TPaintInfo SpindiscNormalDeselected;
    static TPaintInfo SpindiscNormalSelected;
    static TPaintInfo SpindiscErrorDeselected;
    static TPaintInfo SpindiscErrorSelected;
    static QPixmap* RackFormatUnknown;
    static QPixmap* RackFormat24Well;
    static QPixmap* RackFormat96Well;

private:
    static void Initialize();
    static bool IsInitialized;

    bool m_bRackIdEditable = false;
    QString m_RackId;
    bool m_bRackTypeEditable = false;
    QString m_RackType;
};

// An input position.
class KGUICONTROLS_EXPORT CWuvSlotCtrlInput : public CWuvSlotCtrlRack
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlInput(QWidget* parent = nullptr);

private:
    static void Initialize();
    static bool IsInitialized;
};

// A reagent position.
class KGUICONTROLS_EXPORT CWuvSlotCtrlReagent : public CWuvSlotCtrlRack
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlReagent(QWidget* parent = nullptr);

private:
    static void Initialize();
    static bool IsInitialized;
};

// A position that holds either input (checked) or reagent (unchecked), chosen
// by touching one of its two icons.
class KGUICONTROLS_EXPORT CWuvSlotCtrlInputOrReagent : public CWuvSlotCtrlRack
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlInputOrReagent(QWidget* parent = nullptr);

protected:
    const TPaintInfo& GetNormalPaintInfo() const override;
    const QPixmap* GetCheckedPixmap(bool active) const override;
    const QPixmap* GetUncheckedPixmap(bool active) const override;

    static TPaintInfo SlotDeactivated;
    static QPixmap* InputActiveIcon;
    static QPixmap* InputSwitchIcon;
    static QPixmap* ReagentActiveIcon;
    static QPixmap* ReagentSwitchIcon;

private:
    static void Initialize();
    static bool IsInitialized;
};

// A position with loading information: a segmentation line, and an erroneous
// flag the owner sets.
class KGUICONTROLS_EXPORT CWuvSlotCtrlLoadingInformation : public CWuvSlotCtrlRack
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlLoadingInformation(QWidget* parent = nullptr);
    ~CWuvSlotCtrlLoadingInformation() override;

    // Shown only when not empty.
    void SetSegmentationInformation(const QString& text);
    // Takes effect at the next repaint.
    void SetErroneous(bool erroneous);
    bool IsErroneous() const override;
    QLabel* GetSegmentationLabel() const;

protected:
    void UpdateView() override;

private:
    bool m_bErroneous = false;
    QLabel* m_pLabelSegmentationInformation = nullptr;
};
