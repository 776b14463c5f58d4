#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QFrame>
#include <QPixmap>

// Images and icons of the sample display ("05-samples/").
class KGUICONTROLS_EXPORT TSampleDisplayBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    // [size][state][selected]
    TPaintInfo m_Looks[2][4][2];
    QPixmap* m_pBarcode1 = nullptr;
    QPixmap* m_pBarcode2 = nullptr;
    QPixmap* m_pHandDefault = nullptr;
    QPixmap* m_pHandError = nullptr;
    QPixmap* m_pTubeDefault = nullptr;
    QPixmap* m_pTubeError = nullptr;
    QPixmap* m_pIcDefault = nullptr;
    QPixmap* m_pIcError = nullptr;
    QPixmap* m_pScriptDefault = nullptr;
    QPixmap* m_pNoType = nullptr;
    QPixmap* m_pLocked = nullptr;

private:
    static bool s_bLoaded;
};

// One sample position drawn as a bitmap chosen by size, state and selection,
// with the icons and the text colour that belong to that sample.
class KGUICONTROLS_EXPORT CSampleDisplay : public QFrame
{
    Q_OBJECT

public:
    enum ESampleState : int
    {
        SampleStateEmpty = 0,
        SampleStateValid = 1,
        SampleStateError = 2,
        SampleStateAssigned = 3
    };
    enum ESampleSize : int
    {
        SampleSizeNarrow = 0,
        SampleSizeWide = 1
    };
    enum EType : int
    {
        TypeNone = 0,
        TypeTube = 1,
        TypeInternalControl = 2,
        TypeScript = 3
    };

    explicit CSampleDisplay(QWidget* parent = nullptr);

    virtual void SetType(EType type);
    virtual EType GetType() const;
    // Sizes 0 and 1 only; the image follows at the next SetState or SetSelection.
    virtual void SetSize(ESampleSize size);
    virtual ESampleSize GetSize();

    // A state outside 0 to 3 changes nothing.
    void SetState(ESampleState state);
    ESampleState GetState() const;
    void SetSelection(bool selected);
    bool IsSelected() const;
    const QColor& GetColor() const;
    const QPixmap& GetBarcode1() const;
    const QPixmap& GetBarcode2() const;
    const QPixmap& GetIconIdEdited() const;
    const QPixmap& GetIconLocked() const;
    const QPixmap* GetIconType() const;
    const TPaintInfo& GetCurrentPaintInfo() const;

private slots:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void TakeCurrent();

    const TPaintInfo* m_Table[16] = {};
    ESampleState m_State = SampleStateEmpty;
    ESampleSize m_Size = SampleSizeNarrow;
    bool m_bSelected = false;
    EType m_Type = TypeNone;
    const TPaintInfo* m_pCurrent = nullptr;

    static TSampleDisplayBitmapHolder m_Bitmaps;
};
