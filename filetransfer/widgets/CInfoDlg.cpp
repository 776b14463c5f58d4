#include "CInfoDlg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

CInfoDlg::CInfoDlg(QWidget* parent, const QString& text) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("ZEL"));
    setWindowModality(Qt::WindowModal);

    m_pLabel = new QLabel(text, this);
    if (parent)
        m_pLabel->setAlignment(
            Qt::Alignment(parent->style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, parent)));
    else
        m_pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    setLayout(layout);
}

void CInfoDlg::SetText(const QString& text)
{
    if (m_pLabel->text() == text)
        return;
    m_pLabel->setText(text);
    adjustSize();
    if (isVisible())
        repaint();
}

void CInfoDlg::ShowNow(int maxWaitMs)
{
    show();
    const QWidget* pOver = parentWidget() ? parentWidget()->window() : nullptr;
    if (pOver && !pOver->isVisible())
        return;
    // The window system puts the box on the screen and asks for its content through the event
    // loop; the program is about to block, so the box is painted here once it is there.
    const QDeadlineTimer deadline(maxWaitMs);
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!(windowHandle() && windowHandle()->isExposed()))
            QThread::msleep(2);
    }
    repaint();
    // What was painted goes out to the window system before the caller blocks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

#include "moc_CInfoDlg.cpp"
