#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QList>
#include <QPalette>
#include <QWidget>

#include <memory>

class QLabel;

// A thin bar of up to 15 step marks that shows how far a wizard has come.
class KGUICONTROLS_EXPORT CNavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigationBar(QWidget* parent = nullptr);
    ~CNavigationBar() override;

    // False above 15 (the number is stored anyway).
    bool SetNumberOfSteps(int steps);
    // False while the number of steps lies outside 1 to 15.
    bool SetDoneSteps(int done);
    int GetNumberOfSteps() const;
    int GetDoneSteps() const;
    // One step forward or back; never past either end.
    void StepNext();
    void StepBack();

private:
    void InitStepList();
    QPixmap Picture(const char* file) const;

    struct Ui;
    std::unique_ptr<Ui> m_pUi;
    int m_NumberOfSteps = 0;
    int m_DoneSteps = 0;
    const int m_MaxSteps = 15;
    QPalette m_WhitePalette;
    QList<QLabel*> m_Steps;
    QString m_BitmapRoot;
};
