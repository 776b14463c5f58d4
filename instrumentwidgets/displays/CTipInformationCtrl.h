#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QFrame>
#include <QPixmap>

#include <memory>

class QLabel;

// Required, available and missing tips of one kind of tip, with the kind as a
// grey badge and a picture of the tip; missing tips turn the counts yellow.
class KGUICONTROLS_EXPORT CTipInformationCtrl : public QFrame
{
    Q_OBJECT

public:
    static const QString BadgeStyleSheet;
    static const QString CountStyleSheet;
    static const QString MissingWarningStyleSheet;
    static const QString RequiredWarningStyleSheet;
    static const QString AvailableWarningStyleSheet;

    explicit CTipInformationCtrl(QWidget* parent = nullptr);
    ~CTipInformationCtrl() override;

    void SetTipType(const QString& text);
    void SetRequiredTips(const QString& text);
    void SetAvailableTips(const QString& text);
    void SetMissingTips(const QString& text);
    void SetTipImage(const QPixmap& picture);

    QLabel* GetTipTypeLabel() const;
    QLabel* GetRequiredLabel() const;
    QLabel* GetAvailableLabel() const;
    QLabel* GetMissingLabel() const;
    QLabel* GetTipImageLabel() const;

private:
    struct Ui;
    std::unique_ptr<Ui> m_pUi;
    QPixmap m_TipImage;
};
