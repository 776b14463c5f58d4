#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace AcsEditor
{
// The six colours of one drawn position: fill, outline and text, then the same three for a
// selected position.
struct SColorSet
{
    QColor fill;
    QColor outline;
    QColor text;
    QColor selectedFill;
    QColor selectedOutline;
    QColor selectedText;

    // The set of a fill F, a selected fill S and a text colour T: F, F darker 200, T, S,
    // S darker 200, T.
    static SColorSet FromFills(const QColor& fill, const QColor& selectedFill, const QColor& text);

    bool operator==(const SColorSet& other) const = default;
};

// The named colours of the rack pictures.
namespace RackColors
{
inline constexpr QRgb DarkGrey = qRgb(89, 89, 89);
inline constexpr QRgb LightGrey = qRgb(179, 179, 179);
inline constexpr QRgb NearBlack = qRgb(39, 39, 39);
inline constexpr QRgb PaleYellow = qRgb(254, 254, 173);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Green = qRgb(92, 182, 57);
inline constexpr QRgb Yellow = qRgb(255, 220, 100);
inline constexpr QRgb Pink = qRgb(243, 159, 181);
inline constexpr QRgb LightBlue = qRgb(181, 206, 233);
inline constexpr QRgb LightGreen = qRgb(173, 218, 156);
inline constexpr QRgb Blue = qRgb(0, 77, 159);
inline constexpr QRgb DarkRed = qRgb(173, 21, 37);
inline constexpr QRgb Red = qRgb(224, 0, 60);
} // namespace RackColors

// Where a drawn position takes its colours from, by its display state and content. Pickers are
// deleted through this base.
class CColorPicker
{
public:
    virtual ~CColorPicker() = default;

    // The colours of a position of that state and content; the set lives as long as the picker.
    virtual const SColorSet& GetColor(int state, const QString& content) const = 0;
    // The colour of positions that cannot be selected (dark grey).
    QColor GetDisabledColor() const { return QColor(RackColors::DarkGrey); }

    // The states drawn hatched: 11 to 15.
    static bool IsHatchedState(int state) { return state >= 11 && state <= 15; }
};
} // namespace AcsEditor
