/*
 * Implements a reaction slot as a frame with five labels laid over one background picture. Setters
 * change a flag or a label and call the virtual UpdateView, which recolours the text labels and
 * schedules a repaint; paintEvent then asks GetPaintInfo for the picture. Derived classes change
 * the look by overriding the paint info methods, and reach the labels through protected accessors.
 * The pictures are static, shared by the slots and loaded by the first constructor. A mouse press
 * updates the selection first and then emits SlotClicked.
 */
#include "CWuvSlotCtrl.h"

#include "instrumentwidgets/core/CBitmappedButton.h"

#include <QLabel>
#include <QMetaObject>
#include <QPainter>

struct CWuvSlotCtrl::Ui
{
    QLabel* lbRackTypeIcon = nullptr;
    QLabel* lbRackID = nullptr;
    QLabel* lbSlotNumber = nullptr;
    QLabel* lbRackType = nullptr;
    QLabel* lbSlotName = nullptr;

    // The label belongs to pOwner through Qt's parent link, so Ui holds plain pointers and deletes
    // nothing. Plain text format keeps markup characters in an ID or name from being interpreted.
    static QLabel* Label(QWidget* pOwner, const char* name, const QRect& geometry)
    {
        auto* pLabel = new QLabel(pOwner);
        pLabel->setObjectName(QLatin1String(name));
        pLabel->setGeometry(geometry);
        pLabel->setTextFormat(Qt::PlainText);
        return pLabel;
    }

    void setupUi(QWidget* pOwner)
    {
        if (pOwner->objectName().isEmpty())
            pOwner->setObjectName(QStringLiteral("CWuvSlotCtrlClass"));
        // The default height of 127 makes a new control a plate position; IsSpindiscSlot switches
        // over from 194.
        pOwner->resize(229, 127);
        lbRackTypeIcon = Label(pOwner, "lbRackTypeIcon", QRect(195, 7, 27, 19));
        lbRackID = Label(pOwner, "lbRackID", QRect(54, 36, 170, 20));
        lbRackID->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
        lbSlotNumber = Label(pOwner, "lbSlotNumber", QRect(54, 5, 18, 24));
        lbSlotNumber->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
        lbRackType = Label(pOwner, "lbRackType", QRect(54, 66, 170, 36));
        lbRackType->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
        lbRackType->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbRackType->setWordWrap(true);
        lbSlotName = Label(pOwner, "lbSlotName", QRect(74, 8, 150, 20));
        lbSlotName->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        pOwner->setWindowTitle(QStringLiteral("CWuvSlotControl"));
        lbRackID->setText(QStringLiteral("Rack Id"));
        lbSlotNumber->setText(QStringLiteral("Id"));
        lbRackType->setText(QStringLiteral("Rack Type"));
        lbSlotName->setText(QStringLiteral("Slot Name"));
        QMetaObject::connectSlotsByName(pOwner);
    }
};

const QString CWuvSlotCtrl::WuvSlotCtrlImages = QStringLiteral("21-input_format/");
bool CWuvSlotCtrl::IsInitialized = false;
TPaintInfo CWuvSlotCtrl::SlotEmpty;
TPaintInfo CWuvSlotCtrl::SlotOutlined;
TPaintInfo CWuvSlotCtrl::SpindiscEmpty;
TPaintInfo CWuvSlotCtrl::SpindiscOutlined;

// The path is relative to the bitmap root, so callers put WuvSlotCtrlImages in front. The colour
// stays invalid because the text colour comes from GetPalette and not from the picture.
TPaintInfo CWuvSlotCtrl::Img(const QString& path)
{
    return TPaintInfo{QImage(CBitmappedButton::BitmapRootPath + path), QColor()};
}

// Allocates on each call; the initialisation flags of the calling classes keep this to one pixmap
// per picture. The caller receives the pointer and holds it for the life of the program.
QPixmap* CWuvSlotCtrl::Pxm(const QString& path)
{
    if (path.isEmpty())
        return new QPixmap();
    return new QPixmap(CBitmappedButton::BitmapRootPath + path);
}

// Setting all three groups keeps the text colour the same when the window loses focus or the
// widget is disabled in Qt's sense.
QPalette CWuvSlotCtrl::TextPalette(const QColor& colour)
{
    QPalette palette;
    const QBrush brush(colour, Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Text, brush);
        palette.setBrush(group, QPalette::WindowText, brush);
    }
    return palette;
}

// Each class in this family has its own private Initialize and flag, so a derived constructor
// loads its extra pictures after this one has run.
void CWuvSlotCtrl::Initialize()
{
    if (IsInitialized)
        return;
    IsInitialized = true;
    SlotEmpty = Img(WuvSlotCtrlImages + QStringLiteral("plate_passive.png"));
    SlotOutlined = Img(WuvSlotCtrlImages + QStringLiteral("plate_disabled.png"));
    SpindiscEmpty = Img(WuvSlotCtrlImages + QStringLiteral("spindisc_passive.png"));
    SpindiscOutlined = Img(WuvSlotCtrlImages + QStringLiteral("spindisc_disabled.png"));
}

CWuvSlotCtrl::CWuvSlotCtrl(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui>())
{
    Initialize();
    m_pUi->setupUi(this);
    // Rack ID and type start empty, while the number and name labels keep their placeholder texts
    // until they are set.
    m_pUi->lbRackID->clear();
    m_pUi->lbRackType->clear();
}

// Defined here because unique_ptr needs the complete Ui type to destroy it, and the header only
// declares that type.
CWuvSlotCtrl::~CWuvSlotCtrl() = default;

QLabel* CWuvSlotCtrl::RackIDLabel() const
{
    return m_pUi->lbRackID;
}

QLabel* CWuvSlotCtrl::RackTypeLabel() const
{
    return m_pUi->lbRackType;
}

QLabel* CWuvSlotCtrl::RackTypeIconLabel() const
{
    return m_pUi->lbRackTypeIcon;
}

void CWuvSlotCtrl::SetNumber(unsigned int number)
{
    m_Number = number;
    m_pUi->lbSlotNumber->setText(QString::number(number));
    UpdateView();
}

// Leaves m_Number as it was. GetNumber reads the label, so it returns the text of whichever
// overload was called last.
void CWuvSlotCtrl::SetNumber(const QString& number)
{
    m_pUi->lbSlotNumber->setText(number);
    UpdateView();
}

QString CWuvSlotCtrl::GetNumber() const
{
    return m_pUi->lbSlotNumber->text();
}

void CWuvSlotCtrl::SetName(const QString& name)
{
    m_pUi->lbSlotName->setText(name);
    UpdateView();
}

QString CWuvSlotCtrl::GetName() const
{
    return m_pUi->lbSlotName->text();
}

// This flag is separate from QWidget::setEnabled: a slot disabled here still receives presses and
// emits SlotClicked.
void CWuvSlotCtrl::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    if (!enabled)
        m_bSelected = false;
    UpdateView();
}

bool CWuvSlotCtrl::IsEnabled() const
{
    return m_bEnabled;
}

// Passing true clears the selection even if the slot was selectable already, so call this before
// SetSelected. Passing false leaves an existing selection in place.
void CWuvSlotCtrl::SetSelectable(bool selectable)
{
    m_bSelectable = selectable;
    if (selectable)
        m_bSelected = false;
    UpdateView();
}

bool CWuvSlotCtrl::IsSelectable() const
{
    return m_bSelectable;
}

// A request that is not allowed clears the selection instead of keeping the old one. No signal is
// emitted; SlotClicked comes from presses.
void CWuvSlotCtrl::SetSelected(bool selected)
{
    m_bSelected = m_bEnabled && m_bSelectable ? selected : false;
    UpdateView();
}

bool CWuvSlotCtrl::IsSelected() const
{
    return m_bSelected;
}

void CWuvSlotCtrl::SetOutlined(bool outlined)
{
    m_bOutlined = outlined;
    UpdateView();
}

bool CWuvSlotCtrl::IsOutlined() const
{
    return m_bOutlined;
}

// A plain slot has no incomplete state; derived classes override this to choose their error
// pictures.
bool CWuvSlotCtrl::IsErroneous() const
{
    return false;
}

void CWuvSlotCtrl::EmitSlotClicked()
{
    emit SlotClicked();
}

// The kind of slot follows from the current height, so resizing alone changes it: 193 is still a
// plate, 194 a spindisc.
bool CWuvSlotCtrl::IsSpindiscSlot() const
{
    return height() >= 194;
}

QPalette CWuvSlotCtrl::GetPalette() const
{
    // Outlined is tested first, so an outlined slot has gray text whether it is enabled or not.
    if (m_bOutlined)
        return TextPalette(QColor(Qt::gray));
    return TextPalette(m_bEnabled ? QColor(0x1B, 0x30, 0x67) : QColor(0x40, 0x44, 0x47));
}

void CWuvSlotCtrl::UpdateView()
{
    const QPalette palette = GetPalette();
    for (QLabel* pLabel : {m_pUi->lbRackID, m_pUi->lbRackType, m_pUi->lbSlotName, m_pUi->lbSlotNumber})
        pLabel->setPalette(palette);
    update();
}

const TPaintInfo& CWuvSlotCtrl::GetNormalPaintInfo() const
{
    return m_bOutlined ? SlotOutlined : SlotEmpty;
}

const TPaintInfo& CWuvSlotCtrl::GetSpindiscPaintInfo() const
{
    return m_bOutlined ? SpindiscOutlined : SpindiscEmpty;
}

const TPaintInfo& CWuvSlotCtrl::GetPaintInfo() const
{
    return IsSpindiscSlot() ? GetSpindiscPaintInfo() : GetNormalPaintInfo();
}

// A press on a disabled, unselectable or outlined slot clears the selection, and the signal is
// still sent. Emitting last lets a receiver read the new state through IsSelected.
void CWuvSlotCtrl::mousePressEvent(QMouseEvent*)
{
    if (m_bEnabled && m_bSelectable && !m_bOutlined)
        m_bSelected = !m_bSelected;
    else
        m_bSelected = false;
    UpdateView();
    EmitSlotClicked();
}

void CWuvSlotCtrl::paintEvent(QPaintEvent*)
{
    const TPaintInfo& look = GetPaintInfo();
    // An unreadable picture leaves a null image; the labels are child widgets and still appear.
    if (look.m_Image.isNull())
        return;
    QPainter painter(this);
    // The 43 pixels on the left stay free of the picture; CWuvSlotCtrlSwitch puts its icons there.
    painter.drawImage(43, 0, look.m_Image);
}

#include "moc_CWuvSlotCtrl.cpp"
