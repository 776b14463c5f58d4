/*
 * Declares a widget that keeps slot indicators in a map from name to QWidget, beside a QGridLayout
 * held as a member and the name of the active indicator. Callers address an indicator by its name,
 * while row, column and spans are given when it is added. The spacing accessors are also Qt
 * properties, so style sheets can reach them; ColumnCount and RowCount are read-only there because
 * they declare no WRITE function.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QGridLayout>
#include <QMap>
#include <QWidget>

// A grid of named slot indicators, one of which can be marked active.
class KGUICONTROLS_EXPORT CSlotVisualizationCtrl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ColumnCount READ GetColumnCount)
    Q_PROPERTY(int RowCount READ GetRowCount)
    Q_PROPERTY(int LeftSpacing READ GetLeftSpacing WRITE SetLeftSpacing)
    Q_PROPERTY(int RightSpacing READ GetRightSpacing WRITE SetRightSpacing)
    Q_PROPERTY(int TopSpacing READ GetTopSpacing WRITE SetTopSpacing)
    Q_PROPERTY(int BottomSpacing READ GetBottomSpacing WRITE SetBottomSpacing)
    Q_PROPERTY(int SlotHSpacing READ GetSlotHSpacing WRITE SetSlotHSpacing)
    Q_PROPERTY(int SlotVSpacing READ GetSlotVSpacing WRITE SetSlotVSpacing)

public:
    static const QString ActiveStyleSheet;
    static const QString InactiveStyleSheet;

    explicit CSlotVisualizationCtrl(QWidget* parent = nullptr);
    ~CSlotVisualizationCtrl() override;

    // An existing name changes nothing.
    void AddSlotVisualIndicator(int row, int column, QString name, int rowSpan = 1, int columnSpan = 1);
    void RemoveSlotVisualIndicator(QString name);
    void SetActiveSlotIndicator(QString name);
    QString GetActiveSlotIndicator();
    void Clear();
    QWidget* GetIndicator(const QString& name) const;

    int GetColumnCount() const;
    int GetRowCount() const;
    int GetLeftSpacing() const;
    void SetLeftSpacing(int spacing);
    int GetRightSpacing() const;
    void SetRightSpacing(int spacing);
    int GetTopSpacing() const;
    void SetTopSpacing(int spacing);
    int GetBottomSpacing() const;
    void SetBottomSpacing(int spacing);
    int GetSlotHSpacing() const;
    void SetSlotHSpacing(int spacing);
    int GetSlotVSpacing() const;
    void SetSlotVSpacing(int spacing);

private:
    struct ContentMargins
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    ContentMargins GetContentMargins() const;
    // Takes a non-const reference, so the temporary that GetContentMargins returns can't be passed
    // straight in: store it in a local, change a side, then pass the local.
    void SetContentMargins(ContentMargins& margins);
    QWidget* GetSlotIndicator(const QString& name);
    static void ChangeActiveState(QWidget* pWidget, bool active);

    QGridLayout m_Layout;
    // The map holds plain pointers, so dropping an entry does not by itself delete the widget.
    QMap<QString, QWidget*> m_Indicators;
    QString m_ActiveName;
};
