#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/TPaintInfo.h"

#include <QFrame>
#include <QPalette>
#include <QPixmap>

#include <memory>

class QLabel;

// One position of the reaction set-up module: a plate position (or, from 194
// pixels of height, a spindisc position) with its number, name, rack ID and
// rack type. The base of the reaction slot controls.
class KGUICONTROLS_EXPORT CWuvSlotCtrl : public QFrame
{
    Q_OBJECT

public:
    // The folder of the reaction slot pictures below the bitmap root.
    static const QString WuvSlotCtrlImages;

    explicit CWuvSlotCtrl(QWidget* parent = nullptr);
    ~CWuvSlotCtrl() override;

    void SetNumber(unsigned int number);
    void SetNumber(const QString& number);
    QString GetNumber() const;
    void SetName(const QString& name);
    QString GetName() const;
    // Disabling also clears the selection.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // Making it selectable clears the selection.
    void SetSelectable(bool selectable);
    bool IsSelectable() const;
    // Only an enabled, selectable control can be selected.
    void SetSelected(bool selected);
    bool IsSelected() const;
    void SetOutlined(bool outlined);
    bool IsOutlined() const;

    virtual bool IsErroneous() const;

signals:
    void SlotClicked();

protected slots:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

protected:
    virtual void EmitSlotClicked();
    virtual void UpdateView();
    virtual const TPaintInfo& GetNormalPaintInfo() const;
    virtual const TPaintInfo& GetSpindiscPaintInfo() const;

public:
    // The picture of the slot in its current state.
    virtual const TPaintInfo& GetPaintInfo() const;

protected:
    bool IsSpindiscSlot() const;
    // Text colours: gray when outlined, else dark blue when enabled, else dark grey.
    QPalette GetPalette() const;
    QLabel* RackIDLabel() const;
    QLabel* RackTypeLabel() const;
    QLabel* RackTypeIconLabel() const;

    // A picture below the reaction slot folder; a null image when it cannot be read.
    static TPaintInfo Img(const QString& path);
    // A pixmap, created once and never freed; an empty pixmap for an empty path.
    static QPixmap* Pxm(const QString& path);
    // A palette whose Text and WindowText are colour in every group.
    static QPalette TextPalette(const QColor& colour);

    static TPaintInfo SlotEmpty;
    static TPaintInfo SlotOutlined;
    static TPaintInfo SpindiscEmpty;
    static TPaintInfo SpindiscOutlined;

private:
    static void Initialize();
    static bool IsInitialized;

    struct Ui;
    std::unique_ptr<Ui> m_pUi;
    unsigned int m_Number = 0;
    bool m_bOutlined = false;
    bool m_bEnabled = true;
    bool m_bSelectable = true;
    bool m_bSelected = false;
};
