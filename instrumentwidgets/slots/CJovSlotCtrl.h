#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QFrame>
#include <QPoint>

#include <memory>

struct JovSlotForm;

// The two looks of a slot without a rack ("31-jov-slot/").
class KGUICONTROLS_EXPORT TJovSlotBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_Disabled;
    TPaintInfo m_Passive;

private:
    static bool s_bLoaded;
};

// One slot of an instrument drawer: a picture of the slot and its number. The
// user selects a selectable slot by touching it. The base of the slot controls.
class KGUICONTROLS_EXPORT CJovSlotCtrl : public QFrame
{
    Q_OBJECT

public:
    // Where the slot picture is drawn.
    static const QPoint ImageOffset;

    explicit CJovSlotCtrl(QWidget* parent = nullptr);
    ~CJovSlotCtrl() override;

    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetSelectable(bool selectable);
    // Enabled and selectable together.
    bool IsSelectable() const;
    void SetSelected(bool selected);
    bool IsSelected() const;
    void SetSlotNumber(unsigned int number);
    unsigned int GetSlotNumber() const;

    // The look of the slot in its current state.
    virtual const TPaintInfo& GetPaintInfo() const;
    // Gives the labels the text colour of the look, shows the rack lines when
    // enabled and repaints.
    virtual void UpdateView();

signals:
    void SlotClicked();

protected slots:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

protected:
    JovSlotForm& Form() const;

    static TJovSlotBitmapHolder Images;

private:
    std::unique_ptr<JovSlotForm> m_pUi;
    bool m_bEnabled = false;
    bool m_bSelectable = false;
    bool m_bSelected = false;
    unsigned int m_SlotNumber = 0;
};
