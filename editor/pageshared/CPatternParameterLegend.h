#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTableWidget;

namespace Ui
{
class PatternParameterLegendClass;
}

namespace AcsEditor
{
class CColorPickerByLiquidType;

// The legend of an output rack preview: a table of at most three columns whose cells show a
// circle in the colours of a liquid beside its short text ("S", "NTC", ...), with the liquid's
// long name as tooltip. The entry "Empty" shows a hatched circle, like a reserved position.
class CPatternParameterLegend : public QWidget
{
    Q_OBJECT

public:
    explicit CPatternParameterLegend(QWidget* parent = nullptr);
    ~CPatternParameterLegend() override;

    // Fills the table row by row with the liquids' entries.
    void PopulateLegend(const QStringList& liquids);
    // The text of the entry's circle: the liquid's text, empty for "Empty" and outside the list.
    static QString GetLegendText(const QStringList& liquids, int index);
    // The (untranslated) tooltip of a liquid text; "Empty" for texts without one of their own.
    static QString GetLegendToolTip(const QString& liquid);

    QTableWidget* GetTable() const;

private:
    std::unique_ptr<Ui::PatternParameterLegendClass> m_pUi;
    std::unique_ptr<CColorPickerByLiquidType> m_pPicker;
};
} // namespace AcsEditor
