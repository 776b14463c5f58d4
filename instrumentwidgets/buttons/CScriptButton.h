#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CJovButton.h"

// A button that stands for a script file; it paints itself in code.
class KGUICONTROLS_EXPORT CScriptButton : public CJovButton
{
public:
    explicit CScriptButton(QWidget* parent = nullptr);
    CScriptButton(const QString& text, QWidget* parent, const QString& fileName, const QString& specialId);

    QString FileName() const;
    void SetFileName(const QString& fileName);
    void SetSpecialID(const QString& specialId);
    const QString& GetSpecialID() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_FileName;
    QString m_SpecialID;
};
