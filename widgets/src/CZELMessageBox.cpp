#include "ZELGUIControls/CZELMessageBox.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CFocusMark.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace
{
const QColor kWindowColour(230, 230, 230);
constexpr int kButtonWidth = 82;
constexpr int kButtonHeight = 27;
constexpr int kButtonSpacing = 6;
// Beside the title in a window title bar: the window icon and the title bar's buttons.
constexpr int kTitleBarRoom = 120;
// The tallest a box may be, in percent of the screen's free height.
constexpr int kMaximumHeightPercent = 75;

CZELMessageBox::AnswerHook& InstalledHook()
{
    static CZELMessageBox::AnswerHook s_hook;
    return s_hook;
}

CZELMessageBox::ShownHook& InstalledShownHook()
{
    static CZELMessageBox::ShownHook s_hook;
    return s_hook;
}

// Removes error-code tags such as "[E:] " and resolves the written escapes \n and \t.
QString CleanText(const QString& text)
{
    static const QRegularExpression kCodeTag(QStringLiteral("\\[([^\\]]*):\\]\\s*"));
    QString cleaned = text;
    cleaned.remove(kCodeTag);
    cleaned.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    cleaned.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    return cleaned;
}
}

CZELMessageBox::CZELMessageBox(QWidget* parent) : QMessageBox(parent), m_pFocusMark(new CFocusMark(this))
{
    setPalette(palette());
}

CZELMessageBox::CZELMessageBox(QWidget* parent, const QString& title, const QString& text,
                               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
    : QMessageBox(parent), m_pFocusMark(new CFocusMark(this))
{
    setPalette(palette());
    // The texts carry parameters from the instrument: never interpret them as markup.
    setTextFormat(Qt::PlainText);
    setText(CleanText(text));
    setStandardButtons(buttons);
    setWindowTitle(title);
    if (auto* pButtonBox = findChild<QDialogButtonBox*>()) {
        pButtonBox->setCenterButtons(true);
        if (pButtonBox->layout())
            pButtonBox->layout()->setSpacing(kButtonSpacing);
        // Room for the focus mark's ring around the buttons, which the row would cut otherwise.
        pButtonBox->setContentsMargins(CFocusMark::kWidth, CFocusMark::kWidth, CFocusMark::kWidth, CFocusMark::kWidth);
    }
}

CZELMessageBox::~CZELMessageBox()
{
    // The ring lets go of the buttons before they go.
    m_pFocusMark->SetMarkedWidgets({});
    for (CAdjustButton** ppButton : {&m_pNo, &m_pYes, &m_pYesToAll, &m_pOk, &m_pCancel}) {
        if (*ppButton) {
            removeButton(*ppButton);
            delete *ppButton;
            *ppButton = nullptr;
        }
    }
}

void CZELMessageBox::setPalette(const QPalette& palette)
{
    QPalette forced = palette;
    forced.setBrush(QPalette::Window, QBrush(kWindowColour));
    QWidget::setPalette(forced);
}

void CZELMessageBox::setStyleSheet(const QString&) {}

QMessageBox::StandardButton CZELMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return Show(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CZELMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return Show(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CZELMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return Show(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CZELMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return Show(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

CZELMessageBox::AnswerHook CZELMessageBox::SetAnswerHook(AnswerHook hook)
{
    AnswerHook previous = std::move(InstalledHook());
    InstalledHook() = std::move(hook);
    return previous;
}

CZELMessageBox::ShownHook CZELMessageBox::SetShownHook(ShownHook hook)
{
    ShownHook previous = std::move(InstalledShownHook());
    InstalledShownHook() = std::move(hook);
    return previous;
}

QMessageBox::StandardButton CZELMessageBox::Show(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                 const QString& text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    CZELMessageBox box(parent, title, text, QMessageBox::NoButton, defaultButton);
    box.setIcon(icon);
    box.AddButtons(buttons, defaultButton);
    if (const ShownHook shown = InstalledShownHook())
        shown(icon, box.windowTitle(), box.text());
    // A copy: the hook may install another hook while it runs.
    const AnswerHook hook = InstalledHook();
    if (hook)
        box.RunAnswerHook(hook);
    else
        box.exec();
    return box.standardButton(box.clickedButton());
}

void CZELMessageBox::showEvent(QShowEvent* pEvent)
{
    KeepTitleRoom();
    // The platform box sizes itself to its text here (it wraps a wide text at blanks and grows as
    // tall as the wrapped text), then stands over its parent.
    QMessageBox::showEvent(pEvent);
    if (ShowTextInField() && !testAttribute(Qt::WA_Moved))
        adjustPosition(parentWidget());
}

void CZELMessageBox::KeepTitleRoom()
{
    // Window managers draw the title in bold beside the window icon and their buttons, while the box's
    // own sizing counts a plain title only. The button row spans the box, so its minimum width keeps
    // the box that wide however short the text; the text keeps its own width. A title wider than
    // half the screen is cut, as in every window.
    auto* pButtonBox = findChild<QDialogButtonBox*>();
    if (!pButtonBox)
        return;
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = std::min(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom,
                                    screen()->availableGeometry().width() / 2);
    pButtonBox->setMinimumWidth(std::max(pButtonBox->minimumSizeHint().width(), titleWidth));
}

bool CZELMessageBox::ShowTextInField()
{
    // The label cannot show every text whole: a text taller than the screen allows (a list of
    // problems, one a line) would push the buttons off the screen, and the label breaks lines at
    // blanks only, so a path wider than the screen allows would be cut. Such a text is shown in a
    // field of its own that breaks a line anywhere in a word too wide for it and scrolls.
    auto* pLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* pGrid = qobject_cast<QGridLayout*>(layout());
    if (!pLabel || pLabel->isHidden() || !pGrid)
        return false;
    const int maximumHeight = screen()->availableGeometry().height() * kMaximumHeightPercent / 100;
    if (height() <= maximumHeight && pLabel->minimumSizeHint().width() <= pLabel->width())
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    pGrid->getItemPosition(pGrid->indexOf(pLabel), &row, &column, &rowSpan, &columnSpan);
    auto* pText = new QTextEdit(this);
    pText->setObjectName(QStringLiteral("m_pTextField"));
    pText->setReadOnly(true);
    pText->setFocusPolicy(Qt::NoFocus);
    pText->setFrameShape(QFrame::NoFrame);
    QPalette fieldPalette = pText->palette();
    fieldPalette.setBrush(QPalette::Base, fieldPalette.window());
    pText->setPalette(fieldPalette);
    pText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pText->document()->setDocumentMargin(0);
    pText->setPlainText(pLabel->text());
    // As tall as the text at the label's width, up to the room the box has left.
    const std::unique_ptr<QTextDocument> measured(pText->document()->clone());
    measured->setTextWidth(pLabel->width());
    const int textRoom = maximumHeight - (height() - pLabel->height());
    pText->setFixedSize(pLabel->width(), std::min(qCeil(measured->size().height()), textRoom));
    pLabel->hide();
    pGrid->addWidget(pText, row, column, rowSpan, columnSpan);
    pText->show();
    // The box takes its new height now, through its own sizing.
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layoutRequest);
    return true;
}

void CZELMessageBox::RunAnswerHook(const AnswerHook& hook)
{
    show();
    const QMessageBox::StandardButton answer = hook(*this);
    if (!clickedButton()) {
        CAdjustButton* pClicked = nullptr;
        switch (answer) {
        case QMessageBox::Yes: pClicked = m_pYes; break;
        case QMessageBox::YesToAll: pClicked = m_pYesToAll; break;
        case QMessageBox::No: pClicked = m_pNo; break;
        case QMessageBox::Ok: pClicked = m_pOk; break;
        case QMessageBox::Cancel: pClicked = m_pCancel; break;
        case QMessageBox::Escape: {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(this, &escape);
            break;
        }
        default: break;
        }
        if (pClicked)
            pClicked->click();
    }
    hide();
}

void CZELMessageBox::AddButtons(QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    struct SButtonKind
    {
        QMessageBox::StandardButton kind;
        const char* pszText;
        QMessageBox::ButtonRole role;
        CAdjustButton* CZELMessageBox::*pMember;
    };
    static const SButtonKind kKinds[] = {
        {QMessageBox::Yes, QT_TR_NOOP("Yes"), QMessageBox::YesRole, &CZELMessageBox::m_pYes},
        // Offered where one answer may stand for every file of a selection.
        {QMessageBox::YesToAll, QT_TR_NOOP("Yes to All"), QMessageBox::YesRole, &CZELMessageBox::m_pYesToAll},
        {QMessageBox::No, QT_TR_NOOP("No"), QMessageBox::NoRole, &CZELMessageBox::m_pNo},
        {QMessageBox::Ok, QT_TR_NOOP("OK"), QMessageBox::AcceptRole, &CZELMessageBox::m_pOk},
        {QMessageBox::Cancel, QT_TR_NOOP("Cancel"), QMessageBox::RejectRole, &CZELMessageBox::m_pCancel},
    };
    for (const SButtonKind& kind : kKinds) {
        if (!buttons.testFlag(kind.kind) && defaultButton != kind.kind)
            continue;
        auto* pButton = new CAdjustButton(this);
        pButton->setText(tr(kind.pszText));
        DecorateButton(pButton);
        addButton(pButton, kind.role);
        this->*kind.pMember = pButton;
    }
    SetDefaultButton(defaultButton);
    // The buttons paint themselves without a focus rectangle: the ring marks the one that Enter
    // and Space press, as in the login dialog.
    QList<QWidget*> marked;
    for (CAdjustButton* pButton : {m_pYes, m_pYesToAll, m_pNo, m_pOk, m_pCancel}) {
        if (pButton)
            marked << pButton;
    }
    m_pFocusMark->SetMarkedWidgets(marked);
}

CFocusMark* CZELMessageBox::FocusMark() const
{
    return m_pFocusMark;
}

void CZELMessageBox::SetDefaultButton(QMessageBox::StandardButton defaultButton)
{
    CAdjustButton* pDefault = nullptr;
    if (defaultButton != QMessageBox::NoButton) {
        switch (defaultButton) {
        case QMessageBox::Yes: pDefault = m_pYes; break;
        case QMessageBox::YesToAll: pDefault = m_pYesToAll; break;
        case QMessageBox::No: pDefault = m_pNo; break;
        case QMessageBox::Ok: pDefault = m_pOk; break;
        case QMessageBox::Cancel: pDefault = m_pCancel; break;
        default: break;
        }
    } else {
        // Without a named default the Yes button leads, else the OK button.
        pDefault = m_pYes ? m_pYes : m_pOk;
    }
    if (pDefault) {
        setDefaultButton(pDefault);
        pDefault->setFocus(Qt::OtherFocusReason);
    }
}

QMessageBox::StandardButton CZELMessageBox::standardButton(QAbstractButton* pButton) const
{
    // Mapped by the button itself: Cancel (and no click) answers NoButton.
    if (pButton == nullptr)
        return QMessageBox::NoButton;
    if (pButton == m_pYes)
        return QMessageBox::Yes;
    if (pButton == m_pYesToAll)
        return QMessageBox::YesToAll;
    if (pButton == m_pNo)
        return QMessageBox::No;
    if (pButton == m_pOk)
        return QMessageBox::Ok;
    return QMessageBox::NoButton;
}

void CZELMessageBox::DecorateButton(QAbstractButton* pButton)
{
    pButton->setMinimumWidth(kButtonWidth);
    pButton->setMaximumWidth(kButtonWidth);
    pButton->setMinimumHeight(kButtonHeight);
    pButton->setMaximumHeight(kButtonHeight);
}
