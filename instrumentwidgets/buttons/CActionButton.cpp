/*
 * Chooses the picture and text colour of an action button from its size, its login/logout flag and
 * its default flag. The images sit in one static holder shared by the buttons; the first
 * constructed button fills it through Init, and later ones find it loaded. The paint info methods
 * then only select from the holder: the login/logout look is tested first where it applies, then
 * SizeSet finds the set for the size, and the default flag picks the important variant.
 */
#include "CActionButton.h"

#include <QFont>

namespace
{
// The warning sign, read once per process at the first Init; never freed, so
// that no pixmap outlives the application object.
QIcon*& ExclamationMarkIcon()
{
    static QIcon* s_pIcon = nullptr;
    return s_pIcon;
}
}

const QString TActionButtonBitmapHolder::SubDirectory = QStringLiteral("03-actions/");
bool TActionButtonBitmapHolder::s_bLoaded = false;
TActionButtonBitmapHolder CActionButton::m_Bitmaps;

void TActionButtonBitmapHolder::Load()
{
    // The flag belongs to the class, not the object, so only the first holder that calls Load gets
    // images. It is set before reading, so Load makes a single attempt per process.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor blue(0x00, 0x4D, 0x9F);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor grey(0xB8, 0xBC, 0xBF);
    m_LoginLogoutNormal = LoadPaintInfo(prefix + QStringLiteral("h30b103-loginlogout.png"), QColor(0x9B, 0xAF, 0xD0));
    m_LoginLogoutPressed = LoadPaintInfo(prefix + QStringLiteral("h30b103-log_selected.png"), white);

    TSizeSet& small = m_Sizes[ActionButtonSmall];
    small.m_Normal = LoadPaintInfo(prefix + QStringLiteral("h30b103_enabled.png"), blue);
    small.m_Active = LoadPaintInfo(prefix + QStringLiteral("h30b103_active.png"), white);
    small.m_Disabled = LoadPaintInfo(prefix + QStringLiteral("h30b103_disabled.png"), grey);
    small.m_Selected = LoadPaintInfo(prefix + QStringLiteral("h30b103_selected.png"), white);

    // Medium and large differ only in the file name stem and the colour of the active text.
    // "h45b103" becomes "h45b103-normal_enabled.png", "h45b103_active.png" and so on; the
    // important looks are loaded in this loop only.
    const struct
    {
        EActionButtonSize size;
        const char* name;
        QColor activeText;
    } large[] = {{ActionButtonMedium, "h45b103", white}, {ActionButtonLarge, "h45b157", QColor(0x90, 0x94, 0x97)}};
    for (const auto& entry : large) {
        const QString base = prefix + QLatin1String(entry.name);
        TSizeSet& set = m_Sizes[entry.size];
        set.m_Normal = LoadPaintInfo(base + QStringLiteral("-normal_enabled.png"), blue);
        set.m_Active = LoadPaintInfo(base + QStringLiteral("_active.png"), entry.activeText);
        set.m_Disabled = LoadPaintInfo(base + QStringLiteral("-normal_disabled.png"), grey);
        set.m_Selected = LoadPaintInfo(base + QStringLiteral("_selected.png"), white);
        set.m_ImportantNormal = LoadPaintInfo(base + QStringLiteral("-important_enabled.png"), blue);
        set.m_ImportantDisabled = LoadPaintInfo(base + QStringLiteral("-important_disabled.png"), grey);
    }
}

CActionButton::CActionButton(QWidget* parent) : CBitmappedButton(parent)
{
    Init();
}

CActionButton::CActionButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    Init();
}

// Called from the constructors, where a virtual call reaches this version and not an override in a
// derived class.
void CActionButton::Init()
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // ShowWarning dereferences this pointer, so it must be set before a constructor returns.
    if (!ExclamationMarkIcon())
        ExclamationMarkIcon() = new QIcon(BitmapRootPath + QStringLiteral("16-dialog/symbol-warning.png"));
}

void CActionButton::SetButtonSize(EActionButtonSize size)
{
    m_ButtonSize = size;
}

EActionButtonSize CActionButton::GetButtonSize() const
{
    return m_ButtonSize;
}

void CActionButton::SetDefault(bool isDefault)
{
    m_bDefault = isDefault;
}

void CActionButton::SetLoginLogout(bool loginLogout)
{
    m_bLoginLogout = loginLogout;
}

void CActionButton::ShowWarning(bool show)
{
    // A null QIcon takes the sign away again.
    setIcon(show ? *ExclamationMarkIcon() : QIcon());
}

// Null for a value outside the three sizes, which a cast to the enum could produce; the check
// keeps the index inside m_Sizes, and callers turn null into an empty TPaintInfo.
const TActionButtonBitmapHolder::TSizeSet* CActionButton::SizeSet() const
{
    if (m_ButtonSize < ActionButtonSmall || m_ButtonSize > ActionButtonLarge)
        return nullptr;
    return &m_Bitmaps.m_Sizes[m_ButtonSize];
}

TPaintInfo CActionButton::NormalPaintInfo() const
{
    if (m_bLoginLogout)
        return m_Bitmaps.m_LoginLogoutNormal;
    const auto* pSet = SizeSet();
    if (!pSet)
        return TPaintInfo();
    return m_bDefault ? pSet->m_ImportantNormal : pSet->m_Normal;
}

// Login/logout has no disabled picture of its own and keeps the normal one.
TPaintInfo CActionButton::DisabledPaintInfo() const
{
    if (m_bLoginLogout)
        return m_Bitmaps.m_LoginLogoutNormal;
    const auto* pSet = SizeSet();
    if (!pSet)
        return TPaintInfo();
    return m_bDefault ? pSet->m_ImportantDisabled : pSet->m_Disabled;
}

// The default flag plays no part here: important and normal buttons share the pressed picture of
// their size.
TPaintInfo CActionButton::DownPaintInfo() const
{
    if (m_bLoginLogout)
        return m_Bitmaps.m_LoginLogoutPressed;
    const auto* pSet = SizeSet();
    return pSet ? pSet->m_Selected : TPaintInfo();
}

// Depends on the size alone; neither flag is consulted.
TPaintInfo CActionButton::CheckedPaintInfo() const
{
    const auto* pSet = SizeSet();
    return pSet ? pSet->m_Active : TPaintInfo();
}

TPaintInfo CActionButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CActionButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
