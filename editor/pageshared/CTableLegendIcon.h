#pragma once

#include "CColorPicker.h"

#include <QIconEngine>
#include <QString>

namespace AcsEditor
{
// The circle of a legend entry in the colours of a rack position: filled with the text inside,
// or, without text, hatched like a reserved position.
class CTableLegendIcon : public QIconEngine
{
public:
    CTableLegendIcon(const SColorSet& colors, const QString& text);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    // A transparent pixmap with the circle painted in.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

    const SColorSet& GetColors() const { return m_colors; }
    const QString& GetText() const { return m_strText; }

private:
    SColorSet m_colors;
    QString m_strText;
};
} // namespace AcsEditor
