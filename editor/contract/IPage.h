#pragma once

#include <QString>

namespace AcsEditor
{
// A page of the editor's work flows as the frame and the controller see it. Every page is a
// widget of the frame's page stack and is destroyed as a widget by its parent, never through this
// interface (hence no virtual destructor: the six operations below are the whole table, in this
// order).
class IPage
{
public:
    // Footer buttons asked for with IsButtonShown.
    enum EButton
    {
        ButtonNext = 0,
        ButtonBack = 1,
        ButtonFinish = 2,
        ButtonSave = 3,
    };

    // How Populate fills the page.
    enum EPopulateMode
    {
        // The page is being shown: every control is set from the edited definition, choices too.
        PopulateShow = 0,
        // A refresh after a change: values are read again, choices the model does not store are
        // kept.
        PopulateRefresh = 1,
    };

    // Fills the page from the edited definition.
    virtual void Populate(int mode) = 0;
    // The translated title the frame shows in its header.
    virtual QString GetTitle() const = 0;
    // The HTML help text of the frame's info box.
    virtual QString GetHelpText() const = 0;
    // The page's input is complete and valid (a page may mark its fields while it checks them).
    virtual bool IsValid() = 0;
    // The page offers the footer button (EButton).
    virtual bool IsButtonShown(int button) const = 0;
    // Additional text; none by default.
    virtual QString GetExtraText() const { return QString(); }

    // False until the page's own initialisation ran (at its first Populate, for most pages). A
    // page never initialised counts as valid in the frame's check of a whole work flow.
    bool IsInitialized() const { return m_bInitialized; }

protected:
    IPage() = default;
    IPage(const IPage&) = default;
    IPage& operator=(const IPage&) = default;
    ~IPage() = default;

    void SetInitialized(bool initialized) { m_bInitialized = initialized; }

private:
    bool m_bInitialized = false;
};
} // namespace AcsEditor
