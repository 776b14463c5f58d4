#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/BatchInformation.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QWidget>

class CAssayDetailsButton;
class CBaseLabel;
class CProgressbar;
class QLabel;

// The captions of the boxes of a batch state panel.
enum EBatchLabel : int
{
    BatchLabelState = 0,
    BatchLabelId = 1,
    BatchLabelScript = 2,
    BatchLabelDestination = 3,
    BatchLabelTime = 4
};

enum EPlateSize : int
{
    PlateSize24Well = 0,
    PlateSize96Well = 1
};

// A captioned box of a batch state panel: a box and a caption over a
// translucent fill.
class KGUICONTROLS_EXPORT CBatchStateLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CBatchStateLabel(QWidget* parent = nullptr);

    void setGeometry(int x, int y, int w, int h);
    void setColorBg(int red, int green, int blue);
    void setColorFg(int red, int green, int blue, int transparency);
    void setFontColor(int red, int green, int blue);
    void setText(const QString& text);
    QString text() const;
    void setTransparency(int transparency);
    int transparency() const;
    CBaseLabel* GetForeground() const;
    CBaseLabel* GetBackground() const;

private:
    CBaseLabel* m_pBg;
    CBaseLabel* m_pFg;
};

// One batch of the run: captioned boxes for state, batch ID, script,
// destination and time, a progress bar, a status text and a time estimate,
// all tinted by the batch state.
class KGUICONTROLS_EXPORT CBatchState : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int isIC READ isIC WRITE setIC)

public:
    static const QSize m_SIZE_BATCH;
    static const QSize m_SIZE_IC;
    static const QColor m_COLOR_HEADER_ERROR;
    static const QColor m_COLOR_DEFAULT;

    explicit CBatchState(QWidget* parent = nullptr);
    ~CBatchState() override;

    void setState(BatchInformation::EBatchState state);
    // The status format: "%1" stands for the progress value.
    void setState(const QString& format);
    void setRange(int minimum, int maximum);
    void setProgress(int value);
    void setTimeEstimation(const QString& estimate);
    void UpdateStatusBar();
    void UpdateTimeEstimationBar();
    void setText(const QString& text, EBatchLabel which);
    QString text(EBatchLabel which) const;
    void setColor(int red, int green, int blue, int transparency);
    void setColor(const QColor& colour);
    void setIC(bool ic);
    int isIC() const;
    void setPos(int x, int y);

    CProgressbar* GetProgressbar() const;
    CBaseLabel* GetStatusText() const;
    CBaseLabel* GetTimeEstimation() const;
    CBatchStateLabel* GetBox(EBatchLabel which) const;

private:
    bool m_bIC = false;
    QString m_StatusFormat = QStringLiteral("%1");
    QString m_TimeEstimation;
    QMap<int, QColor> m_StateColors;
    CBatchStateLabel* m_pBoxes[5] = {};
    CProgressbar* m_pProgress = nullptr;
    CBaseLabel* m_pStatusText = nullptr;
    CBaseLabel* m_pTimeEstimation = nullptr;
};

// A narrower panel of a related batch: state, script and group boxes, a
// "Details" button and a work-list icon.
class KGUICONTROLS_EXPORT CBatchStateRelated : public QWidget
{
    Q_OBJECT

public:
    static const unsigned m_MAX_ASSAY_DISPLAY_LENGTH;
    static const QSize m_SIZE_BATCH;
    static const QSize m_SIZE_IC;
    static const QColor m_COLOR_DEFAULT;
    static const QColor m_COLOR_HEADER_ERROR;

    explicit CBatchStateRelated(QWidget* parent = nullptr);
    ~CBatchStateRelated() override;

    void setState(BatchInformation::EBatchState state);
    void setState(const QString& format);
    void setRange(int minimum, int maximum);
    void setProgress(int value);
    void UpdateStatusBar();
    // Boxes 0 state, 1 script, 2 group.
    void setText(const QString& text, int which);
    QString text(int which) const;
    void setColor(int red, int green, int blue, int transparency);
    void setColor(const QColor& colour);
    void setPos(int x, int y);
    void SetBatchDetailsButtonEnabled(bool enabled);
    void SetBatchDetailsButtonError(bool error);
    void ShowEditedOrWorklistMode(bool edited, bool worklist);
    void UpdateWorklistOrEdited();

    // The root of the pictures of panels built afterwards.
    static void SetImagePath(const QString& path);
    static unsigned getMaxAssayDisplayLength();

    CAssayDetailsButton* GetDetailsButton() const;
    QLabel* GetWorklistIcon() const;
    CProgressbar* GetProgressbar() const;
    CBaseLabel* GetStatusText() const;

signals:
    void OnBatchDetailsButtonClicked();

private:
    static QString m_ImagePath;

    QString m_StatusFormat = QStringLiteral("%1");
    QMap<int, QColor> m_StateColors;
    bool m_bWorklist = false;
    bool m_bEdited = false;
    CBatchStateLabel* m_pBoxes[3] = {};
    CAssayDetailsButton* m_pDetails = nullptr;
    QLabel* m_pWorklistIcon = nullptr;
    CProgressbar* m_pProgress = nullptr;
    CBaseLabel* m_pStatusText = nullptr;
    QPixmap m_Hand;
    QPixmap m_Worklist;
    QPixmap m_WorklistEdited;
};

// Pictures of the plates of a batch ("10-plates/"), nine per plate size.
class KGUICONTROLS_EXPORT TBatchIconBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    QImage m_Images24[9];
    QImage m_Images96[9];

private:
    static bool s_bLoaded;
};

// Hands out the plate pictures of a batch by index (1 to 9) and plate size.
class KGUICONTROLS_EXPORT CBatchIcon : public QObject
{
    Q_OBJECT

public:
    explicit CBatchIcon(QObject* parent = nullptr);

    // A null image for an index outside 1 to 9.
    QImage getImage(int index, EPlateSize size) const;

private:
    static TBatchIconBitmapHolder m_bitmapHolder;
};
