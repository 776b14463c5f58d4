#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>

namespace AcsEditor
{
// The editor's page in the console's page stack. It starts empty, so that the console's start
// does not pay for the editor's twenty pages: the editor's content is made through the factory
// the first time the user comes to the editor, that is when the page is first shown (also as
// the current page of a hidden stack), when the console announces the editor as the current
// plug-in, or when a call to open a file in the editor arrives. The content then fills the
// page, and the console's events posted to the page go on to it.
//
// Until then the console's other events are left out: the content reads the session and the
// options as they are when it is made. GUI thread only.
class CEditorPage : public QWidget
{
    Q_OBJECT

public:
    // Makes the content with the page as its parent; called once.
    using ContentFactory = std::function<QWidget*(QWidget* pPage)>;

    // ownId: the editor plug-in's identifier (its announcement as the current plug-in makes the
    // content).
    CEditorPage(const QUuid& ownId, ContentFactory factory, QWidget* pParent = nullptr);
    ~CEditorPage() override;

    // The content, made now unless it was made before; null when the factory made none.
    QWidget* EnsureContent();
    // The content if it was made, else null.
    QWidget* Content() const { return m_pContent; }

protected:
    bool event(QEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;

private:
    // Whether the console event makes the content: the editor announced as the current plug-in,
    // or a call of one of the editor's two opening methods.
    bool NeedsContent(const QEvent& event) const;

    QUuid m_ownId;
    ContentFactory m_factory;
    QPointer<QWidget> m_pContent;
    bool m_bMade = false;
};
} // namespace AcsEditor
