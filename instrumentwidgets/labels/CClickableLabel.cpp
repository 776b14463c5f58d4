/*
 * Turns a press on a label into one of two signals. GetText decides which: with a text to report,
 * the label sinks and sends that text; without one, it sends the signal that has no argument and
 * keeps its frame. The release only restores the raised look.
 */
#include "CClickableLabel.h"

#include <QMetaObject>

// The label's own form: two child labels, as its form lays them out.
struct CClickableLabel::Ui
{
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QLabel* pOwner)
    {
        if (pOwner->objectName().isEmpty())
            pOwner->setObjectName(QStringLiteral("CLabelClass"));
        pOwner->resize(400, 300);
        pOwner->setWindowTitle(QStringLiteral("CLabel"));
        // The owner is the parent of both child labels and deletes them, so Ui needs no
        // destructor.
        label = new QLabel(pOwner);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(0, 0, 291, 300);
        label_2 = new QLabel(pOwner);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setGeometry(286, 200, 81, 31);
        label_2->setText(QStringLiteral("TextLabel"));
        QMetaObject::connectSlotsByName(pOwner);
    }
};

CClickableLabel::CClickableLabel(QWidget* parent, const QString& text, const QString& clickText)
    : QLabel(text, parent), m_pUi(std::make_unique<Ui>()), m_ClickText(clickText)
{
    m_pUi->setupUi(this);
    if (!GetText().isEmpty())
        setFrameStyle(QFrame::Panel | QFrame::Raised);
}

// Defined here because unique_ptr can delete Ui only where that type is complete.
CClickableLabel::~CClickableLabel() = default;

QString CClickableLabel::GetText() const
{
    return m_ClickText.isEmpty() ? text() : m_ClickText;
}

void CClickableLabel::mousePressEvent(QMouseEvent*)
{
    const QString clicked = GetText();
    if (clicked.isEmpty()) {
        emit LabelClicked();
        return;
    }
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    emit LabelClicked(clicked);
}

void CClickableLabel::mouseReleaseEvent(QMouseEvent*)
{
    if (!GetText().isEmpty())
        setFrameStyle(QFrame::Panel | QFrame::Raised);
}

#include "moc_CClickableLabel.cpp"
