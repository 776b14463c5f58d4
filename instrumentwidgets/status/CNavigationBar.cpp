#include "CNavigationBar.h"

#include "instrumentwidgets/core/CBitmappedButton.h"

#include <QLabel>

struct CNavigationBar::Ui
{
    QLabel* steps[15] = {};

    void setupUi(QWidget* pOwner)
    {
        if (pOwner->objectName().isEmpty())
            pOwner->setObjectName(QStringLiteral("CNavigationBarClass"));
        pOwner->resize(150, 3);
        pOwner->setWindowTitle(QStringLiteral("CNavigationBar"));
        for (int k = 0; k < 15; ++k) {
            steps[k] = new QLabel(pOwner);
            steps[k]->setObjectName(QStringLiteral("lbStep%1").arg(k + 1));
            steps[k]->setGeometry(10 * k, 0, 10, 3);
            steps[k]->setAutoFillBackground(true);
        }
    }
};

CNavigationBar::CNavigationBar(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui>()), m_BitmapRoot(CBitmappedButton::BitmapRootPath)
{
    // The labels must exist before InitStepList copies their pointers; this widget owns them as
    // its children and the list only refers to them.
    m_pUi->setupUi(this);
    InitStepList();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        m_WhitePalette.setBrush(group, QPalette::Window, QBrush(QColor(255, 255, 255), Qt::SolidPattern));
}

CNavigationBar::~CNavigationBar() = default;

void CNavigationBar::InitStepList()
{
    m_Steps.clear();
    for (QLabel* pStep : m_pUi->steps)
        m_Steps.append(pStep);
}

QPixmap CNavigationBar::Picture(const char* file) const
{
    return QPixmap(m_BitmapRoot + QStringLiteral("19-wizard/") + QLatin1String(file));
}

bool CNavigationBar::SetNumberOfSteps(int steps)
{
    m_NumberOfSteps = steps;
    if (steps > m_MaxSteps)
        return false;
    const QPixmap todo = Picture("progress_todo.png");
    for (int i = 0; i < m_MaxSteps; ++i) {
        if (i < steps) {
            m_Steps[i]->setPixmap(todo);
            m_Steps[i]->show();
        } else {
            m_Steps[i]->setPalette(m_WhitePalette);
        }
    }
    return true;
}

bool CNavigationBar::SetDoneSteps(int done)
{
    m_DoneSteps = done;
    if (m_NumberOfSteps < 1 || m_NumberOfSteps > m_MaxSteps)
        return false;
    const QPixmap donePicture = Picture("progress_done.png");
    const QPixmap todo = Picture("progress_todo.png");
    for (int i = 0; i < m_NumberOfSteps; ++i) {
        m_Steps[i]->show();
        m_Steps[i]->setPixmap(i < done ? donePicture : todo);
    }
    return true;
}

int CNavigationBar::GetNumberOfSteps() const
{
    return m_NumberOfSteps;
}

int CNavigationBar::GetDoneSteps() const
{
    return m_DoneSteps;
}

void CNavigationBar::StepNext()
{
    // A rejected number such as 20 stays stored, so the limit is cut to 15 here to keep the index
    // inside the list.
    const int last = qMin(m_NumberOfSteps, m_MaxSteps);
    if (m_DoneSteps < 0 || m_DoneSteps >= last)
        return;
    m_Steps[m_DoneSteps]->setPixmap(Picture("progress_done.png"));
    ++m_DoneSteps;
}

void CNavigationBar::StepBack()
{
    const int last = qMin(m_NumberOfSteps, m_MaxSteps);
    if (m_DoneSteps <= 0 || m_DoneSteps > last)
        return;
    --m_DoneSteps;
    m_Steps[m_DoneSteps]->setPixmap(Picture("progress_todo.png"));
    if (m_DoneSteps > 0)
        m_Steps[m_DoneSteps - 1]->setPixmap(Picture("progress_done.png"));
}

#include "moc_CNavigationBar.cpp"
