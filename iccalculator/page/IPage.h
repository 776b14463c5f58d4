#pragma once

#include <QString>

namespace IcCalculator
{
// A page of the calculator's main widget.
class IPage
{
public:
    virtual ~IPage() = default;
    virtual void Populate(int reason) = 0;
    virtual QString GetTitle() const = 0;
    // HTML; empty keeps the main widget's default instructions.
    virtual QString GetHelpText() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsButtonShown(int button) const = 0;
};

} // namespace IcCalculator
