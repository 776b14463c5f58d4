/*
 * Builds a check box out of a caption label and three switch buttons, indexed by Qt::CheckState
 * from 0 to 2. A click reaches ButtonClicked, which turns the sender's index into a state and
 * hands it to setCheckState; that updates the base class, the pressed button and the bold font
 * together. Changes of orientation, order or tristate end in UpdateLayout, which arranges the same
 * widgets anew.
 */
#include "COptionBox.h"

#include <QBoxLayout>
#include <QCoreApplication>

COptionBox::COptionBox(QWidget* parent) : QCheckBox(parent)
{
    m_pCaption = new QLabel(this);
    m_pCaption->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
    m_pCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pCaption->setWordWrap(true);
    m_pCaption->setTextFormat(Qt::PlainText);
    for (int i = 0; i < 3; ++i) {
        m_Buttons[i] = new CSwitchButton(QStringLiteral("#%1").arg(i), this);
        connect(m_Buttons[i].data(), &QAbstractButton::clicked, this, &COptionBox::ButtonClicked);
    }
    m_Buttons[Qt::Unchecked]->setText(QCoreApplication::translate("QObject", "No"));
    m_Buttons[Qt::PartiallyChecked]->setText(QStringLiteral("Maybe"));
    m_Buttons[Qt::Checked]->setText(QCoreApplication::translate("QObject", "Yes"));
    // Makes the buttons checkable and hides the middle one before UpdateLayout arranges them.
    SetButtonStyle(SwitchStylePlain);
    UpdateLayout();
}

void COptionBox::setCheckState(Qt::CheckState state)
{
    QCheckBox::setCheckState(state);
    for (int i = 0; i < 3; ++i) {
        if (!m_Buttons[i])
            continue;
        // Only the chosen button is set; the exclusive group made in UpdateLayout releases the one
        // pressed before.
        if (i == state)
            m_Buttons[i]->setChecked(true);
        QFont font = m_Buttons[i]->font();
        font.setWeight(i == state ? QFont::Bold : QFont::Normal);
        m_Buttons[i]->setFont(font);
    }
}

// sender() is null outside a signal delivery, so a plain direct call changes no state.
void COptionBox::ButtonClicked(bool)
{
    for (int i = 0; i < 3; ++i)
        if (m_Buttons[i] && sender() == m_Buttons[i].data())
            setCheckState(static_cast<Qt::CheckState>(i));
}

void COptionBox::setOptionText(Qt::CheckState state, QString text) const
{
    if (state >= 0 && state <= 2 && m_Buttons[state])
        m_Buttons[state]->setText(text);
}

QString COptionBox::getOptionText(Qt::CheckState state)
{
    if (state >= 0 && state <= 2 && m_Buttons[state])
        return m_Buttons[state]->text();
    return QString();
}

void COptionBox::setText(QString text)
{
    QCheckBox::setText(text);
    if (m_pCaption) {
        m_pCaption->setText(text);
        // An empty caption is hidden so that the layout gives it no space.
        m_pCaption->setVisible(!text.isEmpty());
    }
}

void COptionBox::SetButtonStyle(ESwitchButtonStyle style)
{
    m_ButtonWidth = 81;
    for (int i = 0; i < 3; ++i) {
        if (!m_Buttons[i])
            continue;
        m_Buttons[i]->SetButtonStyle(style);
        m_Buttons[i]->setFixedSize(81, 33);
        m_Buttons[i]->setObjectName(QStringLiteral("Switch#%1").arg(i));
        m_Buttons[i]->setCheckable(true);
        m_Buttons[i]->setVisible(i != Qt::PartiallyChecked);
    }
}

void COptionBox::SetEnabled(bool enabled)
{
    for (const auto& pButton : m_Buttons)
        if (pButton)
            pButton->setEnabled(enabled);
}

void COptionBox::setTristate(bool tristate)
{
    QCheckBox::setTristate(tristate);
    if (m_Buttons[Qt::PartiallyChecked])
        m_Buttons[Qt::PartiallyChecked]->setVisible(tristate);
    UpdateLayout();
}

void COptionBox::SetOrientation(Qt::Orientation orientation)
{
    m_Orientation = orientation;
    UpdateLayout();
}

void COptionBox::SetSwapButtonOrder(bool swap)
{
    m_bSwap = swap;
    UpdateLayout();
}

bool COptionBox::GetSwapButtonOrder() const
{
    return m_bSwap;
}

CSwitchButton* COptionBox::GetButton(Qt::CheckState state) const
{
    return state >= 0 && state <= 2 ? m_Buttons[state].data() : nullptr;
}

QLabel* COptionBox::GetCaption() const
{
    return m_pCaption.data();
}

QSize COptionBox::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QCheckBox::sizeHint();
}

QSize COptionBox::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QCheckBox::minimumSizeHint();
}

// Left empty so that the base class does not draw its own indicator and text beneath the child
// widgets, which paint themselves.
void COptionBox::paintEvent(QPaintEvent*) {}

void COptionBox::UpdateLayout()
{
    if (m_pCaption)
        m_pCaption->setVisible(!m_pCaption->text().isEmpty());
    // A widget accepts no second layout while it has one, so the old one goes first; deleting a
    // layout leaves the caption and buttons alive as children of this box.
    delete layout();
    QBoxLayout* pLayout = m_Orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                          : static_cast<QBoxLayout*>(new QVBoxLayout);
    pLayout->setSpacing(m_Orientation == Qt::Horizontal ? 20 : 5);
    pLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(pLayout);
    pLayout->addWidget(m_pCaption);
    // Swapped, the order is 2, 1, 0 instead of 0, 1, 2; the middle button keeps its place either
    // way.
    const int order[3] = {m_bSwap ? 2 : 0, 1, m_bSwap ? 0 : 2};
    for (int i : order)
        pLayout->addWidget(m_Buttons[i]);
    // Made once and kept across rebuilds; a QButtonGroup is exclusive by default, which keeps at
    // most one switch pressed.
    if (!m_pGroup) {
        m_pGroup = new QButtonGroup(this);
        for (int i : order)
            m_pGroup->addButton(m_Buttons[i]);
    }
}

#include "moc_COptionBox.cpp"
