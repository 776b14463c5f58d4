#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QLabel>
#include <QVector>

#include <utility>

// Tiles of the batch label ("11-slots/").
class KGUICONTROLS_EXPORT TSlotAssignLabelBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;
    // 1 the tile behind a batch number, 2 the tile of a run of hidden numbers.
    virtual QImage GetImage(int index) const;

    QImage m_BatchNumber;
    QImage m_BatchGap;

private:
    static bool s_bLoaded;
};

// The batch line of a rack slot: a row of batch-number tiles (runs of hidden
// numbers shrink to one gap tile), or a number of samples instead.
class KGUICONTROLS_EXPORT CLabelValueBatch : public QLabel
{
    Q_OBJECT

public:
    explicit CLabelValueBatch(QWidget* parent = nullptr);

    // Shows n instead of the tiles (n = 0 shows the tiles again).
    void addNoOfSamples(int n);
    // Clears the shown number; the stored number stays.
    void clearNoOfSamples();
    void addBatchNo(int number, bool displayed);
    void clearBatchNo();
    QVector<std::pair<QString, bool>> getBatchNoDisplayed() const;

private slots:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void PaintBatchIcon(QPainter& painter, int index, int& x);
    void PaintPlaceholder(QPainter& painter, int& x);

    int m_NoOfSamples = 0;
    QVector<std::pair<QString, bool>> m_BatchNumbers;
    static TSlotAssignLabelBitmapHolder m_bitmapHolder;
};
