/*
 * Shows one slot as a background picture with labels and switchable text pages on top, and keeps
 * its enabled, selectable and selected flags. JovSlotForm creates the child widgets, which the
 * slot owns as their parent. The setters store their value and then call UpdateView, which
 * recolours the labels, shows or hides the pages and asks for a repaint. UpdateView and paintEvent
 * both take their look from GetPaintInfo, so text colour and picture change together. A mouse
 * press changes the selection and, on an enabled and selectable slot, reports it by SlotClicked.
 */
#include "CJovSlotCtrl.h"

#include "JovSlotForm.h"
#include "instrumentwidgets/labels/CLabelValueBatch.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QStackedWidget>

namespace
{
// The captions of the rack lines ("ID", "Type", "Batch", "Samples") in 12-point
// bold need more room than a 37-pixel column; the values start after them.
constexpr int HeaderWidth = 50;
// "Samples" is the longest caption; of the 205 pixels of a line it leaves 135 for the value, where
// the other captions leave 155.
constexpr int SamplesHeaderWidth = 70;

QFont Arial(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal);
    return font;
}

QLabel* MakeLabel(QWidget* pParent, const char* name, const QRect& geometry, const QFont* pFont = nullptr)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setGeometry(geometry);
    // By default a QLabel guesses the format, and a name or ID that looks like rich text would be
    // rendered as such instead of being shown character by character.
    pLabel->setTextFormat(Qt::PlainText);
    // Without a font the label inherits that of its parent.
    if (pFont)
        pLabel->setFont(*pFont);
    return pLabel;
}

QWidget* MakePage(QStackedWidget* pStack, const char* name)
{
    auto* pPage = new QWidget();
    pPage->setObjectName(QLatin1String(name));
    // The page is made without a parent; adding it makes the stack its owner.
    pStack->addWidget(pPage);
    return pPage;
}

QStackedWidget* MakeStack(QWidget* pParent, const char* name, const QRect& geometry)
{
    auto* pStack = new QStackedWidget(pParent);
    pStack->setObjectName(QLatin1String(name));
    pStack->setGeometry(geometry);
    return pStack;
}
}

// Child positions are relative to their page, so the stacks alone place the lines in the slot:
// each starts at x = 54 and ends at 259 of 262. The rack ID and rack type stacks pair a page that
// displays a value with one that prompts for it, and the third stack shows either batches or
// samples.
void JovSlotForm::setupUi(QWidget* pOwner)
{
    if (pOwner->objectName().isEmpty())
        pOwner->setObjectName(QStringLiteral("CJovSlotCtrlClass"));
    pOwner->resize(262, 94);
    const QFont bold18 = Arial(18, true);
    const QFont bold12 = Arial(12, true);
    const QFont normal12 = Arial(12, false);
    const QFont bold10 = Arial(10, true);

    lbUpperIcon = MakeLabel(pOwner, "lbUpperIcon", QRect(3, 21, 37, 33));
    lbLowerIcon = MakeLabel(pOwner, "lbLowerIcon", QRect(3, 59, 37, 33));
    lbSlotNumber = MakeLabel(pOwner, "lbSlotNumber", QRect(54, 6, 18, 24), &bold18);
    lbSlotName = MakeLabel(pOwner, "lbSlotName", QRect(74, 8, 150, 20), &bold12);
    lbRackTypeIcon = MakeLabel(pOwner, "lbRackTypeIcon", QRect(228, 7, 27, 19));

    RackIDStack = MakeStack(pOwner, "RackIDStack", QRect(54, 31, 205, 20));
    DisplayRackID = MakePage(RackIDStack, "DisplayRackID");
    lbRackIDHeader = MakeLabel(DisplayRackID, "lbRackIDHeader", QRect(0, 0, HeaderWidth, 20), &bold12);
    lbRackID = MakeLabel(DisplayRackID, "lbRackID", QRect(HeaderWidth, 0, 205 - HeaderWidth, 20), &normal12);
    EnterRackID = MakePage(RackIDStack, "EnterRackID");
    lbRackIDPrompt = MakeLabel(EnterRackID, "lbRackIDPrompt", QRect(1, -1, 5, 20), &normal12);
    lbEnterRackID = MakeLabel(EnterRackID, "lbEnterRackID", QRect(10, 0, 168, 20), &normal12);

    RackTypeStack = MakeStack(pOwner, "RackTypeStack", QRect(54, 49, 205, 20));
    DisplayRackType = MakePage(RackTypeStack, "DisplayRackType");
    lbRackTypeHeader = MakeLabel(DisplayRackType, "lbRackTypeHeader", QRect(0, 0, HeaderWidth, 20), &bold12);
    lbRackType = MakeLabel(DisplayRackType, "lbRackType", QRect(HeaderWidth, 0, 205 - HeaderWidth, 20), &normal12);
    DefineRackType = MakePage(RackTypeStack, "DefineRackType");
    lbRackTypePrompt = MakeLabel(DefineRackType, "lbRackTypePrompt", QRect(1, -1, 5, 20), &normal12);
    lbDefineRackType = MakeLabel(DefineRackType, "lbDefineRackType", QRect(10, 0, 168, 20), &normal12);

    BatchAndSamplesStack = MakeStack(pOwner, "BatchAndSamplesStack", QRect(54, 70, 205, 20));
    DisplayBatches = MakePage(BatchAndSamplesStack, "DisplayBatches");
    lbBatchHeader = MakeLabel(DisplayBatches, "lbBatchHeader", QRect(0, 0, HeaderWidth, 20), &bold12);
    lbBatch = new CLabelValueBatch(DisplayBatches);
    lbBatch->setObjectName(QStringLiteral("lbBatch"));
    lbBatch->setGeometry(HeaderWidth, 0, 205 - HeaderWidth, 20);
    lbBatch->setFont(bold10);
    DisplaySamples = MakePage(BatchAndSamplesStack, "DisplaySamples");
    lbSamplesHeader = MakeLabel(DisplaySamples, "lbSamplesHeader", QRect(0, 0, SamplesHeaderWidth, 20), &bold12);
    lbSamples = MakeLabel(DisplaySamples, "lbSamples", QRect(SamplesHeaderWidth, 0, 205 - SamplesHeaderWidth, 20),
                          &bold10);

    RackIDStack->setCurrentWidget(DisplayRackID);
    RackTypeStack->setCurrentWidget(DisplayRackType);
    BatchAndSamplesStack->setCurrentWidget(DisplayBatches);
    retranslateUi(pOwner);
    QMetaObject::connectSlotsByName(pOwner);
}

// Besides the captions this writes placeholder texts into the value labels, so calling it on a
// slot in use replaces the shown number, name, rack ID and type until they are set again.
// Translations are looked up in the context "CJovSlotCtrlClass"; the texts in QStringLiteral are
// not translated.
void JovSlotForm::retranslateUi(QWidget* pOwner)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CJovSlotCtrlClass", text); };
    pOwner->setWindowTitle(QStringLiteral("CJovSlotControl"));
    lbSlotNumber->setText(QStringLiteral("Id"));
    lbSlotName->setText(QStringLiteral("Slot Name"));
    lbRackIDHeader->setText(tr("ID"));
    lbRackID->setText(QStringLiteral("Rack ID"));
    lbEnterRackID->setText(tr("enter rack ID ..."));
    lbRackTypeHeader->setText(tr("Type"));
    lbRackType->setText(QStringLiteral("Rack Type"));
    lbDefineRackType->setText(tr("define rack type ..."));
    lbBatchHeader->setText(tr("Batch"));
    lbBatch->setText(tr("Batch"));
    lbSamplesHeader->setText(tr("Samples"));
    lbSamples->setText(tr("Samples"));
}

// ---------------------------------------------------------------------------

const QString TJovSlotBitmapHolder::SubDirectory = QStringLiteral("31-jov-slot/");
bool TJovSlotBitmapHolder::s_bLoaded = false;

void TJovSlotBitmapHolder::Load()
{
    // The flag is set before the files are read, so a failed load is not tried again for each new
    // slot.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    m_Disabled = LoadPaintInfo(prefix + QStringLiteral("slot_disabled.png"), QColor(Qt::gray));
    m_Passive = LoadPaintInfo(prefix + QStringLiteral("slot_passive.png"), QColor(0x40, 0x44, 0x47));
}

// ---------------------------------------------------------------------------

const QPoint CJovSlotCtrl::ImageOffset(43, 0);
TJovSlotBitmapHolder CJovSlotCtrl::Images;

// The number and name placeholders are cleared, but those of the rack lines stay until they are
// overwritten. UpdateView is not called here, so the flags reach the labels and pages with the
// first setter.
CJovSlotCtrl::CJovSlotCtrl(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<JovSlotForm>())
{
    Images.Load();
    m_pUi->setupUi(this);
    m_pUi->lbSlotNumber->clear();
    m_pUi->lbSlotName->clear();
    m_pUi->lbUpperIcon->hide();
    m_pUi->lbLowerIcon->hide();
}

CJovSlotCtrl::~CJovSlotCtrl() = default;

JovSlotForm& CJovSlotCtrl::Form() const
{
    return *m_pUi;
}

// This flag is separate from QWidget's own enabled state, so a slot disabled here still receives
// mouse presses and mousePressEvent has to check the flag. Disabling does not clear the selection.
void CJovSlotCtrl::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    UpdateView();
}

bool CJovSlotCtrl::IsEnabled() const
{
    return m_bEnabled;
}

void CJovSlotCtrl::SetSelectable(bool selectable)
{
    m_bSelectable = selectable;
    UpdateView();
}

// A disabled slot reports false but remembers the setting, which counts again once the slot is
// enabled.
bool CJovSlotCtrl::IsSelectable() const
{
    return m_bEnabled && m_bSelectable;
}

// Selection set from code is not checked against IsSelectable and emits no SlotClicked.
void CJovSlotCtrl::SetSelected(bool selected)
{
    m_bSelected = selected;
    UpdateView();
}

bool CJovSlotCtrl::IsSelected() const
{
    return m_bSelected;
}

void CJovSlotCtrl::SetSlotNumber(unsigned int number)
{
    m_SlotNumber = number;
    m_pUi->lbSlotNumber->setText(QString::number(number));
    UpdateView();
}

unsigned int CJovSlotCtrl::GetSlotNumber() const
{
    return m_SlotNumber;
}

// Only the enabled flag decides here, not the selection. The reference points into the static
// Images and so outlives the slot.
const TPaintInfo& CJovSlotCtrl::GetPaintInfo() const
{
    return m_bEnabled ? Images.m_Passive : Images.m_Disabled;
}

void CJovSlotCtrl::UpdateView()
{
    // Only Text and WindowText are set, so the labels go on inheriting the other roles from their
    // parents.
    QPalette palette;
    const QBrush text(GetPaintInfo().m_TextColor, Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Text, text);
        palette.setBrush(group, QPalette::WindowText, text);
    }
    JovSlotForm& ui = *m_pUi;
    // The list leaves out lbBatch and the icon labels, so their colours are not touched here.
    for (QLabel* pLabel :
         {ui.lbSlotNumber, ui.lbSlotName, ui.lbRackIDHeader, ui.lbRackID, ui.lbEnterRackID, ui.lbRackTypeHeader,
          ui.lbRackType, ui.lbDefineRackType, ui.lbBatchHeader, ui.lbSamplesHeader, ui.lbSamples})
        pLabel->setPalette(palette);
    // A disabled slot still shows its number and name but none of the rack lines.
    for (QStackedWidget* pStack : {ui.RackIDStack, ui.RackTypeStack, ui.BatchAndSamplesStack})
        pStack->setVisible(m_bEnabled);
    // This only schedules painting, so several setters in a row normally end in one repaint.
    update();
}

void CJovSlotCtrl::mousePressEvent(QMouseEvent*)
{
    if (m_bEnabled && m_bSelectable) {
        m_bSelected = !m_bSelected;
        UpdateView();
        // The signal comes last: handlers already see the new selection, and no member is used
        // after it.
        emit SlotClicked();
        return;
    }
    // A press on a disabled or unselectable slot drops a selection made by SetSelected, without a
    // signal.
    m_bSelected = false;
    UpdateView();
}

void CJovSlotCtrl::paintEvent(QPaintEvent*)
{
    const TPaintInfo& look = GetPaintInfo();
    // If there is no picture, the labels are shown on the plain widget background.
    if (look.m_Image.isNull())
        return;
    QPainter painter(this);
    // The offset of 43 keeps the picture clear of the icon labels, which span x = 3 to 40.
    painter.drawImage(ImageOffset, look.m_Image);
}

#include "moc_CJovSlotCtrl.cpp"
