#pragma once

#include "CClickableLabel.h"
#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// A toggle drawn as a pixmap that a derived class chooses by the checked state.
class KGUICONTROLS_EXPORT CToggleButton : public CClickableLabel
{
    Q_OBJECT

public:
    explicit CToggleButton(QWidget* parent = nullptr);

    bool IsCheckable() const;
    bool IsChecked() const;
    void SetCheckable(bool checkable);
    // A change repaints and emits Toggled.
    void SetChecked(bool checked);

signals:
    void Toggled(bool checked);

protected:
    virtual const QPixmap* GetPixmap() const = 0;
    void UpdateView();
    // Shows pixmap; the label is visible exactly when there is one.
    void SetPixmap(const QPixmap* pixmap);

private slots:
    void OnClicked();

private:
    bool m_bCheckable = true;
    bool m_bChecked = false;
};

// Pixmaps of the cooling toggle ("23-cooling/"), created once, never freed.
class KGUICONTROLS_EXPORT TCoolingButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    QPixmap* m_pActive = nullptr;
    QPixmap* m_pInactive = nullptr;

private:
    static bool s_bLoaded;
};

// Switches cooling on or off; the size of its active pixmap.
class KGUICONTROLS_EXPORT CCoolingButton : public CToggleButton
{
public:
    explicit CCoolingButton(QWidget* parent = nullptr);

protected:
    const QPixmap* GetPixmap() const override;

    static TCoolingButtonBitmapHolder Images;
};
