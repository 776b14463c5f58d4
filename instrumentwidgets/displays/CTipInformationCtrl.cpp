/*
 * Builds a small panel with a tip kind, a picture and three count rows, and recolours the counts
 * when tips are missing. The constructor has Ui create the labels and layouts once; after that the
 * setters write straight into those labels through m_pUi. Texts are shown as the caller gives
 * them. SetMissingTips alone also reads its text as a number, and the result decides the style of
 * all three counts.
 */
#include "CTipInformationCtrl.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

const QString CTipInformationCtrl::BadgeStyleSheet = QStringLiteral(
    "background-color: #B8BCBF; border: 1px solid #B8BCBF; border-radius: 5px; color: #404447; ");
const QString CTipInformationCtrl::CountStyleSheet = QStringLiteral(
    "background-color: transparent;padding-left: 3px;font: bold;color: #404447;");
// border-width must follow the border shorthand, which would otherwise reset it. Together they
// leave a one-pixel line on the top edge alone, setting the missing count off from the rows above.
const QString CTipInformationCtrl::MissingWarningStyleSheet = QStringLiteral(
    "background-color: #FFE58C;padding-left:3px;border:solid #FFCC1A; border-width: 1px 0px 0px 0px;font: bold; "
    "color: #404447;");
const QString CTipInformationCtrl::RequiredWarningStyleSheet = QStringLiteral(
    "background-color: #FFF2C6;padding-left:3px;font: bold;color: #404447;;");
const QString CTipInformationCtrl::AvailableWarningStyleSheet = QStringLiteral(
    "background-color: #FFF2C6;padding-left:3px;font: bold;color: #404447;");

// Holds plain pointers and deletes nothing: the labels get a parent when created and the layouts
// when they are installed or added to another layout, so Qt destroys them with the panel.
struct CTipInformationCtrl::Ui
{
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* m_pLabelTipVolume = nullptr;
    QLabel* m_pLabelTipImage = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* m_pLabelRequiredTipCount = nullptr;
    QLabel* m_pLabelAvailableTipCount = nullptr;
    QLabel* m_pLabelMissingTipCount = nullptr;

    // Plain text format keeps Qt from reading a text as rich text, so a tip name with angle
    // brackets appears literally. The height policy is fixed here; callers choose the horizontal
    // policy and the sizes.
    static QLabel* Label(QWidget* pParent, const char* name, QSizePolicy::Policy horizontal)
    {
        auto* pLabel = new QLabel(pParent);
        pLabel->setObjectName(QLatin1String(name));
        pLabel->setSizePolicy(horizontal, QSizePolicy::Fixed);
        pLabel->setTextFormat(Qt::PlainText);
        return pLabel;
    }

    void setupUi(QFrame* pOwner)
    {
        if (pOwner->objectName().isEmpty())
            pOwner->setObjectName(QStringLiteral("TipInformationCtrlClass"));
        pOwner->resize(120, 120);
        pOwner->setMinimumSize(120, 120);
        pOwner->setMaximumSize(180, 130);
        pOwner->setStyleSheet(QStringLiteral("border :1px,  red;\n"));
        gridLayout = new QGridLayout(pOwner);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(0);
        gridLayout->setVerticalSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        vboxLayout = new QVBoxLayout();
        vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
        vboxLayout->setSpacing(10);
        hboxLayout = new QHBoxLayout();
        hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
        hboxLayout->setSpacing(15);
        // Starts from the style's own margins so that just the left one changes; its 4 pixels
        // match the left margin of the count rows below.
        QMargins margins = hboxLayout->contentsMargins();
        margins.setLeft(4);
        hboxLayout->setContentsMargins(margins);
        m_pLabelTipVolume = Label(pOwner, "m_pLabelTipVolume", QSizePolicy::Fixed);
        m_pLabelTipVolume->setFixedSize(50, 40);
        m_pLabelTipVolume->setFrameShape(QFrame::StyledPanel);
        m_pLabelTipVolume->setText(QStringLiteral("unknown"));
        m_pLabelTipVolume->setAlignment(Qt::AlignCenter);
        hboxLayout->addWidget(m_pLabelTipVolume);
        m_pLabelTipImage = Label(pOwner, "m_pLabelTipImage", QSizePolicy::Fixed);
        m_pLabelTipImage->setFixedSize(35, 35);
        m_pLabelTipImage->setAlignment(Qt::AlignCenter);
        hboxLayout->addWidget(m_pLabelTipImage);
        vboxLayout->addLayout(hboxLayout);

        frame = new QFrame(pOwner);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setEnabled(true);
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        frame->setMinimumSize(110, 60);
        frame->setMaximumSize(175, 60);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setLineWidth(0);
        gridLayout1 = new QGridLayout(frame);
        gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
        gridLayout1->setHorizontalSpacing(0);
        gridLayout1->setVerticalSpacing(0);
        gridLayout1->setContentsMargins(4, 0, 0, 0);
        // The four arrays run in parallel: index 0 is required, 1 available, 2 missing. The first
        // two hold the addresses of the members, so the loop sets the Ui pointers themselves. A
        // new row needs an entry in each array and a higher loop bound.
        QLabel** captions[] = {&label_2, &label_3, &label_4};
        QLabel** counts[] = {&m_pLabelRequiredTipCount, &m_pLabelAvailableTipCount, &m_pLabelMissingTipCount};
        const char* captionNames[] = {"label_2", "label_3", "label_4"};
        const char* countNames[] = {"m_pLabelRequiredTipCount", "m_pLabelAvailableTipCount", "m_pLabelMissingTipCount"};
        // Three rows of 16 pixels without spacing take 48 of the frame's fixed 60 pixels.
        for (int row = 0; row < 3; ++row) {
            auto* pRow = new QHBoxLayout();
            pRow->setObjectName(QStringLiteral("hboxLayout%1").arg(row + 1));
            pRow->setSpacing(0);
            *captions[row] = Label(frame, captionNames[row], QSizePolicy::Preferred);
            (*captions[row])->setMinimumSize(50, 16);
            (*captions[row])->setMaximumSize(100, 16);
            pRow->addWidget(*captions[row]);
            *counts[row] = Label(frame, countNames[row], QSizePolicy::Preferred);
            (*counts[row])->setMinimumSize(30, 16);
            (*counts[row])->setMaximumSize(35, 16);
            pRow->addWidget(*counts[row]);
            gridLayout1->addLayout(pRow, row, 0);
        }
        vboxLayout->addWidget(frame);
        gridLayout->addLayout(vboxLayout, 0, 0);
        // Must follow the creation of the labels, because it dereferences them.
        retranslateUi(pOwner);
    }

    // Besides the captions this sets the three counts back to ": 0" and clears the style of the
    // missing count, so a call after counts were set discards them.
    void retranslateUi(QFrame* pOwner)
    {
        const auto tr = [](const char* text) { return QCoreApplication::translate("TipInformationCtrlClass", text); };
        pOwner->setWindowTitle(tr("Tip Information"));
        label_2->setText(tr("Required"));
        label_3->setText(tr("Available"));
        label_4->setText(tr("Missing"));
        m_pLabelRequiredTipCount->setText(QStringLiteral(": 0"));
        m_pLabelAvailableTipCount->setText(tr(": 0"));
        m_pLabelMissingTipCount->setText(tr(": 0"));
        m_pLabelMissingTipCount->setStyleSheet(QString());
    }
};

CTipInformationCtrl::CTipInformationCtrl(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui>())
{
    m_pUi->setupUi(this);
}

// Defaulted here because unique_ptr needs the complete Ui to delete it, and the header just
// forward-declares it.
CTipInformationCtrl::~CTipInformationCtrl() = default;

// The badge style comes with the first text; until then the label shows "unknown" without it.
void CTipInformationCtrl::SetTipType(const QString& text)
{
    m_pUi->m_pLabelTipVolume->setText(text);
    m_pUi->m_pLabelTipVolume->setStyleSheet(BadgeStyleSheet);
}

void CTipInformationCtrl::SetRequiredTips(const QString& text)
{
    m_pUi->m_pLabelRequiredTipCount->setText(text);
}

void CTipInformationCtrl::SetAvailableTips(const QString& text)
{
    m_pUi->m_pLabelAvailableTipCount->setText(text);
}

// Colours the three counts by the parsed number and shows the text unchanged. "3" gives the yellow
// styles; "0", "-1" and text that is no int, such as "n/a" or ": 3", give the neutral one.
// SetRequiredTips and SetAvailableTips leave the style alone, so their labels keep the one last
// set here.
void CTipInformationCtrl::SetMissingTips(const QString& text)
{
    bool ok = false;
    int missing = text.toInt(&ok, 10);
    if (!ok)
        missing = 0;
    if (missing <= 0) {
        m_pUi->m_pLabelMissingTipCount->setStyleSheet(CountStyleSheet);
        m_pUi->m_pLabelRequiredTipCount->setStyleSheet(CountStyleSheet);
        m_pUi->m_pLabelAvailableTipCount->setStyleSheet(CountStyleSheet);
    } else {
        m_pUi->m_pLabelMissingTipCount->setStyleSheet(MissingWarningStyleSheet);
        m_pUi->m_pLabelRequiredTipCount->setStyleSheet(RequiredWarningStyleSheet);
        m_pUi->m_pLabelAvailableTipCount->setStyleSheet(AvailableWarningStyleSheet);
    }
    m_pUi->m_pLabelMissingTipCount->setText(text);
}

void CTipInformationCtrl::SetTipImage(const QPixmap& picture)
{
    m_TipImage = picture;
    m_pUi->m_pLabelTipImage->setPixmap(m_TipImage);
}

// The label stays owned by the panel and lives no longer than it, so callers must not delete it.
// The same holds for the getters below.
QLabel* CTipInformationCtrl::GetTipTypeLabel() const
{
    return m_pUi->m_pLabelTipVolume;
}
QLabel* CTipInformationCtrl::GetRequiredLabel() const
{
    return m_pUi->m_pLabelRequiredTipCount;
}
QLabel* CTipInformationCtrl::GetAvailableLabel() const
{
    return m_pUi->m_pLabelAvailableTipCount;
}
QLabel* CTipInformationCtrl::GetMissingLabel() const
{
    return m_pUi->m_pLabelMissingTipCount;
}
QLabel* CTipInformationCtrl::GetTipImageLabel() const
{
    return m_pUi->m_pLabelTipImage;
}

#include "moc_CTipInformationCtrl.cpp"
