/*
 * Builds a toggle on the clickable label. A press reaches OnClicked, which flips the state through
 * SetChecked if the button is checkable; UpdateView then asks the derived class for the matching
 * pixmap. SetCheckable blocks presses only, as SetChecked still works from code.
 */
#include "CToggleButton.h"

CToggleButton::CToggleButton(QWidget* parent) : CClickableLabel(parent)
{
    // Only the signal without an argument toggles. It is the one sent here because no text is
    // passed to the base class.
    connect(this, qOverload<>(&CClickableLabel::LabelClicked), this, &CToggleButton::OnClicked);
}

bool CToggleButton::IsCheckable() const
{
    return m_bCheckable;
}

bool CToggleButton::IsChecked() const
{
    return m_bChecked;
}

void CToggleButton::SetCheckable(bool checkable)
{
    m_bCheckable = checkable;
    UpdateView();
}

void CToggleButton::SetChecked(bool checked)
{
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    UpdateView();
    // Sent after the state and the picture have changed, so a receiver that calls IsChecked gets
    // the new value.
    emit Toggled(checked);
}

void CToggleButton::OnClicked()
{
    if (m_bCheckable)
        SetChecked(!m_bChecked);
}

void CToggleButton::UpdateView()
{
    SetPixmap(GetPixmap());
}

void CToggleButton::SetPixmap(const QPixmap* pixmap)
{
    if (pixmap)
        setPixmap(*pixmap);
    setVisible(pixmap != nullptr);
}

const QString TCoolingButtonBitmapHolder::SubDirectory = QStringLiteral("23-cooling/");
bool TCoolingButtonBitmapHolder::s_bLoaded = false;
TCoolingButtonBitmapHolder CCoolingButton::Images;

void TCoolingButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    m_pActive = LoadPixmap(prefix + QStringLiteral("toggle-cooling-active.png"));
    m_pInactive = LoadPixmap(prefix + QStringLiteral("toggle-cooling-inactive.png"));
}

CCoolingButton::CCoolingButton(QWidget* parent) : CToggleButton(parent)
{
    Images.Load();
    resize(Images.m_pActive->size());
    // The first picture is set here, since GetPixmap is pure virtual in the base and cannot be
    // reached from its constructor.
    SetPixmap(GetPixmap());
}

const QPixmap* CCoolingButton::GetPixmap() const
{
    return IsChecked() ? Images.m_pActive : Images.m_pInactive;
}

#include "moc_CToggleButton.cpp"
