#pragma once

class QString;

// The pixel width of a text as the instrument's screen shows it (the display
// checks of names and categories). Tests give their own widths.
class ITextWidth
{
public:
    virtual ~ITextWidth() = default;
    virtual int Width(const QString& text) const = 0;
};
