#pragma once

#include "CRackVisualizationCtrl.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace AcsEditor
{
// The logic of the direction pad: moves the selection of a coupled rack view by one row or column
// on racks with a grid ("B:3" up gives "A:3", left "B:2"), and through the list of position names
// on racks without one. A step only selects a name the view lists. Never shown.
class CDirectionCntrlImpl : public QWidget
{
    Q_OBJECT

public:
    explicit CDirectionCntrlImpl(QWidget* parent = nullptr);
    ~CDirectionCntrlImpl() override;

    // Couples the object to the view (not owned); coupling the same view again keeps one
    // connection each way.
    void SetRackVisualizationCtrl(CRackVisualizationCtrl* view);
    CRackVisualizationCtrl* GetRackVisualizationCtrl() const { return m_pView.data(); }
    // Takes the selected position, the grid flag and the position names from the view.
    void RefreshFromRackView();
    bool IsRectangularRack() const { return m_bRectangular; }
    const QString& GetCurrentPosition() const { return m_strCurrentPosition; }
    const QStringList& GetPositionNames() const { return m_positionNames; }

signals:
    void ContainerPositionSelected(const QString& positionName);
    void UpdateControls();

public slots:
    void OnContainerPositionSelected(const QString& positionName);
    // One row up, or the next position of the list.
    void onBtnUpclicked(bool checked = false);
    void onBtnPlusclicked(bool checked = false);
    // One row down, or the previous position of the list.
    void onBtnDownclicked(bool checked = false);
    void onBtnMinusclicked(bool checked = false);
    // One column to the left or right (racks with a grid only).
    void onBtnLeftclicked(bool checked = false);
    void onBtnRightclicked(bool checked = false);

private:
    void Disconnect();
    void StepRow(int delta);
    void StepList(int delta);
    void StepColumn(int delta);
    // Selects the name when the view lists it.
    void Select(const QString& name);

    QPointer<CRackVisualizationCtrl> m_pView;
    QMetaObject::Connection m_fromView;
    QMetaObject::Connection m_toView;
    QString m_strCurrentPosition;
    bool m_bRectangular = false;
    QStringList m_positionNames;
};
} // namespace AcsEditor
