#pragma once

#include "platform/klog/CKTracerSupport.h"

#include "ZELGUIControls/CBorderedLabel.h"

namespace FileTransfer
{
// A bordered label that shortens a text wider than itself with an ellipsis (in the middle by
// default) and shows the whole text as its tool tip. It can shrink below its text's width.
class CSqueezedLabel : public CBorderedLabel, public CKTracerSupport
{
    Q_OBJECT
    Q_PROPERTY(Qt::TextElideMode m_eMode MEMBER m_eMode)

public:
    explicit CSqueezedLabel(QWidget* pParent);
    ~CSqueezedLabel() override;

    QString GetFullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

public slots:
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QString m_fullText;
    Qt::TextElideMode m_eMode = Qt::ElideMiddle;
};

} // namespace FileTransfer
