#pragma once

// The child widgets of a Jov slot control, built in code as its form lays them
// out. Used only by the slot control classes.
class CLabelValueBatch;
class QLabel;
class QStackedWidget;
class QWidget;

struct JovSlotForm
{
    QLabel* lbUpperIcon = nullptr;
    QLabel* lbLowerIcon = nullptr;
    QLabel* lbSlotNumber = nullptr;
    QLabel* lbSlotName = nullptr;
    QLabel* lbRackTypeIcon = nullptr;
    QStackedWidget* RackIDStack = nullptr;
    QWidget* DisplayRackID = nullptr;
    QLabel* lbRackIDHeader = nullptr;
    QLabel* lbRackID = nullptr;
    QWidget* EnterRackID = nullptr;
    QLabel* lbRackIDPrompt = nullptr;
    QLabel* lbEnterRackID = nullptr;
    QStackedWidget* RackTypeStack = nullptr;
    QWidget* DisplayRackType = nullptr;
    QLabel* lbRackTypeHeader = nullptr;
    QLabel* lbRackType = nullptr;
    QWidget* DefineRackType = nullptr;
    QLabel* lbRackTypePrompt = nullptr;
    QLabel* lbDefineRackType = nullptr;
    QStackedWidget* BatchAndSamplesStack = nullptr;
    QWidget* DisplayBatches = nullptr;
    QLabel* lbBatchHeader = nullptr;
    CLabelValueBatch* lbBatch = nullptr;
    QWidget* DisplaySamples = nullptr;
    QLabel* lbSamplesHeader = nullptr;
    QLabel* lbSamples = nullptr;

    void setupUi(QWidget* pOwner);
    void retranslateUi(QWidget* pOwner);
};
