/*
 * Builds batch panels from small label layers and hands out plate pictures. Both panels work
 * alike: setState with a state looks up a tint, passes it to the boxes through setColor and lets
 * ApplyStateToLines show or hide the status lines, while setState with a string stores a format
 * that UpdateStatusBar fills with the progress bar's value. setRange and setProgress write to the
 * bar first and then rebuild the text from it. Colours and captions need existing boxes, so the
 * constructors build those first. CBatchIcon stands apart and reads from one static picture
 * holder.
 */
#include "CBatchState.h"

#include "CProgressbar.h"
#include "instrumentwidgets/buttons/CAssayDetailsButton.h"
#include "instrumentwidgets/labels/CBaseLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>

#include <initializer_list>

namespace
{
struct StateColour
{
    int state;
    QColor colour;
};

// Maps a state number to its tint; the fourth value is the alpha that setColor gives to the boxes
// after the first. A state without an entry, such as 3, falls back to m_COLOR_HEADER_ERROR in
// setState.
QMap<int, QColor> StateColours()
{
    const StateColour table[] = {
        {0, QColor(198, 202, 205, 255)}, {1, QColor(225, 229, 232, 255)},  {2, QColor(198, 202, 205, 255)},
        {4, QColor(225, 229, 232, 255)}, {5, QColor(225, 229, 232, 255)},  {6, QColor(255, 223, 192, 64)},
        {7, QColor(255, 223, 192, 64)},  {8, QColor(255, 223, 192, 64)},   {9, QColor(247, 191, 206, 64)},
        {10, QColor(247, 191, 206, 64)}, {11, QColor(225, 229, 232, 255)},
    };
    QMap<int, QColor> colours;
    for (const StateColour& entry : table)
        colours.insert(entry.state, entry.colour);
    return colours;
}

// Boxes sit in one row at y 0 with a gap of one pixel between them: a box at x 0 with width 148
// puts the next at 149. The pointer keeps the type CBatchStateLabel because its setGeometry also
// sizes the two inner layers.
CBatchStateLabel* MakeBox(QWidget* pParent, const char* name, int x, int width, const QString& caption)
{
    auto* pBox = new CBatchStateLabel(pParent);
    pBox->setObjectName(QLatin1String(name));
    pBox->setGeometry(x, 0, width, 37);
    pBox->setMinimumSize(width, 37);
    pBox->setColorBg(225, 229, 232);
    pBox->setColorFg(198, 202, 205, 255);
    pBox->setText(caption);
    return pBox;
}

CBaseLabel* MakeLine(QWidget* pParent, const char* name, ELabel kind, const QRect& geometry, const QSize& minimum)
{
    auto* pLabel = new CBaseLabel(pParent, kind);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setGeometry(geometry);
    pLabel->setMinimumSize(minimum);
    pLabel->setColor(240, 241, 245);
    pLabel->setFontColor(0, 77, 159);
    pLabel->hide();
    return pLabel;
}

// The state rule both panels follow: the status lines show while the batch
// runs or resumes and hide while it is empty, loaded, unloaded or completed;
// a completed batch fills its progress bar.
void ApplyStateToLines(int state, CProgressbar& progress, std::initializer_list<CBaseLabel*> lines)
{
    // The lines come as a list, so one rule serves the panel with two lines and the one with a
    // single line. A state without a case leaves lines and bar as they were.
    switch (state) {
    case BatchInformation::BatchStateEmpty:
    case BatchInformation::BatchStateLoaded:
    case BatchInformation::BatchStateUnloaded:
        for (CBaseLabel* pLine : lines)
            pLine->hide();
        progress.enable(false);
        break;
    case BatchInformation::BatchStateRunning:
    case BatchInformation::BatchStateResuming:
        for (CBaseLabel* pLine : lines)
            pLine->show();
        progress.enable(true);
        break;
    case BatchInformation::BatchStateCompleted:
        for (CBaseLabel* pLine : lines)
            pLine->hide();
        // The bar jumps to its maximum, since the last progress reported may lie below it.
        progress.setValue(progress.GetMax());
        progress.enable(true);
        break;
    default: break;
    }
}

QString StatusText(const QString& format, int value, bool percent)
{
    // A format without the marker is shown as it stands, with no number and no percent sign.
    if (!format.contains(QLatin1String("%1")))
        return format;
    QString text = format;
    // Every marker is replaced, and the percent sign goes at the end of the whole text: "Step %1"
    // with 40 gives "Step 40%".
    text.replace(QLatin1String("%1"), QString::number(value));
    return percent ? text + QLatin1Char('%') : text;
}
}

// ---------------------------------------------------------------------------

CBatchStateLabel::CBatchStateLabel(QWidget* parent)
    : QWidget(parent), m_pBg(new CBaseLabel(this, LabelBox)), m_pFg(new CBaseLabel(this, LabelWrappedText))
{
    // The background is created before the foreground, and Qt stacks later siblings on top, so the
    // caption stays visible.
    m_pBg->setObjectName(QStringLiteral("Bg"));
    m_pFg->setObjectName(QStringLiteral("Fg"));
    m_pBg->show();
    m_pFg->show();
}

// Hides QWidget::setGeometry, which is not virtual, so a call through a QWidget pointer would skip
// the inner layers.
void CBatchStateLabel::setGeometry(int x, int y, int w, int h)
{
    QWidget::setGeometry(x, y, w, h);
    m_pBg->setGeometry(0, 0, w, h);
    m_pBg->setMinimumSize(w, h);
    // The foreground is one pixel smaller and lower, which leaves the background showing as a line
    // at the top and right: a box of 148 by 37 gets a foreground of 147 by 36 at (0, 1).
    m_pFg->setGeometry(0, 1, w - 1, h - 1);
    m_pFg->setMinimumSize(w - 1, h - 1);
}

void CBatchStateLabel::setColorBg(int red, int green, int blue)
{
    m_pBg->setColor(red, green, blue);
}

void CBatchStateLabel::setColorFg(int red, int green, int blue, int transparency)
{
    m_pFg->setColor(red, green, blue);
    m_pFg->setTransparency(transparency);
}

void CBatchStateLabel::setFontColor(int red, int green, int blue)
{
    m_pFg->setFontColor(red, green, blue);
}

void CBatchStateLabel::setText(const QString& text)
{
    m_pFg->setText(text);
}

QString CBatchStateLabel::text() const
{
    return m_pFg->getText();
}

void CBatchStateLabel::setTransparency(int transparency)
{
    m_pFg->setTransparency(transparency);
}

int CBatchStateLabel::transparency() const
{
    return m_pFg ? m_pFg->transparency() : -1;
}

CBaseLabel* CBatchStateLabel::GetForeground() const
{
    return m_pFg;
}

CBaseLabel* CBatchStateLabel::GetBackground() const
{
    return m_pBg;
}

// ---------------------------------------------------------------------------

const QSize CBatchState::m_SIZE_BATCH(562, 62);
const QSize CBatchState::m_SIZE_IC(147, 37);
const QColor CBatchState::m_COLOR_HEADER_ERROR(255, 242, 198, 64);
const QColor CBatchState::m_COLOR_DEFAULT(198, 202, 205);

CBatchState::CBatchState(QWidget* parent) : QWidget(parent), m_StateColors(StateColours())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CBatchStateClass"));
    resize(m_SIZE_BATCH);
    setWindowTitle(QStringLiteral("CBatchState"));
    QMetaObject::connectSlotsByName(this);

    // setColor, setText and text index this array by EBatchLabel, so each box goes in under its
    // enum value and the row order follows the enum.
    m_pBoxes[BatchLabelState] = MakeBox(this, "StateLabel", 0, 148, QStringLiteral("State"));
    m_pBoxes[BatchLabelId] = MakeBox(this, "IdLabel", 149, 105, QStringLiteral("Batch ID"));
    m_pBoxes[BatchLabelScript] = MakeBox(this, "ScriptLabel", 255, 115, QStringLiteral("Script"));
    m_pBoxes[BatchLabelDestination] = MakeBox(this, "DestLabel", 371, 115, QStringLiteral("Destination"));
    m_pBoxes[BatchLabelTime] = MakeBox(this, "TimeLabel", 487, 76, QStringLiteral("00:00:00"));

    m_pProgress = new CProgressbar(this);
    m_pProgress->setGeometry(0, 38, 562, 6);
    m_pProgress->setMinimumSize(562, 6);
    m_pProgress->enable(false);
    m_pProgress->show();

    m_pStatusText = MakeLine(this, "StatusText", LabelLine, QRect(0, 44, 334, 27), QSize(334, 27));
    m_pTimeEstimation = MakeLine(this, "TimeEstimation", LabelLineAlt, QRect(335, 44, 562, 27), QSize(227, 27));
}

CBatchState::~CBatchState() = default;

void CBatchState::setState(BatchInformation::EBatchState state)
{
    setColor(m_StateColors.value(state, m_COLOR_HEADER_ERROR));
    ApplyStateToLines(state, *m_pProgress, {m_pStatusText, m_pTimeEstimation});
    update();
}

void CBatchState::setState(const QString& format)
{
    // The format is kept, so later setProgress and setRange calls can fill it again with the new
    // value.
    m_StatusFormat = format;
    if (m_pStatusText && m_pProgress)
        UpdateStatusBar();
    update();
}

void CBatchState::setRange(int minimum, int maximum)
{
    m_pProgress->setRange(minimum, maximum);
    UpdateStatusBar();
    update();
}

void CBatchState::setProgress(int value)
{
    m_pProgress->setValue(value);
    UpdateStatusBar();
    UpdateTimeEstimationBar();
    update();
}

void CBatchState::setTimeEstimation(const QString& estimate)
{
    m_TimeEstimation = estimate;
    if (m_pTimeEstimation && m_pProgress)
        UpdateTimeEstimationBar();
    update();
}

void CBatchState::UpdateStatusBar()
{
    // Prints the bar's raw value with a percent sign, so a caller who means percentages sets the
    // range to 0 to 100. CBatchStateRelated prints the number without the sign.
    m_pStatusText->setText(StatusText(m_StatusFormat, m_pProgress->value(), true));
}

void CBatchState::UpdateTimeEstimationBar()
{
    m_pTimeEstimation->setText(m_TimeEstimation);
}

void CBatchState::setText(const QString& text, EBatchLabel which)
{
    // The enum is a plain int underneath, so a cast can carry a value outside the five boxes; such
    // a call is ignored.
    if (which < BatchLabelState || which > BatchLabelTime)
        return;
    m_pBoxes[which]->setText(text);
    update();
}

QString CBatchState::text(EBatchLabel which) const
{
    if (which < BatchLabelState || which > BatchLabelTime)
        return QString();
    return m_pBoxes[which]->text();
}

void CBatchState::setColor(int red, int green, int blue, int transparency)
{
    // The state box stays opaque while the others take the given alpha: for state 6 it gets 255
    // and they get 64, so the state stands out.
    m_pBoxes[BatchLabelState]->setColorFg(red, green, blue, 255);
    for (int i = BatchLabelId; i <= BatchLabelTime; ++i)
        if (!m_pBoxes[i])
            return;
    for (int i = BatchLabelId; i <= BatchLabelTime; ++i)
        m_pBoxes[i]->setColorFg(red, green, blue, transparency);
    update();
}

void CBatchState::setColor(const QColor& colour)
{
    setColor(colour.red(), colour.green(), colour.blue(), colour.alpha());
}

void CBatchState::setIC(bool ic)
{
    m_bIC = ic;
    const QPoint position = pos();
    if (ic) {
        // The minimum must shrink before the geometry, because QWidget does not go below its
        // minimum size: a panel whose minimum is 562 by 62 would otherwise keep that size instead
        // of 147 by 37.
        setMinimumSize(m_SIZE_IC);
        setGeometry(QRect(position, m_SIZE_IC));
        m_pProgress->hide();
        m_pStatusText->hide();
        m_pTimeEstimation->hide();
    } else {
        setMinimumSize(m_SIZE_BATCH);
        setGeometry(QRect(position, m_SIZE_BATCH));
        // The progress bar returns at once, but the two text lines stay hidden until a setState
        // call with a running or resuming state shows them.
        m_pProgress->show();
    }
    update();
}

int CBatchState::isIC() const
{
    return m_bIC ? 1 : 0;
}

void CBatchState::setPos(int x, int y)
{
    move(x, y);
    update();
}

CProgressbar* CBatchState::GetProgressbar() const
{
    return m_pProgress;
}

CBaseLabel* CBatchState::GetStatusText() const
{
    return m_pStatusText;
}

CBaseLabel* CBatchState::GetTimeEstimation() const
{
    return m_pTimeEstimation;
}

CBatchStateLabel* CBatchState::GetBox(EBatchLabel which) const
{
    return which >= BatchLabelState && which <= BatchLabelTime ? m_pBoxes[which] : nullptr;
}

// ---------------------------------------------------------------------------

QString CBatchStateRelated::m_ImagePath;
const unsigned CBatchStateRelated::m_MAX_ASSAY_DISPLAY_LENGTH = 22;
const QSize CBatchStateRelated::m_SIZE_BATCH(562, 62);
const QSize CBatchStateRelated::m_SIZE_IC(147, 37);
const QColor CBatchStateRelated::m_COLOR_DEFAULT(198, 202, 205);
const QColor CBatchStateRelated::m_COLOR_HEADER_ERROR(255, 242, 198, 64);

// The pictures are loaded into members here, which is why a later SetImagePath leaves this panel
// unchanged.
CBatchStateRelated::CBatchStateRelated(QWidget* parent)
    : QWidget(parent)
    , m_StateColors(StateColours())
    , m_Hand(m_ImagePath + QStringLiteral("05-samples/icon-hand_default.png"))
    , m_Worklist(m_ImagePath + QStringLiteral("30-worklist/icon-wl.png"))
    , m_WorklistEdited(m_ImagePath + QStringLiteral("30-worklist/icon-wl-edited.png"))
{
    m_pBoxes[0] = MakeBox(this, "StateLabel", 0, 77, QStringLiteral("State"));
    m_pBoxes[1] = MakeBox(this, "ScriptLabel", 78, 255, QStringLiteral("Script"));
    m_pBoxes[2] = MakeBox(this, "GroupLabel", 334, 65, QStringLiteral("Group"));

    // Button and icon are children of the script box, so their coordinates count from its corner:
    // the icon spans x 171 to 186 and the button 195 to 251, inside the box's width of 255.
    m_pDetails = new CAssayDetailsButton(QCoreApplication::translate("CBatchStateRelated", "Details"), m_pBoxes[1]);
    m_pDetails->setObjectName(QStringLiteral("DetailsButton"));
    m_pDetails->setGeometry(195, 4, 56, 30);
    m_pDetails->setMinimumSize(56, 30);
    m_pDetails->show();
    m_pDetails->setEnabled(false);

    m_pWorklistIcon = new QLabel(m_pBoxes[1]);
    m_pWorklistIcon->setGeometry(171, 11, 15, 17);
    m_pWorklistIcon->setMinimumSize(15, 17);
    m_pWorklistIcon->setPixmap(m_Hand);
    m_pWorklistIcon->hide();

    m_pProgress = new CProgressbar(this);
    m_pProgress->setGeometry(0, 38, 400, 6);
    m_pProgress->setMinimumSize(400, 6);
    m_pProgress->enable(false);
    m_pProgress->show();
    m_pStatusText = MakeLine(this, "StatusText", LabelLine, QRect(0, 44, 400, 27), QSize(400, 27));

    // A signal is connected to a signal, so the click is passed on without its checked argument. A
    // disabled button emits no clicks, and this one starts disabled until
    // SetBatchDetailsButtonEnabled turns it on.
    connect(m_pDetails, &QAbstractButton::clicked, this, &CBatchStateRelated::OnBatchDetailsButtonClicked);
}

CBatchStateRelated::~CBatchStateRelated() = default;

void CBatchStateRelated::setState(BatchInformation::EBatchState state)
{
    setColor(m_StateColors.value(state, m_COLOR_HEADER_ERROR));
    m_pDetails->SetState(state);
    ApplyStateToLines(state, *m_pProgress, {m_pStatusText});
    update();
}

void CBatchStateRelated::setState(const QString& format)
{
    m_StatusFormat = format;
    if (m_pStatusText && m_pProgress)
        UpdateStatusBar();
    update();
}

void CBatchStateRelated::setRange(int minimum, int maximum)
{
    m_pProgress->setRange(minimum, maximum);
    UpdateStatusBar();
    update();
}

void CBatchStateRelated::setProgress(int value)
{
    m_pProgress->setValue(value);
    UpdateStatusBar();
    update();
}

void CBatchStateRelated::UpdateStatusBar()
{
    m_pStatusText->setText(StatusText(m_StatusFormat, m_pProgress->value(), false));
}

void CBatchStateRelated::setText(const QString& text, int which)
{
    if (which < 0 || which > 2)
        return;
    m_pBoxes[which]->setText(text);
    update();
}

QString CBatchStateRelated::text(int which) const
{
    return which >= 0 && which <= 2 ? m_pBoxes[which]->text() : QString();
}

void CBatchStateRelated::setColor(int red, int green, int blue, int transparency)
{
    m_pBoxes[0]->setColorFg(red, green, blue, 255);
    m_pBoxes[1]->setColorFg(red, green, blue, transparency);
    m_pBoxes[2]->setColorFg(red, green, blue, transparency);
    update();
}

void CBatchStateRelated::setColor(const QColor& colour)
{
    setColor(colour.red(), colour.green(), colour.blue(), colour.alpha());
}

void CBatchStateRelated::setPos(int x, int y)
{
    move(x, y);
    update();
}

void CBatchStateRelated::SetBatchDetailsButtonEnabled(bool enabled)
{
    m_pDetails->setEnabled(enabled);
    update();
}

void CBatchStateRelated::SetBatchDetailsButtonError(bool error)
{
    m_pDetails->SetBlinkState(error ? BlinkErrorOn : BlinkNone);
    update();
}

void CBatchStateRelated::ShowEditedOrWorklistMode(bool edited, bool worklist)
{
    m_bEdited = edited;
    m_bWorklist = worklist;
    UpdateWorklistOrEdited();
}

void CBatchStateRelated::UpdateWorklistOrEdited()
{
    // The edited flag counts only together with the worklist flag: edited alone keeps the icon
    // hidden, worklist alone shows the plain picture and both show the edited one.
    if (!m_bWorklist) {
        m_pWorklistIcon->hide();
    } else {
        m_pWorklistIcon->setPixmap(m_bEdited ? m_WorklistEdited : m_Worklist);
        m_pWorklistIcon->show();
    }
    update();
}

void CBatchStateRelated::SetImagePath(const QString& path)
{
    m_ImagePath = path;
}

unsigned CBatchStateRelated::getMaxAssayDisplayLength()
{
    return m_MAX_ASSAY_DISPLAY_LENGTH;
}

CAssayDetailsButton* CBatchStateRelated::GetDetailsButton() const
{
    return m_pDetails;
}

QLabel* CBatchStateRelated::GetWorklistIcon() const
{
    return m_pWorklistIcon;
}

CProgressbar* CBatchStateRelated::GetProgressbar() const
{
    return m_pProgress;
}

CBaseLabel* CBatchStateRelated::GetStatusText() const
{
    return m_pStatusText;
}

// ---------------------------------------------------------------------------

const QString TBatchIconBitmapHolder::SubDirectory = QStringLiteral("10-plates/");
bool TBatchIconBitmapHolder::s_bLoaded = false;
TBatchIconBitmapHolder CBatchIcon::m_bitmapHolder;

void TBatchIconBitmapHolder::Load()
{
    // The flag belongs to the class but the arrays to the object, so just the first holder to load
    // gets pictures; CBatchIcon works with one static holder. The flag is set before reading, so
    // pictures that fail to load are not tried again.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const char* const looks[] = {"ordered-light",   "ordered-dark",   "running-light", "running-dark",
                                 "completed-light", "completed-dark", "empty-light",   "empty-dark"};
    // A look has the same index in both arrays, with light and dark alternating; element 8, filled
    // after the loop, holds the blocked plate.
    for (int i = 0; i < 8; ++i) {
        m_Images24[i] = LoadImage(prefix + QStringLiteral("24well_") + QLatin1String(looks[i])
                                  + QStringLiteral(".png"));
        m_Images96[i] = LoadImage(prefix + QStringLiteral("96well_") + QLatin1String(looks[i])
                                  + QStringLiteral(".png"));
    }
    m_Images24[8] = LoadImage(prefix + QStringLiteral("blocked-24well.png"));
    m_Images96[8] = LoadImage(prefix + QStringLiteral("blocked-96well.png"));
}

CBatchIcon::CBatchIcon(QObject* parent) : QObject(parent)
{
    m_bitmapHolder.Load();
}

QImage CBatchIcon::getImage(int index, EPlateSize size) const
{
    if (index < 1 || index > 9)
        return QImage();
    // Callers count from 1 and the arrays from 0: index 4 gives element 3, "running-dark", and 9
    // the blocked plate. A size other than PlateSize24Well selects the 96-well set.
    return size == PlateSize24Well ? m_bitmapHolder.m_Images24[index - 1] : m_bitmapHolder.m_Images96[index - 1];
}

#include "moc_CBatchState.cpp"
