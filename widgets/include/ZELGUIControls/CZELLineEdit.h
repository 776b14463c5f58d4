#pragma once

#include "ZELGUIControlsExport.h"

#include <QBrush>
#include <QLineEdit>

#include <memory>

// Line edit of the console look with a validity mark: SetValidity(false) turns
// an editable field's face pale yellow, SetValidity(true) gives it back its
// valid colour. Its own style draws the field as a flat rectangle.
class ZELGUICONTROLS_EXPORT CZELLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    class CZELLineEditStyle;

    explicit CZELLineEdit(QWidget* parent);
    ~CZELLineEdit() override;

    // Sets the Base role of the palette to the valid or the invalid face and repaints at once.
    void SetValidity(const bool& bValid);
    bool GetValidity() const;
    // Replaces the valid face; it shows at the next SetValidity(true).
    void SetValidBaseColor(const QBrush& brush);

    // Does nothing: no style sheet reaches the field.
    void setStyleSheet(const QString& styleSheet);

private:
    bool m_bValidity = true;
    QBrush m_validBaseBrush;
    std::unique_ptr<CZELLineEditStyle> m_pStyle;
};
