#include "CProcessSelectionDlg.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "platform/klog/CKTracer.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QVBoxLayout>

namespace AcsEditor
{
namespace
{
// Texts of the page's form, translated in the form's context.
QString FormText(const char* text)
{
    return QCoreApplication::translate("DlgProcessSelection", text);
}

// The look of the editor's forms: Arial 12 px, dark labels, blue line edits and border-less push
// buttons with blue text.
constexpr const char kFormStyleSheet[] =
    "QWidget { font-family: Arial; font-size: 12px; }\n"
    "QLabel { color: rgb(32, 32, 32); }\n"
    "QRadioButton { color: rgb(77, 81, 84); }\n"
    "QLineEdit { background-color: rgb(206, 224, 243); border: 1px solid rgb(127, 157, 185); }\n"
    "QLineEdit:disabled { color: rgb(144, 148, 151); background-color: rgb(216, 220, 223);"
    " border: 1px solid rgb(148, 152, 155); }\n"
    "QPushButton { border: none; color: rgb(0, 77, 159); }\n";

CAdjustButton* MakeChoiceButton(const char* objectName, const char* text, QWidget* parent)
{
    auto* button = new CAdjustButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(FormText(text));
    button->setFixedSize(184, 27);
    return button;
}
} // namespace

CProcessSelectionDlg::CProcessSelectionDlg(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_pHost(&context.host)
{
    setObjectName(QStringLiteral("DlgProcessSelection"));
    setWindowTitle(FormText("Form"));
    resize(563, 188);
    setStyleSheet(QString::fromLatin1(kFormStyleSheet));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* box = new CDheaderWhite(this);
    box->setObjectName(QStringLiteral("groupBox"));
    box->setTitle(FormText("Select the process to be defined"));
    outer->addWidget(box);

    // The two choices one above the other, centred in the box by four spacers.
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setSpacing(0);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    m_pBtnACSProcess = MakeChoiceButton("btnACSProcess", "Sample Preparation (ACS)", box);
    m_pBtnAPSProcess = MakeChoiceButton("btnAPSProcess", "Assay Setup (APS)", box);
    buttons->addWidget(m_pBtnACSProcess);
    buttons->addWidget(m_pBtnAPSProcess);
    grid->addItem(new QSpacerItem(561, 51, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(141, 81, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addItem(new QSpacerItem(186, 81, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(561, 41, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 3);

    connect(m_pBtnACSProcess, &QAbstractButton::clicked, this, &CProcessSelectionDlg::OnACSProcessSelected);
    connect(m_pBtnAPSProcess, &QAbstractButton::clicked, this, &CProcessSelectionDlg::OnAPSProcessSelected);
    SetInitialized(true);
}

void CProcessSelectionDlg::Populate(int /*mode*/)
{
    // The page holds no data.
}

QString CProcessSelectionDlg::GetTitle() const
{
    // The frame's headline names this page.
    return QString();
}

QString CProcessSelectionDlg::GetHelpText() const
{
    return tr("According to the selection the corresponding process definition dialogs appear.");
}

bool CProcessSelectionDlg::IsValid()
{
    return true;
}

bool CProcessSelectionDlg::IsButtonShown(int /*button*/) const
{
    return false;
}

void CProcessSelectionDlg::OnACSProcessSelected()
{
    QElapsedTimer timer;
    timer.start();
    m_pHost->StartACSProcess();
    GetTracer().Debug("[###][ID: none][###][%d ms] ACS selected.", static_cast<int>(timer.elapsed()));
}

void CProcessSelectionDlg::OnAPSProcessSelected()
{
    QElapsedTimer timer;
    timer.start();
    m_pHost->StartAPSProcess();
    GetTracer().Debug("[###][ID: 21][###][%d ms] APS selected.", static_cast<int>(timer.elapsed()));
}
} // namespace AcsEditor
