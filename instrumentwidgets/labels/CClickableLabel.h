#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QLabel>

#include <memory>

// A label that reports a touch by signal, on the press, and looks like a
// raised panel that sinks while it is pressed (when it has a text to report).
class KGUICONTROLS_EXPORT CClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CClickableLabel(QWidget* parent = nullptr, const QString& text = QString(),
                             const QString& clickText = QString());
    ~CClickableLabel() override;

    // The click text, or the label's own text when there is none.
    QString GetText() const;

signals:
    void LabelClicked(QString text);
    void LabelClicked();

private slots:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    struct Ui;
    std::unique_ptr<Ui> m_pUi;
    QString m_ClickText;
};
