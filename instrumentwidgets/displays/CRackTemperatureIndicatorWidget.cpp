/*
 * Shows a cooling state as a picture in a label that fills a widget of fixed size. The constructor
 * builds the label first and then loads the image of the initial state; after that each call of
 * the setter stores the state and loads again. Images are read from file on every update and not
 * cached, so a changed bitmap root takes effect at the next set.
 */
#include "CRackTemperatureIndicatorWidget.h"

#include "instrumentwidgets/core/CBitmappedButton.h"

#include <QLabel>

struct CRackTemperatureIndicatorWidget::Ui
{
    QLabel* lblTemperatureIndicator = nullptr;

    void setupUi(QWidget* pOwner)
    {
        if (pOwner->objectName().isEmpty())
            pOwner->setObjectName(QStringLiteral("CRackTemperatureIndicatorWidgetClass"));
        pOwner->resize(19, 55);
        // Equal minimum and maximum sizes pin the widget to 19 by 55, whatever its size policy or
        // a surrounding layout would allow.
        pOwner->setMinimumSize(19, 55);
        pOwner->setMaximumSize(19, 55);
        pOwner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        pOwner->setWindowTitle(QString());
        lblTemperatureIndicator = new QLabel(pOwner);
        lblTemperatureIndicator->setObjectName(QStringLiteral("lblTemperatureIndicator"));
        lblTemperatureIndicator->setGeometry(0, 0, 19, 55);
        lblTemperatureIndicator->setMinimumSize(19, 55);
        lblTemperatureIndicator->setMaximumSize(19, 55);
        lblTemperatureIndicator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
};

CRackTemperatureIndicatorWidget::CRackTemperatureIndicatorWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui>())
{
    m_pUi->setupUi(this);
    // Needs the label from setupUi. The state still has its initial value CoolingOff here, so a
    // new widget starts with that image.
    UpdateTemperatureIndicatorState();
}

CRackTemperatureIndicatorWidget::~CRackTemperatureIndicatorWidget() = default;

void CRackTemperatureIndicatorWidget::SetTemperatureIndicatorState(TemperatureIndicator::State state)
{
    m_State = state;
    UpdateTemperatureIndicatorState();
}

TemperatureIndicator::State CRackTemperatureIndicatorWidget::GetTemperatureIndicatorState() const
{
    return m_State;
}

QLabel* CRackTemperatureIndicatorWidget::GetIndicatorLabel() const
{
    return m_pUi->lblTemperatureIndicator;
}

void CRackTemperatureIndicatorWidget::UpdateTemperatureIndicatorState()
{
    QString file;
    switch (m_State) {
    case TemperatureIndicator::CoolingOkay: file = QStringLiteral("cooling-okay.png"); break;
    case TemperatureIndicator::CoolingWarning: file = QStringLiteral("cooling-warning.png"); break;
    case TemperatureIndicator::CoolingOff: file = QStringLiteral("cooling-off.png"); break;
    }
    // CoolingOkay, for example, gives the root followed by 23-cooling/cooling-okay.png. A value
    // outside the enum leaves the name empty, and the resulting null pixmap blanks the label, as a
    // missing file does.
    const QString path = file.isEmpty() ? QString()
                                        : CBitmappedButton::BitmapRootPath + QStringLiteral("23-cooling/") + file;
    m_pUi->lblTemperatureIndicator->setPixmap(QPixmap(path));
}

#include "moc_CRackTemperatureIndicatorWidget.cpp"
