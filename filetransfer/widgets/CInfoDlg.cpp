#include "CInfoDlg.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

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

#include "moc_CInfoDlg.cpp"
